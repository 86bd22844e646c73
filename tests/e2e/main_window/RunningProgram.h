#pragma once

#include "tests/e2e/main_window/Places.h"
#include "tests/e2e/main_window/WindowLook.h"
#include "tests/support/AppProcess.h"
#include "tests/support/Environment.h"
#include "tests/support/Pointer.h"
#include "tests/support/ScreenImage.h"
#include "tests/support/TempDir.h"
#include "tests/support/XDisplay.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace main_window {

constexpr testing_support::Milliseconds start_timeout { 30000 };
constexpr testing_support::Milliseconds state_timeout { 10000 };

// The real program, started with a desktop of its own, and its main window on the X server:
// found by the program's process id, so that several copies can be told apart.
class RunningProgram {
public:
    explicit RunningProgram(const testing_support::XDisplay& display,
                            const testing_support::Environment& environment = {},
                            const std::filesystem::path& binary = MORVANTA_BINARY);

    testing_support::AppProcess& process() { return *m_process; }

    // Waits until the program's top-level window "Morvanta" is viewable.
    bool wait_for_window(testing_support::Milliseconds timeout = start_timeout);
    // The window found by wait_for_window.
    testing_support::WindowId window() const { return m_window; }

    // The window's rectangle on the screen now; nothing once the window is gone.
    std::optional<testing_support::WindowGeometry> geometry() const;
    // A point of the window (window coordinates) in root coordinates, where the window is now.
    testing_support::Point on_screen(testing_support::Point in_window) const;

    // The window's rectangle as the screen shows it now, in window coordinates.
    testing_support::ScreenImage grab() const;
    // The same with one more pixel on every side.
    testing_support::ScreenImage grab_around() const;

    // Grabs until `done` holds for the window's pixels; returns the last grab.
    testing_support::ScreenImage wait_for_pixels(const std::function<bool(const testing_support::ScreenImage&)>& done,
                                                 testing_support::Milliseconds timeout = state_timeout) const;
    // Waits for the look; returns the last look read.
    SectionLook wait_for_look(const SectionLook& expected, testing_support::Milliseconds timeout = state_timeout) const;

    // Presses a section's label where its text is and waits for that section to show.
    // Returns false when it does not.
    bool select_section(testing_support::Pointer& pointer, int section);

    // A round trip through the program's event queue: hovers the minimise button until it
    // shows its hover picture, then leaves it until it shows its normal one. Whatever the
    // pointer did before has then been handled and drawn. Leaves the pointer in the title band.
    bool round_trip(testing_support::Pointer& pointer) const;

private:
    const testing_support::XDisplay& m_display;
    testing_support::TempDir m_home;
    std::unique_ptr<testing_support::AppProcess> m_process;
    testing_support::WindowId m_window { 0 };
};

// The window of a program with that process id and title "Morvanta", viewable; nothing if
// there is none.
std::optional<testing_support::WindowId> find_program_window(const testing_support::XDisplay& display, int pid);

// A viewable window of that program with a title, other than `except`: one of its dialogs.
std::optional<testing_support::WindowId> find_other_program_window(const testing_support::XDisplay& display, int pid,
                                                                   testing_support::WindowId except);

}
