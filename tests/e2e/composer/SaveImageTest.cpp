// Saving the frame through the GTK save dialog: the file is the frame as shown, as a 24-bit
// BMP checked byte by byte, whatever name it is given.

#include "tests/e2e/composer/ComposerTest.h"

#include <sys/stat.h>

namespace composer_e2e {
namespace {

using SaveImage = ComposerTest;

// Header, bottom-up rows, hidden badges absent, shown ones at their places with the photo
// showing through their grey pixels: with every pixel of the photo different, the whole
// file is known.
TEST_F(SaveImage, IsTheFrameAsShownByteForByte)
{
    const FrameExpectation photo = load_gradient_photo();
    BadgeSet shown = all_badges();
    for (int i : { 1, 5, 9 }) {
        app.click_toggle(i);
        shown.reset(i);
    }
    const FrameExpectation expected = photo.with_badges(shown);
    ASSERT_EQ("", app.wait_frame(expected));

    app.save_frame(file("card.bmp"));

    EXPECT_EQ("", wait_file_bytes(file("card.bmp"), frame_bmp_file(*expected.exact_image())));
    EXPECT_EQ(folder_names(), (std::vector<std::string> { "card.bmp", "photo.bmp" }));
}

// With every badge hidden the file holds the photo alone, stretched over the frame.
TEST_F(SaveImage, WithEveryBadgeHiddenIsThePhotoAlone)
{
    const BlockPhoto photo = colour_blocks(97, 61, 4, 3);
    write_bmp24(file("blocks.bmp"), photo.image());
    app.load_photo(file("blocks.bmp"));
    for (int i = 0; i < badge_count; ++i)
        app.click_toggle(i);
    const FrameExpectation expected = FrameExpectation::stretched(photo, 3);
    ASSERT_EQ("", app.wait_frame(expected));

    app.save_frame(file("alone.bmp"));

    const auto saved = saved_frame(file("alone.bmp"));
    ASSERT_TRUE(saved);
    EXPECT_EQ("", expected.mismatches(*saved));
    EXPECT_EQ("", app.wait_frame(*saved)) << "the file is not what the screen shows";
}

// No extension is added and none is checked: every name receives the same BMP data.
TEST_F(SaveImage, GoesUnderExactlyTheNameTyped)
{
    const FrameExpectation expected = load_gradient_photo().with_badges(all_badges());
    ASSERT_EQ("", app.wait_frame(expected));
    const std::string bmp = frame_bmp_file(*expected.exact_image());

    std::vector<std::string> names { "photo.bmp" };
    for (const char* name : { "card", "card.jpg", "名片.BMP", "two dots..bmp" }) {
        SCOPED_TRACE(name);
        app.save_frame(file(name));
        EXPECT_EQ("", wait_file_bytes(file(name), bmp));
        names.push_back(name);
        std::sort(names.begin(), names.end());
        EXPECT_EQ(folder_names(), names);
    }
}

// The dialog asks before it replaces a file: "no" goes back to the dialog and keeps the
// file; "Replace" swaps in the new file whole, keeping the old one's permissions.
TEST_F(SaveImage, ReplacesAFileOnlyWhenConfirmed)
{
    const FrameExpectation expected = load_gradient_photo().with_badges(all_badges());
    ASSERT_EQ("", app.wait_frame(expected));
    const std::string old_bytes = "an older card";
    testing_support::write_file(file("card.bmp"), old_bytes);
    ASSERT_EQ(0, ::chmod(file("card.bmp").c_str(), 0640));

    app.save_frame(file("card.bmp"), ReplacePrompt::Decline);
    ASSERT_TRUE(app.window().wait_handled());
    EXPECT_EQ(testing_support::read_file(file("card.bmp")), old_bytes);

    app.save_frame(file("card.bmp"), ReplacePrompt::Replace);
    EXPECT_EQ("", wait_file_bytes(file("card.bmp"), frame_bmp_file(*expected.exact_image())));
    struct stat info {};
    ASSERT_EQ(0, ::stat(file("card.bmp").c_str(), &info));
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(folder_names(), (std::vector<std::string> { "card.bmp", "photo.bmp" }));
}

}
}
