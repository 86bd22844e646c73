/*
 * Drives one copy of the program under test. The constructor starts it with a temporary home as
 * its desktop. wait_for_window then finds its main window by title and process id, and later calls
 * read the window's current place, so grabs and clicks follow it when it moves. wait_for_window
 * must succeed before the other calls, since they use the window id it stores. Waiting calls poll
 * a predicate over fresh grabs, and select_section and round_trip build on them to act and then
 * confirm from pixels that the result was drawn.
 */
#include "tests/e2e/main_window/RunningProgram.h"

#include "tests/e2e/main_window/Gestures.h"
#include "tests/e2e/main_window/LayoutPictures.h"

#include <stdexcept>

namespace main_window {

using namespace testing_support;

namespace {

// Where the pointer rests between gestures: the bare title band right of the title label.
constexpr Point resting_point { 282, 12 };

}

// Matching the process id as well as the title keeps a second running copy's window, which has the
// same title, from being taken.
std::optional<WindowId> find_program_window(const XDisplay& display, int pid)
{
    return display.find_window([&display, pid](WindowId window, const std::string& title) {
        return title == "Morvanta" && display.pid_of(window) == pid;
    });
}

// Untitled windows are skipped, and so is the main window passed as `except`.
std::optional<WindowId> find_other_program_window(const XDisplay& display, int pid, WindowId except)
{
    return display.find_window([&display, pid, except](WindowId window, const std::string& title) {
        return window != except && !title.empty() && display.pid_of(window) == pid;
    });
}

RunningProgram::RunningProgram(const XDisplay& display, const Environment& environment,
                               const std::filesystem::path& binary)
    : m_display(display)
{
    // The program gets the desktop environment built around its own temporary home, with the
    // caller's variables overlaid on it.
    m_process = std::make_unique<AppProcess>(binary, std::vector<std::string> {},
                                             overlay(desktop_environment(m_home.path()), environment));
}

bool RunningProgram::wait_for_window(Milliseconds timeout)
{
    return wait_until(
        [this] {
            if (auto found = find_program_window(m_display, m_process->pid())) {
                // Polls every 2 ms. The id stored here is the one that window(), geometry(), grabs
                // and clicks use afterwards.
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
    // Throws rather than returning a point, because a window that is gone has no place to click or
    // grab.
    if (!g)
        throw std::runtime_error("the program's window is gone");
    // Example: with the window at (300, 200), the window point (10, 5) maps to (310, 205).
    return { g->x + in_window.x, g->y + in_window.y };
}

ScreenImage RunningProgram::grab() const
{
    const Point origin = on_screen({ 0, 0 });
    return testing_support::grab(m_display, origin.x, origin.y, places::width, places::height);
}

ScreenImage RunningProgram::grab_around() const
{
    // Starting at window point (-1, -1) and taking two extra pixels in each direction gives a
    // one-pixel margin all round.
    const Point origin = on_screen({ -1, -1 });
    return testing_support::grab(m_display, origin.x, origin.y, places::width + 2, places::height + 2);
}

ScreenImage RunningProgram::wait_for_pixels(const std::function<bool(const ScreenImage&)>& done,
                                            Milliseconds timeout) const
{
    // The result of wait_until is dropped: on timeout the last grab is still returned, and callers
    // check it themselves.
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
    // Keeps the last look read, so on timeout the caller sees what the window showed rather than
    // the expected look.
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
    // The label's text point is read from a fresh grab, so the click lands where the label is
    // drawn now.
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
    // wait_for_pixels returns its last grab even on timeout, so the predicate is applied once more
    // to tell success from timeout.
    if (!shows("minimise_hover.bmp")(wait_for_pixels(shows("minimise_hover.bmp"))))
        return false;
    const Point away = on_screen(resting_point);
    pointer.move_to(away.x, away.y);
    return shows("minimise_normal.bmp")(wait_for_pixels(shows("minimise_normal.bmp")));
}

}
