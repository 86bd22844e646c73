#pragma once

#include "tests/e2e/composer/FileDialogs.h"
#include "tests/e2e/composer/FrameExpectation.h"
#include "tests/e2e/composer/RgbImage.h"
#include "tests/support/Keyboard.h"
#include "tests/support/ProgramWindow.h"
#include "tests/support/XDisplay.h"

#include <filesystem>
#include <functional>
#include <string>

namespace composer_e2e {

namespace places = testing_support::places;

// The real program driven through ProgramWindow, with what the composer tests add: its file
// dialogs from the keyboard, the badge toggles, and its frame read back from the screen.
class ComposerApp {
public:
    // Starts the program (by default the one built with the real hosts) and waits until its
    // window shows the composer with every badge.
    explicit ComposerApp(const std::filesystem::path& binary = testing_support::program_binary());

    // The program and its window: clicks, sections, grabs, the wait for input handled.
    testing_support::ProgramWindow& window() { return m_program; }
    testing_support::AppProcess& process() { return m_program.process(); }
    FileDialogs& dialogs() { return m_dialogs; }

    // The toggle of a badge, by its index in badge_toggles.
    void click_toggle(int badge);

    // The composer's upload button and the open dialog.
    void load_photo(const std::filesystem::path& path);
    // The composer's save button and the save dialog.
    void save_frame(const std::filesystem::path& path, ReplacePrompt prompt = ReplacePrompt::NotAsked);

    // What the screen shows in the frame's rectangle (places::photo_frame).
    RgbImage frame_on_screen() const;
    // Polls the screen until the frame matches; empty then, else the last mismatch report
    // (and the frame is saved as a PNG next to the test's logs).
    std::string wait_frame(const FrameExpectation& expected) const;
    // The same for a frame known pixel for pixel, such as a saved one.
    std::string wait_frame(const RgbImage& expected) const;

private:
    // `mismatches` gives what is wrong with a frame, empty when nothing is.
    std::string wait_frame_until(const std::function<std::string(const RgbImage&)>& mismatches) const;

    testing_support::XDisplay m_display;
    testing_support::Keyboard m_keyboard { m_display };
    FileDialogs m_dialogs { m_display, m_keyboard };
    testing_support::ProgramWindow m_program { m_display };
};

}
