#pragma once

#include "tests/support/AppProcess.h"
#include "tests/support/TempDir.h"
#include "tests/support/XDisplay.h"

#include <memory>

namespace main_window {

// Openbox, a small window manager that follows the desktop's conventions (EWMH), run on the
// test's X server with a minimal configuration: it gives the program's window a taskbar-like
// life (minimise, restore, close from outside). Stopped on destruction.
class WindowManager {
public:
    explicit WindowManager(const testing_support::XDisplay& display);

private:
    testing_support::TempDir m_home;
    std::unique_ptr<testing_support::AppProcess> m_process;
};

// What a taskbar does with a window button, as requests to the window manager.
void request_close(const testing_support::XDisplay& display, testing_support::WindowId window);
void request_activation(const testing_support::XDisplay& display, testing_support::WindowId window);

// The window's state as the window manager keeps it (WM_STATE): minimised or not.
bool is_minimised(const testing_support::XDisplay& display, testing_support::WindowId window);

}
