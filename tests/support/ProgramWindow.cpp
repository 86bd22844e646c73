/*
 * Starts the program under test in a session folder of its own, then finds its main window by
 * title and process id. Window coordinates from WindowPlaces.h are turned into screen points using
 * the window's current geometry, and grab, click and the waits all build on that translation.
 * wait_for_window must succeed first, because m_window stays 0 until it does. The plate functions
 * judge section selection purely from grabbed pixels against the layout pictures.
 */
#include "tests/support/ProgramWindow.h"

#include "tests/support/ChildProcesses.h"
#include "tests/support/Gestures.h"
#include "tests/support/LayoutPictures.h"

#include <stdexcept>

#ifndef MORVANTA_BINARY
#error "MORVANTA_BINARY must name the program as built"
#endif

namespace testing_support {

std::filesystem::path program_binary()
{
    return MORVANTA_BINARY;
}

ProgramWindow::ProgramWindow(const XDisplay& display, const Environment& environment,
                             const std::filesystem::path& binary)
    : m_display(display)
    , m_pointer(display)
{
    // The pointer is moved before the process starts, so the window never appears under it. Since
    // m_process is made in the body, the session folder already exists. Members are destroyed in
    // reverse order, so the process is destroyed before its session folder.
    m_pointer.move_to(0, 0);
    m_process = std::make_unique<AppProcess>(binary, std::vector<std::string> {},
                                             overlay(desktop_environment(m_session.path()), environment));
}

bool ProgramWindow::wait_for_window(Milliseconds timeout)
{
    const long pid = m_process->pid();
    return wait_until(
        [this, pid] {
            auto found = m_display.find_window([this, pid](WindowId window, const std::string& title) {
                return title == "Morvanta" && m_display.pid_of(window) == pid;
            });
            if (found)
                m_window = *found;
            return found.has_value();
        },
        timeout, Milliseconds(2));
}

bool ProgramWindow::wait_for_web_views(Milliseconds timeout)
{
    return wait_until([this] { return !child_processes(m_process->pid(), "WebKitWebProces").empty(); }, timeout);
}

void ProgramWindow::require_window(Milliseconds timeout)
{
    if (!wait_for_window(timeout))
        throw std::runtime_error("the program's window did not show; its stderr:\n" + m_process->stderr_text());
}

std::optional<WindowId> ProgramWindow::other_window() const
{
    const long pid = m_process->pid();
    return m_display.find_window([this, pid](WindowId window, const std::string& title) {
        // Untitled windows and the main window are skipped, so only titled secondary windows of
        // the same process count.
        return window != m_window && !title.empty() && m_display.pid_of(window) == pid;
    });
}

std::optional<WindowGeometry> ProgramWindow::geometry() const
{
    return m_display.geometry(m_window);
}

Point ProgramWindow::on_screen(Point in_window) const
{
    auto g = geometry();
    if (!g)
        throw std::runtime_error("the program's window is gone");
    // The offset is added to the window's current position: a window at (100,50) puts point
    // (10,20) at (110,70).
    return { g->x + in_window.x, g->y + in_window.y };
}

ScreenImage ProgramWindow::grab() const
{
    return grab(places::window);
}

ScreenImage ProgramWindow::grab(const Area& area) const
{
    const Point corner = on_screen({ area.x, area.y });
    return testing_support::grab(m_display, corner.x, corner.y, area.width, area.height);
}

ScreenImage ProgramWindow::grab_around() const
{
    // Starting at (-1,-1) with two extra pixels per side takes in a one-pixel border around the
    // window.
    return grab({ -1, -1, places::width + 2, places::height + 2 });
}

ScreenImage ProgramWindow::wait_for_pixels(const std::function<bool(const ScreenImage&)>& done,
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

void ProgramWindow::click(Point in_window)
{
    testing_support::click(m_pointer, on_screen(in_window));
}

bool ProgramWindow::select_section(int section)
{
    click(places::plates.at(static_cast<std::size_t>(section)));
    // The final grab is checked again, so the result is true only when the last picture actually
    // shows this section selected.
    return selected_section(wait_for_pixels([section](const ScreenImage& window) {
               return selected_section(window) == section;
           })) == section;
}

bool ProgramWindow::wait_handled()
{
    const Area button = places::minimise;
    auto shows = [this, button](const char* picture) {
        // Each picture must match the button's area exactly, with no differing pixels, within
        // state_timeout.
        return wait_until(
            [&] { return differing_pixels(grab(button), { 0, 0, button.width, button.height }, layout_picture(picture)) == 0; },
            state_timeout, Milliseconds(20));
    };
    const Point over = on_screen(button.centre());
    m_pointer.move_to(over.x, over.y);
    if (!shows("minimise_hover.bmp"))
        return false;
    const Point away = on_screen(places::resting_point);
    m_pointer.move_to(away.x, away.y);
    return shows("minimise_normal.bmp");
}

const ScreenImage& plate_picture(PlateLook look)
{
    return layout_picture(look == PlateLook::Checked ? "plate_checked.bmp" : "plate_normal.bmp");
}

PlateLook read_plate(const ScreenImage& window, int section)
{
    // The label lies on the plate; everything of the plate around it is the plate's picture.
    const auto s = static_cast<std::size_t>(section);
    // Checked is tried first; a plate matching neither picture, with its label area left out,
    // reads as Neither.
    for (PlateLook look : { PlateLook::Checked, PlateLook::Normal }) {
        if (differing_pixels(window, places::plates.at(s), plate_picture(look), places::labels.at(s)) == 0)
            return look;
    }
    return PlateLook::Neither;
}

std::optional<int> selected_section(const ScreenImage& window)
{
    std::optional<int> checked;
    for (int section = 0; section < 3; ++section) {
        switch (read_plate(window, section)) {
        case PlateLook::Checked:
            // A second checked plate, or any plate reading Neither, makes the header ambiguous. If
            // no plate is checked, checked stays empty and nothing is returned as well.
            if (checked)
                return std::nullopt;
            checked = section;
            break;
        case PlateLook::Normal:
            break;
        case PlateLook::Neither:
            return std::nullopt;
        }
    }
    return checked;
}

}
