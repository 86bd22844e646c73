/*
 * Drives the composer through ProgramWindow clicks and FileDialogs keystrokes, and reads the frame
 * rectangle back from the screen. Both wait_frame overloads turn an expectation into a function
 * that reports mismatches, and wait_frame_until polls the screen until that report comes back
 * empty.
 */
#include "tests/e2e/composer/ComposerApp.h"

#include "tests/support/Wait.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace composer_e2e {

using testing_support::Milliseconds;

ComposerApp::ComposerApp(const std::filesystem::path& binary)
    : m_program(m_display, {}, binary)
{
    m_program.require_window();
    // Whatever the sample portrait looks like, the badges over it are known.
    const std::string painted = wait_frame(FrameExpectation().with_badges(all_badges()));
    if (!painted.empty())
        throw std::runtime_error("the composer frame did not show its badges:\n" + painted);
}

void ComposerApp::click_toggle(int badge)
{
    // at() throws std::out_of_range for an index outside 0 to 10 instead of reading past the
    // table.
    const BadgeToggle& toggle = badge_toggles.at(static_cast<std::size_t>(badge));
    m_program.click(places::group_toggle(toggle.toggle_x, toggle.toggle_y));
}

void ComposerApp::load_photo(const std::filesystem::path& path)
{
    m_program.click(places::composer_upload);
    m_dialogs.open_file(path);
}

void ComposerApp::save_frame(const std::filesystem::path& path, ReplacePrompt prompt)
{
    m_program.click(places::composer_save);
    m_dialogs.save_file(path, prompt);
}

RgbImage ComposerApp::frame_on_screen() const
{
    return RgbImage::from_screen(m_program.grab(places::photo_frame));
}

std::string ComposerApp::wait_frame(const FrameExpectation& expected) const
{
    return wait_frame_until([&](const RgbImage& frame) { return expected.mismatches(frame); });
}

std::string ComposerApp::wait_frame(const RgbImage& expected) const
{
    return wait_frame_until([&](const RgbImage& frame) { return pixel_difference(frame, expected); });
}

std::string ComposerApp::wait_frame_until(const std::function<std::string(const RgbImage&)>& mismatches) const
{
    std::string report;
    RgbImage frame;
    // Polls every 50 ms until state_timeout. frame and report keep the last attempt, so on a
    // timeout they describe the final look.
    const bool matched = testing_support::wait_until(
        [&] {
            frame = frame_on_screen();
            report = mismatches(frame);
            return report.empty();
        },
        testing_support::state_timeout, Milliseconds(50));
    if (!matched) {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The constructor runs with no test yet, which gives "start". A '/' in a parameterized
        // name would make a subfolder, so it is turned into '_', and "Suite/0" becomes "Suite_0".
        std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : "start";
        std::replace(name.begin(), name.end(), '/', '_');
        const auto png = std::filesystem::temp_directory_path() / ("e2e_composer-" + name + "-frame.png");
        frame.save_png(png);
        report += "(the frame on screen is saved as " + png.string() + ")\n";
    }
    return report;
}

}
