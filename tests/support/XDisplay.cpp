/*
 * Opens a second X connection and answers questions about other clients' windows: titles, owning
 * process, geometry and map state. Failed queries come back as empty optionals or false. A
 * process-wide error handler, installed with the first connection, swallows errors on the
 * connections listed in s_own_displays. find_window walks the tree from the root, topmost first,
 * and the wait_ methods repeat one query through wait_until.
 */
#include "tests/support/XDisplay.h"

#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace testing_support {

namespace {

// Xlib's error handler is process-wide. Errors on our own connections are expected (a window
// is destroyed while we query it) and are swallowed; anything else goes to the handler that
// was there before, so GDK's error traps in the same process keep working.
std::mutex s_handler_mutex;
// Connections opened by XDisplay and not yet closed; every access holds s_handler_mutex.
std::vector<Display*> s_own_displays;
XErrorHandler s_previous_handler { nullptr };

int on_x_error(Display* display, XErrorEvent* error)
{
    {
        std::lock_guard lock(s_handler_mutex);
        // The previous handler is called while the lock is still held.
        if (std::find(s_own_displays.begin(), s_own_displays.end(), display) == s_own_displays.end())
            return s_previous_handler ? s_previous_handler(display, error) : 0;
    }
    // Besides the vanished-window codes, errors on these connections are printed, then swallowed
    // as well.
    if (error->error_code != BadWindow && error->error_code != BadDrawable) {
        char text[256];
        XGetErrorText(display, error->error_code, text, sizeof text);
        std::fprintf(stderr, "testing_support: X error %s (request %d)\n", text, error->request_code);
    }
    return 0;
}

std::optional<std::string> utf8_property(Display* display, Window window, Atom property, Atom type)
{
    Atom actual_type = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    // The length 4096 counts 32-bit units, so up to 16384 bytes are read; a longer title comes
    // back cut short.
    if (XGetWindowProperty(display, window, property, 0, 4096, False, type, &actual_type, &format, &count,
                           &remaining, &data) != Success
        || !data)
        return std::nullopt;
    std::optional<std::string> text;
    if (actual_type == type && format == 8)
        text = std::string(reinterpret_cast<char*>(data), count);
    XFree(data);
    return text;
}

}

XDisplay::XDisplay()
{
    const char* name = std::getenv("DISPLAY");
    m_display = XOpenDisplay(name);
    if (!m_display)
        throw std::runtime_error(std::string("cannot open X display ") + (name ? name : "(DISPLAY is not set)"));
    std::lock_guard lock(s_handler_mutex);
    if (s_own_displays.empty()) {
        XErrorHandler previous = XSetErrorHandler(on_x_error);
        // When a connection opens after all others have closed, on_x_error is still installed;
        // without this check it would be recorded as its own previous handler and call itself.
        if (previous != on_x_error)
            s_previous_handler = previous;
    }
    s_own_displays.push_back(m_display);
    m_net_wm_name = XInternAtom(m_display, "_NET_WM_NAME", False);
    m_utf8_string = XInternAtom(m_display, "UTF8_STRING", False);
}

XDisplay::~XDisplay()
{
    {
        std::lock_guard lock(s_handler_mutex);
        // The handler stays installed after the last connection closes; with the list empty it
        // then passes every error to the previous handler.
        std::erase(s_own_displays, m_display);
    }
    XCloseDisplay(m_display);
}

Window XDisplay::root() const
{
    return DefaultRootWindow(m_display);
}

void XDisplay::sync() const
{
    XSync(m_display, False);
}

std::optional<std::string> XDisplay::name_of(Window window) const
{
    // The UTF-8 _NET_WM_NAME wins; WM_NAME is read only when that is missing or of another type.
    if (auto name = utf8_property(m_display, window, m_net_wm_name, m_utf8_string))
        return name;

    XTextProperty property {};
    if (!XGetWMName(m_display, window, &property) || !property.value)
        return std::nullopt;
    std::optional<std::string> name;
    char** list = nullptr;
    int count = 0;
    // Xutf8TextPropertyToTextList returns Success or a positive count of unconvertible characters,
    // both of which still yield a list; negative values are failures.
    if (Xutf8TextPropertyToTextList(m_display, &property, &list, &count) >= Success && count > 0 && list) {
        name = list[0];
        XFreeStringList(list);
    }
    XFree(property.value);
    return name;
}

std::optional<long> XDisplay::pid_of(Window window) const
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    // A length of 1 (one 32-bit unit) covers the single CARDINAL a PID takes.
    if (XGetWindowProperty(m_display, window, XInternAtom(m_display, "_NET_WM_PID", False), 0, 1, False, XA_CARDINAL,
                           &type, &format, &count, &remaining, &data)
            != Success
        || !data)
        return std::nullopt;
    std::optional<long> pid;
    if (type == XA_CARDINAL && format == 32 && count == 1)
        pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
    XFree(data);
    return pid;
}

std::optional<Window> XDisplay::search(Window window,
                                       const std::function<bool(WindowId, const std::string&)>& wanted) const
{
    // The root itself is never a match, and a window that is not viewable is skipped while its
    // children are still searched.
    if (window != root() && is_viewable(window)) {
        if (auto name = name_of(window); name && wanted(window, *name))
            return window;
    }
    Window root_return = None, parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(m_display, window, &root_return, &parent, &children, &count))
        return std::nullopt;
    // Children are tried from the top of the stack down, each subtree depth-first before the next
    // sibling, stopping at the first hit.
    std::optional<Window> found;
    // Topmost first: the last child in the list is on top.
    for (unsigned int i = count; i-- > 0 && !found;)
        found = search(children[i], wanted);
    if (children)
        XFree(children);
    return found;
}

std::optional<Window> XDisplay::find_window(const std::function<bool(WindowId, const std::string&)>& wanted) const
{
    return search(root(), wanted);
}

std::optional<Window> XDisplay::find_window_by_name(const std::string& title, Milliseconds timeout) const
{
    std::optional<Window> found;
    wait_until([&] {
        found = find_window([&title](WindowId, const std::string& name) { return name == title; });
        return found.has_value();
    }, timeout, Milliseconds(25));
    return found;
}

std::optional<WindowGeometry> XDisplay::geometry(Window window) const
{
    XWindowAttributes attributes {};
    if (!XGetWindowAttributes(m_display, window, &attributes))
        return std::nullopt;
    int x = 0, y = 0;
    Window child = None;
    // Translating the window's origin (0, 0) gives its inside-border corner in root coordinates;
    // the attributes alone give it relative to the parent.
    if (!XTranslateCoordinates(m_display, window, root(), 0, 0, &x, &y, &child))
        return std::nullopt;
    return WindowGeometry { x, y, attributes.width, attributes.height };
}

bool XDisplay::exists(Window window) const
{
    XWindowAttributes attributes {};
    return XGetWindowAttributes(m_display, window, &attributes) != 0;
}

bool XDisplay::is_viewable(Window window) const
{
    XWindowAttributes attributes {};
    // XGetWindowAttributes fails for a destroyed window, so a vanished window counts as not
    // viewable, which wait_unmapped accepts.
    return XGetWindowAttributes(m_display, window, &attributes) && attributes.map_state == IsViewable;
}

bool XDisplay::wait_mapped(Window window, Milliseconds timeout) const
{
    return wait_until([&] { return is_viewable(window); }, timeout);
}

bool XDisplay::wait_unmapped(Window window, Milliseconds timeout) const
{
    return wait_until([&] { return !is_viewable(window); }, timeout);
}

bool XDisplay::wait_gone(Window window, Milliseconds timeout) const
{
    return wait_until([&] { return !exists(window); }, timeout);
}

}
