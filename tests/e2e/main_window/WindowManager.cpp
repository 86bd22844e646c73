/*
 * Runs a window manager on the test display and reaches it through root-window messages and
 * properties. The constructor refuses to start when a manager already answers, writes a minimal
 * configuration into a private home, launches the manager and waits until it announces itself.
 * request_close and request_activation send client messages to the root window, and is_minimised
 * reads the window's WM_STATE. window_property is the shared reader of one 32-bit property value.
 */
#include "tests/e2e/main_window/WindowManager.h"

#include "tests/support/Environment.h"
#include "tests/support/Files.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <stdexcept>

namespace main_window {

using namespace testing_support;

namespace {

// New windows take focus, focus does not follow the pointer, and there is a single desktop.
constexpr const char* configuration = R"(<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <placement><policy>Smart</policy></placement>
  <desktops><number>1</number></desktops>
</openbox_config>
)";

std::optional<unsigned long> window_property(Display* display, Window window, const char* name, Atom type)
{
    Atom actual = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    // Only one 32-bit item is asked for; a failed request or no returned data gives nullopt.
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1, False, type, &actual, &format,
                           &count, &remaining, &data)
            != Success
        || !data)
        return std::nullopt;
    std::optional<unsigned long> value;
    // Xlib hands format-32 data back as an array of long; a value of another type or format gives
    // nullopt, but the buffer is still freed.
    if (actual == type && format == 32 && count >= 1)
        value = *reinterpret_cast<unsigned long*>(data);
    XFree(data);
    return value;
}

// A window manager that follows the conventions names a window of its own on the root window.
bool manager_running(const XDisplay& display)
{
    auto check = window_property(display.get(), display.root(), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    // The named window must still exist, so a property left behind by a manager that has gone away
    // does not count.
    return check && display.exists(*check);
}

void send_to_root(const XDisplay& display, WindowId window, const char* message, long l0, long l1, long l2)
{
    Display* dpy = display.get();
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(dpy, message, False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = l0;
    event.xclient.data.l[1] = l1;
    event.xclient.data.l[2] = l2;
    // These masks are the ones the manager listens on at the root; the sync makes sure the message
    // has reached the server before the caller goes on.
    XSendEvent(dpy, display.root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    display.sync();
}

// Requests that come from a pager or taskbar, as the user's own doing.
constexpr long from_pager = 2;

}

WindowManager::WindowManager(const XDisplay& display)
{
    if (manager_running(display))
        throw std::runtime_error("another window manager already runs on this display");
    const auto rc = m_home.path() / "rc.xml";
    write_file(rc, configuration);
    m_process = std::make_unique<AppProcess>("/usr/bin/openbox",
                                             std::vector<std::string> { "--sm-disable", "--config-file", rc.string() },
                                             desktop_environment(m_home.path()));
    // Waits up to 15 seconds for the manager to announce itself or for its process to end; the
    // second check turns an early exit into an error carrying its stderr.
    if (!wait_until([&] { return manager_running(display) || !m_process->running(); }, Milliseconds(15000))
        || !m_process->running())
        throw std::runtime_error("openbox did not come up: " + m_process->stderr_text());
}

void request_close(const XDisplay& display, WindowId window)
{
    // Here the first field is the time and the second the source; the activation request takes
    // them the other way round.
    send_to_root(display, window, "_NET_CLOSE_WINDOW", CurrentTime, from_pager, 0);
}

void request_activation(const XDisplay& display, WindowId window)
{
    send_to_root(display, window, "_NET_ACTIVE_WINDOW", from_pager, CurrentTime, 0);
}

bool is_minimised(const XDisplay& display, WindowId window)
{
    Atom wm_state = XInternAtom(display.get(), "WM_STATE", False);
    constexpr unsigned long iconic = 3;
    // WM_STATE's property type is its own atom, and its first field is 3 for the iconic state; a
    // missing property compares unequal and reads as not minimised.
    return window_property(display.get(), window, "WM_STATE", wm_state) == iconic;
}

}
