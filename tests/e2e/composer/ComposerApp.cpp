#include "tests/e2e/composer/ComposerApp.h"

#include "tests/e2e/composer/ProgramPictures.h"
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
// The minimise button, 32 × 26 at (300, 0), shows a picture of its own under the pointer.
constexpr int minimise_x = 300, minimise_y = 0;

}

ComposerApp::ComposerApp(const std::filesystem::path& binary)
    : m_pointer(m_display)
    , m_keyboard(m_display)
    , m_dialogs(m_display, m_keyboard)
{
    // The pointer starts away from where the window will be, so no hover shows in it.
    m_pointer.move_to(0, 0);
    m_process = std::make_unique<testing_support::AppProcess>(
        binary, std::vector<std::string> {}, testing_support::desktop_environment(m_session.path()));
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
    const bool matched = testing_support::wait_until(
        [&] {
            frame = frame_on_screen();
            report = mismatches(frame);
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
    const RgbImage& normal = program_picture("minimise_normal.bmp");
    const RgbImage& hover = program_picture("minimise_hover.bmp");
    auto shows = [&](const RgbImage& picture) {
        return window_area(minimise_x, minimise_y, picture.width(), picture.height()) == picture;
    };
    m_pointer.move_to(m_window.x + minimise_x + normal.width() / 2, m_window.y + minimise_y + normal.height() / 2);
    const bool hovered = testing_support::wait_until([&] { return shows(hover); }, paint_wait);
    m_pointer.move_to(0, 0);
    const bool back = testing_support::wait_until([&] { return shows(normal); }, paint_wait);
    if (!hovered || !back)
        throw std::runtime_error("the program did not show the minimise button's pictures for the pointer");
}

}
