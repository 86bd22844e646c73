#pragma once

#include "tests/support/Pointer.h"
#include "tests/support/ScreenImage.h"
#include "tests/support/XDisplay.h"
#include "tests/widget/MainLoop.h"
#include "tests/widget/Pictures.h"
#include "ui/controls/Control.h"
#include "ui/controls/Window.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>

namespace widget_testing {

using testing_support::Point;
using testing_support::ScreenImage;

// For as long as it lives, a double-click time that no busy machine can overrun between
// two clicks of a test, so that two quick clicks are always a double-click.
class LongDoubleClickTime {
public:
    LongDoubleClickTime();
    ~LongDoubleClickTime();
    LongDoubleClickTime(const LongDoubleClickTime&) = delete;
    LongDoubleClickTime& operator=(const LongDoubleClickTime&) = delete;

private:
    int m_saved;
};

// A fixture with one top-level window of the program's own kind, shown at a known place of
// a real X server, driven by real pointer events and read back from the screen. Every
// pointer action is followed by a turn of the main loop, as the X server hands an event
// to the toolkit only when it reads its connection.
class WidgetTest : public ::testing::Test {
protected:
    WidgetTest();
    ~WidgetTest() override;

    static constexpr Point window_place { 240, 180 };

    // The window, not yet shown; add controls to its client area, then show_window().
    ui::Window& make_window(int width, int height);
    ui::Window& window() { return *m_window; }
    ui::Control& client() { return m_window->client(); }
    // Shows the window and waits until it is mapped, at its place and painted.
    void show_window() { show_window_at(window_place); }
    void show_window_at(Point place);
    testing_support::WindowId window_id() { return x11_window(*m_window); }

    // Where (x, y) of the control lies on the screen now.
    Point at(const ui::Control& control, int x, int y);

    // What the screen shows at (x, y) of the control, or of all its rectangle, once the
    // window has painted its present state.
    Colour pixel(const ui::Control& control, int x, int y);
    ScreenImage look(const ui::Control& control);

    // The pointer, with the toolkit handling each action before the next.
    void move_to(Point point);
    void press(unsigned button = 1);
    void release(unsigned button = 1);
    void click(Point point, unsigned button = 1);
    // A press at `from`, moves to `to` and a release there, and then a move on to
    // `moved_on_to` if given, all made before the toolkit handles any of them, as while the
    // program is busy; then it handles them.
    void drag_while_busy(Point from, Point to, std::optional<Point> moved_on_to = std::nullopt);

    testing_support::XDisplay m_x;

private:
    testing_support::Pointer m_pointer { m_x };
    std::set<unsigned> m_held;
    std::unique_ptr<ui::Window> m_window;
};

}
