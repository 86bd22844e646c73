#pragma once

#include "tests/support/AppProcess.h"
#include "tests/support/Environment.h"
#include "tests/support/Pointer.h"
#include "tests/support/ScreenImage.h"
#include "tests/support/TempDir.h"
#include "tests/support/Wait.h"
#include "tests/support/WindowPlaces.h"
#include "tests/support/XDisplay.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

// The one driver of the real program for the end-to-end tests: it starts the program, finds
// its main window, turns the window's places (WindowPlaces.h) into screen points, grabs what
// the window shows, clicks, selects a section and waits until the program has handled input.
// A suite's fixture adds only what is its own (servers, a recording browser, file dialogs).
//
//     XDisplay display;
//     ProgramWindow program(display);
//     ASSERT_TRUE(program.wait_for_window()) << program.process().stderr_text();
//     ASSERT_TRUE(program.select_section(1));
//     program.click(places::query_button);
//     ASSERT_TRUE(program.wait_handled());
//     const ScreenImage frame = program.grab(places::lookup_frame);
namespace testing_support {

// How long the program may take to show its window, and a change of state to show on screen.
constexpr Milliseconds start_timeout { 30000 };
constexpr Milliseconds state_timeout { 10000 };

// The program as built (MORVANTA_BINARY): what ProgramWindow starts unless told otherwise.
std::filesystem::path program_binary();

class ProgramWindow {
public:
    // Moves the pointer to the screen's top-left corner, away from where the window will show
    // so that nothing in it shows a hover, then starts `binary` in a desktop session of its
    // own (desktop_environment under a fresh folder) with `environment` laid over it. Does not
    // wait for the window: wait_for_window does. The program is killed on destruction.
    explicit ProgramWindow(const XDisplay& display, const Environment& environment = {},
                           const std::filesystem::path& binary = program_binary());

    AppProcess& process() { return *m_process; }
    const XDisplay& display() const { return m_display; }
    // The pointer that click, select_section and wait_handled use.
    Pointer& pointer() { return m_pointer; }

    // Start and find: waits until the program's top-level window "Morvanta" is viewable, found
    // by the program's process id so that several copies are told apart.
    bool wait_for_window(Milliseconds timeout = start_timeout);
    // The same, throwing std::runtime_error with the program's stderr when it does not show.
    void require_window(Milliseconds timeout = start_timeout);
    // The window found by wait_for_window.
    WindowId window() const { return m_window; }
    // A viewable window of the program with a title other than its main window: one of its
    // dialogs. Nothing while there is none.
    std::optional<WindowId> other_window() const;

    // Places: the window's rectangle on the screen now, nothing once it is gone; a point of
    // the window (window coordinates) in root coordinates, where the window is now (throws
    // std::runtime_error once it is gone).
    std::optional<WindowGeometry> geometry() const;
    Point on_screen(Point in_window) const;

    // Grab: what the screen shows of the whole window, or of an area of it, in window
    // coordinates; the whole window with one more pixel on every side.
    ScreenImage grab() const;
    ScreenImage grab(const Area& area) const;
    ScreenImage grab_around() const;
    // Grabs the whole window until `done` holds for its pixels; returns the last grab.
    ScreenImage wait_for_pixels(const std::function<bool(const ScreenImage&)>& done,
                                Milliseconds timeout = state_timeout) const;

    // A click at a person's pace (Gestures.h) on a point of the window or an area's centre.
    void click(Point in_window);
    void click(const Area& area) { click(area.centre()); }

    // Section: 0 composer, 1 lookup, 2 materials. Clicks the section's plate and waits until
    // the header shows it selected (see selected_section). False when it does not.
    [[nodiscard]] bool select_section(int section);

    // Input handled: hovers the minimise button until it shows its hover picture, then rests
    // the pointer in the title band (places::resting_point) until it shows its normal one.
    // Whatever was sent to the program before has then been handled and drawn. False when the
    // pictures do not come.
    [[nodiscard]] bool wait_handled();

    // The web views made: the program links its web engine only once its window is drawn, so
    // what it holds grows by the engine until then. Waits until its web process runs, which
    // the views start as they are made. False when it does not in time.
    [[nodiscard]] bool wait_for_web_views(Milliseconds timeout = start_timeout);

private:
    const XDisplay& m_display;
    Pointer m_pointer;
    TempDir m_session;
    std::unique_ptr<AppProcess> m_process;
    WindowId m_window { 0 };
};

// How a header plate looks in a grab of the whole window: the layout's checked or normal plate
// picture around its label, or neither (not drawn yet, or something else).
enum class PlateLook { Normal, Checked, Neither };
PlateLook read_plate(const ScreenImage& window, int section);
// The layout's picture of a plate that looks so (Checked or Normal).
const ScreenImage& plate_picture(PlateLook look);

// The section whose plate shows checked while the other two show normal; nothing otherwise.
std::optional<int> selected_section(const ScreenImage& window);

}
