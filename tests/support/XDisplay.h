#pragma once

#include "tests/support/Wait.h"
#include "tests/support/XTypes.h"

#include <functional>
#include <optional>
#include <string>

namespace testing_support {

// A window's rectangle inside its X border, in root (screen) coordinates.
struct WindowGeometry {
    int x { 0 };
    int y { 0 };
    int width { 0 };
    int height { 0 };

    bool operator==(const WindowGeometry&) const = default;
};

// A connection of its own to the X server named by $DISPLAY, as a second client beside the
// program under test. Windows that vanish while it looks at them are not errors.
class XDisplay {
public:
    XDisplay();
    ~XDisplay();
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    Display* get() const { return m_display; }
    WindowId root() const;
    void sync() const;

    // The first viewable window whose _NET_WM_NAME or WM_NAME is exactly `title` (UTF-8).
    std::optional<WindowId> find_window_by_name(const std::string& title, Milliseconds timeout) const;
    // The topmost viewable window with a title that `wanted` accepts, given the window and
    // its title; searched once, from the root down.
    std::optional<WindowId> find_window(const std::function<bool(WindowId, const std::string&)>& wanted) const;

    // The title as a window manager shows it: _NET_WM_NAME in UTF-8, else WM_NAME.
    std::optional<std::string> name_of(WindowId window) const;
    // The process that the window says it belongs to (_NET_WM_PID).
    std::optional<long> pid_of(WindowId window) const;

    // Nothing when the window no longer exists.
    std::optional<WindowGeometry> geometry(WindowId window) const;
    bool exists(WindowId window) const;
    bool is_viewable(WindowId window) const;

    bool wait_mapped(WindowId window, Milliseconds timeout) const;
    bool wait_unmapped(WindowId window, Milliseconds timeout) const;
    bool wait_gone(WindowId window, Milliseconds timeout) const;

private:
    std::optional<WindowId> search(WindowId window,
                                   const std::function<bool(WindowId, const std::string&)>& wanted) const;

    Display* m_display { nullptr };
    unsigned long m_net_wm_name { 0 }; // Atom
    unsigned long m_utf8_string { 0 };
};

}
