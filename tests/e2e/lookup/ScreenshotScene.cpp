// The README's pictures of the three sections and of a looked-up QQ Show (scripts/screenshots),
// with every page served locally.
#include "tests/e2e/lookup/Pictures.h"
#include "tests/e2e/lookup/ServedPages.h"
#include "tests/support/ScreenshotScenes.h"

#include <gtest/gtest.h>

namespace lookup_e2e {
namespace {

using namespace testing_support;

TEST(Screenshot, SectionsAndALookedUpQqShow)
{
    // The two figures have different colours, so the frame can be told apart before and after the
    // query.
    const std::string start_figure = screenshot_figure_jpeg({ 90, 160, 220 });
    const std::string shown_figure = screenshot_figure_jpeg({ 232, 76, 110 });
    // Starts from empty sites rather than standard_sites, so the portal serves the screenshot
    // banner; the trading and home servers still start, with no routes.
    Sites sites;
    sites.qqshow[start_target] = { "image/jpeg", start_figure };
    sites.qqshow[shown_target] = { "image/jpeg", shown_figure };
    sites.portal["/"] = html(screenshot_banner_page());
    ServedProgram program(sites);
    ProgramWindow& window = program.window();

    // The banner counts as loaded once its pixel at (352, 196) has banner_ground's colour, and
    // only then is the first picture saved.
    ASSERT_TRUE(wait_until([&] { return window.grab(places::banner).at(352, 196) == banner_ground; }, long_wait))
        << "the banner did not show";
    save_window_screenshot(window, "composer.png");

    program.select_section(1);
    // The start figure was loaded while the section was hidden, so it shows here without a query.
    ASSERT_TRUE(program.shows(places::lookup_frame, decode_picture(start_figure), jpeg_tolerance));
    save_window_screenshot(window, "lookup.png");

    program.query(shown_number, shown_target);
    ASSERT_TRUE(program.shows(places::lookup_frame, decode_picture(shown_figure), jpeg_tolerance));
    save_window_screenshot(window, "lookup-picture.png");

    program.select_section(2);
    save_window_screenshot(window, "materials.png");
}

}
}
