// What the static parts of the pages show: the sample portrait squeezed into the materials
// page's three boxes, and the lookup page's history grid, which nothing ever fills.

#include <gtest/gtest.h>

#include "tests/e2e/main_window/WindowLook.h"
#include "tests/support/Gestures.h"
#include "tests/support/LayoutPictures.h"
#include "tests/support/Keyboard.h"

using namespace testing_support;
using namespace main_window;

namespace {

constexpr Rgb white { 255, 255, 255 };

class PageContent : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(program.wait_for_window()) << program.process().stderr_text();
        ASSERT_EQ(wait_for_look(program, SectionLook::selected(0)), SectionLook::selected(0));
    }

    XDisplay display;
    ProgramWindow program { display };
};

// The middle part of the portrait at its own size, as a box would show it had it cut the
// picture instead of scaling it.
ScreenImage cut_out(const ScreenImage& picture, int width, int height)
{
    std::vector<Rgb> pixels;
    const int left = (picture.width() - width) / 2;
    const int top = (picture.height() - height) / 2;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.push_back(picture.at(left + x, top + y));
    return ScreenImage(width, height, std::move(pixels));
}

}

TEST_F(PageContent, MaterialsShowTheSamplePortraitSqueezedIntoEachBox)
{
    ASSERT_TRUE(select_and_wait_for_look(program, 2));
    ASSERT_TRUE(program.wait_handled());
    const ScreenImage window = program.grab();
    const ScreenImage& portrait = layout_picture("portrait.jpg");
    ASSERT_EQ(portrait.width(), 140);
    ASSERT_EQ(portrait.height(), 226);

    for (const Area& box : places::samples) {
        SCOPED_TRACE("box at (" + std::to_string(box.x) + ", " + std::to_string(box.y) + ")");
        const double squeezed = mean_difference(window, box, scaled(portrait, box.width, box.height));
        const double cut = mean_difference(window, box, cut_out(portrait, box.width, box.height));
        // Smoothing differs a little from one scaler to another; a cut-out or a box drawn
        // elsewhere is far off.
        EXPECT_LT(squeezed, 6.0);
        EXPECT_GT(cut, 3 * squeezed);

        // The picture fills its box exactly: the page's face shows right around it.
        const Rgb face = window.at(box.x - 1, box.y - 1);
        for (int x = box.x - 1; x <= box.x + box.width; ++x) {
            EXPECT_EQ(window.at(x, box.y - 1), face) << "above, x = " << x;
            EXPECT_EQ(window.at(x, box.y + box.height), face) << "below, x = " << x;
        }
        for (int y = box.y; y < box.y + box.height; ++y) {
            EXPECT_EQ(window.at(box.x - 1, y), face) << "left, y = " << y;
            EXPECT_EQ(window.at(box.x + box.width, y), face) << "right, y = " << y;
        }
    }
}

TEST_F(PageContent, HistoryGridStaysEmptyWhateverTheLookupPageDoes)
{
    ASSERT_TRUE(select_and_wait_for_look(program, 1));

    // Use the page: type another number, query it twice, come back from another section.
    Keyboard keyboard { display };
    program.click(places::edit_box.at(places::edit_box.width - 8, 10));
    keyboard.type_text("123");
    for (int i = 0; i < 2; ++i)
        program.click(places::query_button);
    ASSERT_TRUE(select_and_wait_for_look(program, 0));
    ASSERT_TRUE(select_and_wait_for_look(program, 1));
    ASSERT_TRUE(program.wait_handled());
    const ScreenImage window = program.grab();

    for (const Area& cell : places::history_cells) {
        SCOPED_TRACE("cell at (" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ")");
        // A thin frame in one colour, not white, and nothing but white inside it.
        const Rgb frame = window.at(cell.x, cell.y);
        EXPECT_NE(frame, white);
        int wrong_frame = 0;
        int not_white = 0;
        for (int y = cell.y; y < cell.y + cell.height; ++y) {
            for (int x = cell.x; x < cell.x + cell.width; ++x) {
                const bool on_frame = x == cell.x || y == cell.y || x == cell.x + cell.width - 1
                    || y == cell.y + cell.height - 1;
                if (on_frame && window.at(x, y) != frame)
                    ++wrong_frame;
                if (!on_frame && window.at(x, y) != white)
                    ++not_white;
            }
        }
        EXPECT_EQ(wrong_frame, 0);
        EXPECT_EQ(not_white, 0);
        // The group box's white shows right outside the frame.
        EXPECT_EQ(window.at(cell.x - 1, cell.y + 25), white);
        EXPECT_EQ(window.at(cell.x + cell.width, cell.y + 25), white);
    }
}
