// On a desktop scaled by 2 the window covers twice the pixels each way, 744 × 1100, and its
// corners are cut to the same rounded shape at twice the size.

#include <gtest/gtest.h>

#include "tests/e2e/main_window/Backdrop.h"
#include "tests/e2e/main_window/WindowLook.h"
#include "tests/support/ProgramWindow.h"

#include <X11/Xlib.h>

using namespace testing_support;
using namespace main_window;

TEST(HiDpi, TheWindowIsTwiceAsLargeWithItsCornersCutToScale)
{
    constexpr int scale = 2;
    XDisplay display;
    Backdrop backdrop;
    ProgramWindow program(display, { { "GDK_SCALE", std::to_string(scale) } });
    ASSERT_TRUE(program.wait_for_window()) << program.process().stderr_text();
    backdrop.lower();
    const auto size = program.geometry();
    ASSERT_TRUE(size);
    ASSERT_EQ(size->width, places::width * scale);
    ASSERT_EQ(size->height, places::height * scale);

    // Each window pixel is a 2 × 2 block on the screen: a block is cut exactly where the
    // unscaled window's pixel is. The window is taller than the screen, so its top corners are
    // read with its top edge on the screen's, its bottom corners with its bottom edge on the
    // screen's.
    const int square = corner_size * scale;
    const int screen_height = DisplayHeight(display.get(), DefaultScreen(display.get()));
    for (const int top : { 0, screen_height - size->height }) {
        SCOPED_TRACE("window top at " + std::to_string(top));
        XMoveWindow(display.get(), program.window(), 40, top);
        XSync(display.get(), False);
        const int first_row = top == 0 ? 0 : size->height - square;
        auto faults = [&] {
            const ScreenImage screen = grab(display, 40, top + first_row, size->width, square);
            std::vector<std::string> wrong;
            for (int y = 0; y < square; ++y) {
                for (int x = 0; x < size->width; ++x) {
                    if (x >= square && x < size->width - square)
                        continue;
                    const bool cut = corner_cuts(x / scale, (first_row + y) / scale);
                    if ((screen.at(x, y) == Backdrop::colour) != cut)
                        wrong.push_back("(" + std::to_string(x) + ", " + std::to_string(first_row + y) + ") "
                                        + (cut ? "shows the window" : "is cut"));
                }
            }
            return wrong;
        };
        std::vector<std::string> wrong;
        wait_until(
            [&] {
                wrong = faults();
                return wrong.empty();
            },
            state_timeout, Milliseconds(50));
        EXPECT_TRUE(wrong.empty()) << wrong.size() << " corner pixels wrong, the first " << wrong.front();
    }
}
