// The one file dialog of the window remembers the last path chosen, for loading and saving
// alike, and a cancelled dialog changes nothing.

#include "tests/e2e/composer/ComposerTest.h"

namespace composer_e2e {
namespace {

using DialogMemory = ComposerTest;

// After a photo is loaded, the save dialog opens on that photo's own path: accepting it,
// and confirming the replace prompt, writes the BMP over the photo under its own name.
TEST_F(DialogMemory, TheSaveDialogOffersTheLoadedPhoto)
{
    const BlockPhoto photo = colour_blocks(160, 256, 2, 2);
    write_jpeg(file("photo.jpg"), photo);
    app.load_photo(file("photo.jpg"));
    ASSERT_EQ("", app.wait_frame(FrameExpectation::stretched(photo, 8).with_badges(all_badges())));
    const RgbImage shown = app.frame_on_screen();

    app.window().click(places::composer_save);
    app.dialogs().accept_save(ReplacePrompt::Replace);

    const auto saved = saved_frame(file("photo.jpg"));
    ASSERT_TRUE(saved);
    EXPECT_EQ("", pixel_difference(*saved, shown));
    EXPECT_EQ(folder_names(), std::vector<std::string> { "photo.jpg" });
}

// The open dialog opens on the photo chosen last: Enter loads it again, as it is now.
TEST_F(DialogMemory, TheOpenDialogOffersTheLastPhoto)
{
    load_gradient_photo("photo.bmp");
    ASSERT_EQ("", app.wait_frame(FrameExpectation::exactly(gradient_photo()).with_badges(all_badges())));

    const BlockPhoto changed = colour_blocks(50, 80, 2, 3);
    write_bmp24(file("photo.bmp"), changed.image());
    app.window().click(places::composer_upload);
    app.dialogs().accept_open();
    EXPECT_EQ("", app.wait_frame(FrameExpectation::stretched(changed, 3).with_badges(all_badges())));
}

// Escape in either dialog leaves the frame, the folder and the remembered path as they were,
// and says nothing.
TEST_F(DialogMemory, CancellingChangesNothing)
{
    const FrameExpectation shown = load_gradient_photo("photo.bmp").with_badges(all_badges());
    ASSERT_EQ("", app.wait_frame(shown));
    testing_support::write_file(file("other.bmp"), "not a photo");

    app.window().click(places::composer_upload);
    app.dialogs().cancel_open();
    app.window().click(places::composer_save);
    app.dialogs().cancel_save();
    ASSERT_TRUE(app.window().wait_handled());
    EXPECT_FALSE(app.dialogs().save_failure_showing());
    EXPECT_EQ("", shown.mismatches(app.frame_on_screen()));
    EXPECT_EQ(folder_names(), (std::vector<std::string> { "other.bmp", "photo.bmp" }));

    // The path still remembered is the photo's: the save dialog offers it.
    app.window().click(places::composer_save);
    app.dialogs().accept_save(ReplacePrompt::Replace);
    EXPECT_EQ("", wait_file_bytes(file("photo.bmp"), frame_bmp_file(*shown.exact_image())));
}

}
}
