// The lookup page's save button writes, like the composer's, a 94,974-byte BMP of the frame's
// rectangle of the window, which on that page shows the lookup page, not the composer.

#include "tests/e2e/composer/ComposerTest.h"

namespace composer_e2e {
namespace {

using LookupSave = ComposerTest;

TEST_F(LookupSave, WritesWhatTheFramesRectangleShowsThere)
{
    const FrameExpectation composer = load_gradient_photo().with_badges(all_badges());
    ASSERT_EQ("", app.wait_frame(composer));

    // The shared dialog was last an open dialog; this button still shows a save dialog.
    ASSERT_TRUE(app.window().select_section(1));
    // The lookup view loads on its own; let what it shows settle before it is captured.
    ASSERT_TRUE(testing_support::wait_until(
        [&, last = RgbImage()]() mutable {
            RgbImage now = app.frame_on_screen();
            const bool same = !composer.mismatches(now).empty() && now == last;
            last = std::move(now);
            return same;
        },
        testing_support::Milliseconds(30'000), testing_support::Milliseconds(500)))
        << "the lookup page did not show, or kept changing";
    app.window().click(places::lookup_save);
    app.dialogs().save_file(file("lookup.bmp"));

    const auto saved = saved_frame(file("lookup.bmp"));
    ASSERT_TRUE(saved);
    EXPECT_EQ("", app.wait_frame(*saved)) << "the file is not what the window shows in the frame's rectangle";
    EXPECT_NE("", composer.mismatches(*saved)) << "the file holds the composer's hidden frame";
    // The rectangle's left column is the black mat around the lookup view.
    for (int y = 0; y < frame_height; ++y)
        ASSERT_EQ(saved->at(0, y), (Rgb { 0, 0, 0 })) << "at (0, " << y << ")";
}

}
}
