// The README's picture of the composer at work (scripts/screenshots): a photo loaded through
// the open dialog and four badges hidden, with the banner served locally.
#include "tests/e2e/composer/ComposerApp.h"
#include "tests/support/Files.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/ScreenshotScenes.h"

#include <gtest/gtest.h>

namespace composer_e2e {
namespace {

using namespace testing_support;

TEST(Screenshot, ComposerWithAPhotoAndFourBadgesHidden)
{
    const LocalHttpServer portal(MORVANTA_LOCAL_PORTAL_PORT,
                                 { { "/", { "text/html; charset=utf-8", screenshot_banner_page() } } });
    const LocalHttpServer qqshow(MORVANTA_LOCAL_QQSHOW_PORT, {});
    ComposerApp app(MORVANTA_LOCAL_BINARY);
    const TempDir files;
    write_file(files.path() / "dusk.jpg", screenshot_photo_jpeg());
    app.load_photo(files.path() / "dusk.jpg");

    BadgeSet shown = all_badges();
    for (int badge : { 5, 6, 9, 10 }) {
        app.click_toggle(badge);
        shown.reset(static_cast<std::size_t>(badge));
    }
    ASSERT_EQ("", app.wait_frame(FrameExpectation().with_badges(shown)));
    ASSERT_TRUE(wait_until([&] { return app.window().grab(places::banner).at(352, 196) == banner_ground; },
                           state_timeout))
        << "the banner did not show";
    save_window_screenshot(app.window(), "composer-photo.png");
}

}
}
