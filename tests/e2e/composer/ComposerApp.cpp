#include "tests/e2e/composer/ComposerApp.h"

#include "tests/support/Environment.h"
#include "tests/support/ScreenImage.h"
#include "tests/support/Wait.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace composer_e2e {

using testing_support::Milliseconds;

namespace {

constexpr Milliseconds start_wait { 30'000 };
constexpr Milliseconds paint_wait { 10'000 };

// Buttons by their centres in the window. The function group lies at (164, 57).
constexpr int group_x = 164, group_y = 57;
struct Centre {
    int x, y;
};
constexpr Centre upload_button { group_x + 6 + 45, group_y + 205 + 13 };
constexpr Centre save_button { group_x + 101 + 46, group_y + 205 + 14 };
constexpr Centre lookup_save_button { 1 + 261 + 46, 52 + 222 + 14 };
constexpr Centre section_plates[] = { { 8 + 35, 27 + 12 }, { 80 + 35, 27 + 12 }, { 152 + 35, 27 + 12 } };
// The close button, 42 × 26 at (331, 0), has a picture of its own under the pointer.
constexpr int close_x = 331, close_y = 0, close_width = 42, close_height = 26;

}

ComposerApp::ComposerApp()
    : m_pointer(m_display)
    , m_keyboard(m_display)
    , m_dialogs(m_display, m_keyboard)
{
    // The pointer starts away from where the window will be, so no hover shows in it.
    m_pointer.move_to(0, 0);
    m_process = std::make_unique<testing_support::AppProcess>(
        MORVANTA_BINARY, std::vector<std::string> {}, testing_support::desktop_environment(m_session.path()));
    auto window = m_display.find_window_by_name("Morvanta", start_wait);
    if (!window)
        throw std::runtime_error("the program's window did not show; stderr:\n" + m_process->stderr_text());
    auto geometry = m_display.geometry(*window);
    if (!geometry)
        throw std::runtime_error("the program's window vanished");
    m_window = *geometry;
    // Whatever the sample portrait looks like, the badges over it are known.
    const std::string painted = wait_frame(FrameExpectation().with_badges(all_badges()));
    if (!painted.empty())
        throw std::runtime_error("the composer frame did not show its badges:\n" + painted);
}

void ComposerApp::click(int x, int y)
{
    m_pointer.move_to(m_window.x + x, m_window.y + y);
    m_pointer.press();
    testing_support::settle(Milliseconds(40));
    m_pointer.release();
}

void ComposerApp::click_toggle(int badge)
{
    const BadgeToggle& toggle = badge_toggles.at(static_cast<std::size_t>(badge));
    click(group_x + toggle.toggle_x + 46, group_y + toggle.toggle_y + 14);
}

void ComposerApp::show_section(int section)
{
    const Centre plate = section_plates[section];
    click(plate.x, plate.y);
}

void ComposerApp::click_upload()
{
    click(upload_button.x, upload_button.y);
}

void ComposerApp::click_save()
{
    click(save_button.x, save_button.y);
}

void ComposerApp::click_lookup_save()
{
    click(lookup_save_button.x, lookup_save_button.y);
}

void ComposerApp::load_photo(const std::filesystem::path& path)
{
    click_upload();
    m_dialogs.open_file(path);
}

void ComposerApp::save_frame(const std::filesystem::path& path, ReplacePrompt prompt)
{
    click_save();
    m_dialogs.save_file(path, prompt);
}

RgbImage ComposerApp::window_area(int x, int y, int width, int height) const
{
    return RgbImage::from_screen(testing_support::grab(m_display, m_window.x + x, m_window.y + y, width, height));
}

RgbImage ComposerApp::frame_on_screen() const
{
    return window_area(frame_x, frame_y, frame_width, frame_height);
}

std::string ComposerApp::wait_frame(const FrameExpectation& expected) const
{
    std::string report;
    RgbImage frame;
    const bool matched = testing_support::wait_until(
        [&] {
            frame = frame_on_screen();
            report = expected.mismatches(frame);
            return report.empty();
        },
        paint_wait, Milliseconds(50));
    if (!matched) {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : "start";
        std::replace(name.begin(), name.end(), '/', '_');
        const auto png = std::filesystem::temp_directory_path() / ("e2e_composer-" + name + "-frame.png");
        frame.save_png(png);
        report += "(the frame on screen is saved as " + png.string() + ")\n";
    }
    return report;
}

void ComposerApp::wait_handled()
{
    const RgbImage before = window_area(close_x, close_y, close_width, close_height);
    m_pointer.move_to(m_window.x + close_x + close_width / 2, m_window.y + close_y + close_height / 2);
    const bool hovered = testing_support::wait_until(
        [&] { return window_area(close_x, close_y, close_width, close_height) != before; }, paint_wait);
    m_pointer.move_to(0, 0);
    const bool back = testing_support::wait_until(
        [&] { return window_area(close_x, close_y, close_width, close_height) == before; }, paint_wait);
    if (!hovered || !back)
        throw std::runtime_error("the program did not answer the pointer over its close button");
}

}
