#include "tests/e2e/main_window/RunningProgram.h"

#include "tests/e2e/main_window/Gestures.h"
#include "tests/e2e/main_window/LayoutPictures.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <stdexcept>

namespace main_window {

using namespace testing_support;

namespace {

// Where the pointer rests between gestures: the bare title band right of the title label.
constexpr Point resting_point { 282, 12 };

std::optional<long> pid_of(Display* display, Window window)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), 0, 1, False, XA_CARDINAL,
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

// The title as a window manager shows it: _NET_WM_NAME in UTF-8, else WM_NAME.
std::optional<std::string> title_of(Display* display, Window window)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    std::optional<std::string> title;
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False), 0, 1024, False, utf8, &type,
                           &format, &count, &remaining, &data)
            == Success
        && data) {
        if (type == utf8 && format == 8)
            title = std::string(reinterpret_cast<char*>(data), count);
        XFree(data);
    }
    if (title)
        return title;
    char* name = nullptr;
    if (XFetchName(display, window, &name) && name)
        title = name;
    if (name)
        XFree(name);
    return title;
}

// The topmost viewable window of the process that `wanted` accepts, searched from `window` down.
std::optional<Window> search(Display* display, Window window, int pid,
                             const std::function<bool(Window, const std::string&)>& wanted)
{
    XWindowAttributes attributes {};
    if (window != DefaultRootWindow(display) && XGetWindowAttributes(display, window, &attributes)
        && attributes.map_state == IsViewable && pid_of(display, window) == pid) {
        if (auto title = title_of(display, window); title && wanted(window, *title))
            return window;
    }
    Window root = None, parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        return std::nullopt;
    std::optional<Window> found;
    for (unsigned int i = count; i-- > 0 && !found;)
        found = search(display, children[i], pid, wanted);
    if (children)
        XFree(children);
    return found;
}

}

std::optional<WindowId> find_program_window(const XDisplay& display, int pid)
{
    return search(display.get(), display.root(), pid,
                  [](Window, const std::string& title) { return title == "Morvanta"; });
}

std::optional<WindowId> find_other_program_window(const XDisplay& display, int pid, WindowId except)
{
    return search(display.get(), display.root(), pid,
                  [except](Window window, const std::string& title) { return window != except && !title.empty(); });
}

RunningProgram::RunningProgram(const XDisplay& display, const Environment& environment,
                               const std::filesystem::path& binary)
    : m_display(display)
{
    m_process = std::make_unique<AppProcess>(binary, std::vector<std::string> {},
                                             overlay(desktop_environment(m_home.path()), environment));
}

bool RunningProgram::wait_for_window(Milliseconds timeout)
{
    return wait_until(
        [this] {
            if (auto found = find_program_window(m_display, m_process->pid())) {
                m_window = *found;
                return true;
            }
            return false;
        },
        timeout, Milliseconds(2));
}

std::optional<WindowGeometry> RunningProgram::geometry() const
{
    return m_display.geometry(m_window);
}

Point RunningProgram::on_screen(Point in_window) const
{
    auto g = geometry();
    if (!g)
        throw std::runtime_error("the program's window is gone");
    return { g->x + in_window.x, g->y + in_window.y };
}

ScreenImage RunningProgram::grab() const
{
    const Point origin = on_screen({ 0, 0 });
    return testing_support::grab(m_display, origin.x, origin.y, places::width, places::height);
}

ScreenImage RunningProgram::grab_around() const
{
    const Point origin = on_screen({ -1, -1 });
    return testing_support::grab(m_display, origin.x, origin.y, places::width + 2, places::height + 2);
}

ScreenImage RunningProgram::wait_for_pixels(const std::function<bool(const ScreenImage&)>& done,
                                            Milliseconds timeout) const
{
    std::optional<ScreenImage> last;
    wait_until(
        [&] {
            last = grab();
            return done(*last);
        },
        timeout, Milliseconds(20));
    return *last;
}

SectionLook RunningProgram::wait_for_look(const SectionLook& expected, Milliseconds timeout) const
{
    SectionLook look;
    wait_for_pixels(
        [&](const ScreenImage& window) {
            look = read_section_look(window);
            return look == expected;
        },
        timeout);
    return look;
}

bool RunningProgram::select_section(Pointer& pointer, int section)
{
    click(pointer, on_screen(label_text_point(grab(), section)));
    return wait_for_look(SectionLook::selected(section)) == SectionLook::selected(section);
}

bool RunningProgram::round_trip(Pointer& pointer) const
{
    const Area button = places::minimise;
    auto shows = [button](const char* picture) {
        return [button, picture](const ScreenImage& window) {
            return differing_pixels(window, button, layout_picture(picture)) == 0;
        };
    };
    const Point over = on_screen(button.centre());
    pointer.move_to(over.x, over.y);
    if (!shows("minimise_hover.bmp")(wait_for_pixels(shows("minimise_hover.bmp"))))
        return false;
    const Point away = on_screen(resting_point);
    pointer.move_to(away.x, away.y);
    return shows("minimise_normal.bmp")(wait_for_pixels(shows("minimise_normal.bmp")));
}

}
