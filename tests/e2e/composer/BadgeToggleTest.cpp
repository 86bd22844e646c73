// The eleven toggles, pressed through the X server, over a photo whose pixels all differ so
// that the frame on screen is known exactly after every press.

#include "tests/e2e/composer/ComposerTest.h"

namespace composer_e2e {
namespace {

class BadgeToggles : public ComposerTest {
protected:
    void SetUp() override
    {
        photo = load_gradient_photo();
        ASSERT_EQ("", app.wait_frame(photo.with_badges(all_badges())));
    }

    FrameExpectation photo;
};

// Hiding them one after another shows that each toggle hides its own badge and no other,
// and ends with the photo alone; showing them again brings each back at its place.
TEST_F(BadgeToggles, EachHidesAndShowsItsOwnBadgeOnly)
{
    BadgeSet shown = all_badges();
    for (int i = 0; i < badge_count; ++i) {
        app.click_toggle(i);
        shown.reset(i);
        ASSERT_EQ("", app.wait_frame(photo.with_badges(shown))) << "after hiding with " << badge_toggles[i].toggle;
    }
    ASSERT_EQ("", app.wait_frame(photo)) << "every badge hidden leaves the photo alone";
    for (int i = badge_count - 1; i >= 0; --i) {
        app.click_toggle(i);
        shown.set(i);
        ASSERT_EQ("", app.wait_frame(photo.with_badges(shown))) << "after showing with " << badge_toggles[i].toggle;
    }
}

// Switching sections hides the page, not the badges: they come back as they were left.
TEST_F(BadgeToggles, KeepTheirStateWhileAnotherSectionShows)
{
    BadgeSet shown = all_badges();
    for (int i : { 0, 4, 7 }) {
        app.click_toggle(i);
        shown.reset(i);
    }
    ASSERT_EQ("", app.wait_frame(photo.with_badges(shown)));

    ASSERT_TRUE(app.window().select_section(1));
    ASSERT_TRUE(testing_support::wait_until([&] { return !photo.mismatches(app.frame_on_screen()).empty(); },
                                            testing_support::Milliseconds(10'000)))
        << "the lookup page did not replace the composer";
    ASSERT_TRUE(app.window().select_section(0));
    EXPECT_EQ("", app.wait_frame(photo.with_badges(shown)));
}

}
}
