// The window as it first appears: at its size, centred on the screen, already rounded, with
// the composer selected from the very first frame drawn.

#include <gtest/gtest.h>

#include <sstream>

#include "tests/e2e/main_window/Backdrop.h"
#include "tests/e2e/main_window/PrivateXServer.h"
#include "tests/e2e/main_window/WindowLook.h"

using namespace testing_support;
using namespace main_window;

namespace {

constexpr Rgb skin_outline { 123, 158, 189 };

std::string joined(const std::vector<std::string>& lines, std::size_t at_most = 12)
{
    std::string text;
    for (std::size_t i = 0; i < lines.size() && i < at_most; ++i)
        text += lines[i] + "\n";
    if (lines.size() > at_most)
        text += "… and " + std::to_string(lines.size() - at_most) + " more\n";
    return text;
}

}

TEST(Startup, EveryFrameFromTheFirstIsRoundedAndShowsTheComposerSelected)
{
    XDisplay display;
    Backdrop backdrop;
    ProgramWindow program(display);
    ASSERT_TRUE(program.wait_for_window()) << "no window; stderr:\n" << program.process().stderr_text();

    // Read the screen as fast as it can be read from the moment the window is mapped, until it
    // shows the composer selected. The user sees each of these frames.
    const SectionLook composer = SectionLook::selected(0);
    int frames = 0;
    std::vector<std::string> faults;
    SectionLook look;
    bool settled = wait_until(
        [&] {
            const ScreenImage around = program.grab_around();
            ++frames;
            for (const std::string& fault : outline_faults(around, Backdrop::colour, Outline::Cut))
                faults.push_back("frame " + std::to_string(frames) + ": " + fault);
            const ScreenImage window = program.grab();
            look = read_section_look(window);
            if (!look.drawn())
                return false;
            // A page is drawn with the header, so a drawn frame shows the composer's page or,
            // while its own controls are still being drawn, none; never another section.
            SectionLook without_page = look;
            without_page.page = composer.page;
            if (without_page != composer || (look.page && look.page != composer.page)) {
                std::ostringstream line;
                line << "frame " << frames << " shows " << look;
                faults.push_back(line.str());
                return true;
            }
            // The skin is on from the start: once the composer's group box is drawn, its frame
            // is the flat steel-blue line.
            const Rgb frame = window.at(places::composer_group.x, places::composer_group.y + 60);
            if (look.page && frame != skin_outline) {
                std::ostringstream line;
                line << "frame " << frames << " draws the group frame in " << frame;
                faults.push_back(line.str());
                return true;
            }
            return look == composer;
        },
        start_timeout, Milliseconds(1));

    EXPECT_TRUE(settled && look == composer) << "last look: " << look;
    EXPECT_TRUE(faults.empty()) << joined(faults);

    // Once drawn, the corners are cut exactly and the rest of the edge is the window's own.
    const auto outline = outline_faults(program.grab_around(), Backdrop::colour);
    EXPECT_TRUE(outline.empty()) << joined(outline);
}

struct ScreenCase {
    int width;
    int height;
    int left; // (width − 372) / 2, truncated
    int top;  // (height − 550) / 2, truncated
};

void PrintTo(const ScreenCase& screen, std::ostream* out)
{
    *out << screen.width << " × " << screen.height << " screen";
}

class StartupOnScreen : public ::testing::TestWithParam<ScreenCase> { };

TEST_P(StartupOnScreen, WindowIsCentredAtItsSize)
{
    const ScreenCase screen = GetParam();
    PrivateXServer server(screen.width, screen.height);
    DisplayVariable on_server(server.name());
    XDisplay display;
    ProgramWindow program(display, { { "DISPLAY", server.name() } });
    ASSERT_TRUE(program.wait_for_window()) << "no window; stderr:\n" << program.process().stderr_text();

    const auto geometry = program.geometry();
    ASSERT_TRUE(geometry);
    EXPECT_EQ(*geometry, (WindowGeometry { screen.left, screen.top, 372, 550 }))
        << "at (" << geometry->x << ", " << geometry->y << "), " << geometry->width << " × " << geometry->height;
}

// Odd differences truncate: 629 / 2 is 314, 227 / 2 is 113.
INSTANTIATE_TEST_SUITE_P(Screens, StartupOnScreen,
                         ::testing::Values(ScreenCase { 1280, 1024, 454, 237 }, ScreenCase { 1001, 777, 314, 113 },
                                           ScreenCase { 640, 561, 134, 5 }),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });
