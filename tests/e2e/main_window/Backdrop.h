#pragma once

#include "tests/support/Pointer.h"
#include "tests/support/ScreenImage.h"
#include "tests/support/Wait.h"
#include "tests/support/XTypes.h"

#include <vector>

namespace main_window {

// A window of the test's own that covers the whole screen in one colour, lying below every
// window mapped after it, and writing down every button press that reaches it. What shows,
// and what is pressed, where the program's window is cut away lands here.
class Backdrop {
public:
    // Magenta: no picture of the program's window uses it.
    static constexpr testing_support::Rgb colour { 255, 0, 255 };

    Backdrop();
    ~Backdrop();
    Backdrop(const Backdrop&) = delete;
    Backdrop& operator=(const Backdrop&) = delete;

    // Puts it below every other window again: a window manager stacks the windows it manages
    // among themselves and may leave them under this one.
    void lower();

    // Root coordinates of the presses received so far.
    std::vector<testing_support::Point> presses();
    bool wait_presses(std::size_t count, testing_support::Milliseconds timeout);

private:
    void pump();

    Display* m_display { nullptr };
    testing_support::WindowId m_window { 0 };
    std::vector<testing_support::Point> m_presses;
};

}
