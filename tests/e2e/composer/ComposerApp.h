#pragma once

#include "tests/e2e/composer/FileDialogs.h"
#include "tests/e2e/composer/FrameExpectation.h"
#include "tests/e2e/composer/RgbImage.h"
#include "tests/support/AppProcess.h"
#include "tests/support/Keyboard.h"
#include "tests/support/Pointer.h"
#include "tests/support/TempDir.h"
#include "tests/support/XDisplay.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace composer_e2e {

// The real program in a desktop session of its own, driven through the X server: clicks
// on its buttons, its file dialogs from the keyboard, its frame read back from the screen.
class ComposerApp {
public:
    // Starts the program (the local build serves its pages from 127.0.0.1) and waits until its
    // window shows the composer with every badge.
    explicit ComposerApp(const std::filesystem::path& binary = MORVANTA_BINARY);

    testing_support::AppProcess& process() { return *m_process; }
    const testing_support::XDisplay& display() const { return m_display; }
    FileDialogs& dialogs() { return m_dialogs; }

    // A left click at a point of the window, press and release some tens of ms apart.
    void click(int x, int y);
    void click_toggle(int badge);
    // 0 composer, 1 lookup, 2 materials, by their header plates.
    void show_section(int section);

    // The composer's upload button and the open dialog.
    void load_photo(const std::filesystem::path& path);
    // The composer's save button and the save dialog.
    void save_frame(const std::filesystem::path& path, ReplacePrompt prompt = ReplacePrompt::NotAsked);
    void click_upload();
    void click_save();
    // The lookup page's save button.
    void click_lookup_save();

    // What the screen shows in the frame's rectangle, and in any rectangle of the window.
    RgbImage frame_on_screen() const;
    RgbImage window_area(int x, int y, int width, int height) const;
    // Polls the screen until the frame matches; empty then, else the last mismatch report
    // (and the frame is saved as a PNG next to the test's logs).
    std::string wait_frame(const FrameExpectation& expected) const;
    // The same for a frame known pixel for pixel, such as a saved one.
    std::string wait_frame(const RgbImage& expected) const;

    // Returns once the program has handled everything sent to it before: it shows the
    // minimise button's hover picture for the pointer, then its normal picture again.
    void wait_handled();

private:
    // `mismatches` gives what is wrong with a frame, empty when nothing is.
    std::string wait_frame_until(const std::function<std::string(const RgbImage&)>& mismatches) const;

    testing_support::TempDir m_session;
    testing_support::XDisplay m_display;
    testing_support::Pointer m_pointer;
    testing_support::Keyboard m_keyboard;
    FileDialogs m_dialogs;
    std::unique_ptr<testing_support::AppProcess> m_process;
    testing_support::WindowGeometry m_window;
};

// The frame's place in the window: page area (1, 52), black mat (5, 5), frame (6, 7).
inline constexpr int frame_x = 12;
inline constexpr int frame_y = 64;

}
