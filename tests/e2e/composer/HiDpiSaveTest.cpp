// On a desktop scaled by 2 the card is still the frame's 140 × 226 pixels, not the 280 × 452
// that the screen shows: the save button, reached from the keyboard, writes the same
// 94,974-byte BMP with the badges at their places.

#include "tests/e2e/composer/ComposerTest.h"
#include "tests/support/ProgramWindow.h"

namespace composer_e2e {
namespace {

using namespace testing_support;

TEST(HiDpiSave, WritesTheFrameAtItsOwnSizeUnderAScaleOfTwo)
{
    TempDir files;
    XDisplay display;
    Keyboard keyboard { display };
    FileDialogs dialogs { display, keyboard };
    ProgramWindow program(display, { { "GDK_SCALE", "2" } });
    ASSERT_TRUE(program.wait_for_window()) << program.process().stderr_text();
    const auto geometry = program.geometry();
    ASSERT_TRUE(geometry);
    ASSERT_EQ(geometry->width, 744);
    ASSERT_EQ(geometry->height, 1100);

    // The keys go where the pointer is: over the bare title band. Minimise, close, the three
    // plates, the eleven toggles and upload come before the save button.
    program.pointer().move_to(geometry->x + 2 * places::resting_point.x, geometry->y + 2 * places::resting_point.y);
    for (int i = 0; i < 18; ++i)
        keyboard.key(XK_Tab);
    keyboard.key(XK_space);
    const auto card = files.path() / "card.bmp";
    dialogs.save_file(card);

    std::string problem = "the file was not written";
    std::optional<RgbImage> saved;
    wait_until(
        [&] {
            saved = read_frame_bmp(read_file(card), problem);
            return saved.has_value();
        },
        Milliseconds(10'000), Milliseconds(50));
    ASSERT_TRUE(saved) << problem;
    EXPECT_EQ(std::filesystem::file_size(card), frame_bmp_size);
    EXPECT_EQ("", FrameExpectation().with_badges(all_badges()).mismatches(*saved));
    EXPECT_TRUE(program.process().running()) << program.process().stderr_text();
}

}
}
