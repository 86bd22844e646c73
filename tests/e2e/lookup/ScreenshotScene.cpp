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
    const std::string start_figure = screenshot_figure_jpeg({ 90, 160, 220 });
    const std::string shown_figure = screenshot_figure_jpeg({ 232, 76, 110 });
    Sites sites;
    sites.qqshow[start_target] = { "image/jpeg", start_figure };
    sites.qqshow[shown_target] = { "image/jpeg", shown_figure };
    sites.portal["/"] = html(screenshot_banner_page());
    ServedProgram program(sites);

    // Every picture is taken with the pointer off the window, so no button shows its hover look.
    auto take = [&program](const std::string& name) {
        program.pointer().move_to(0, 0);
        settle(Milliseconds(300));
        save_window_screenshot(program.display(), *program.display().geometry(program.window()), name);
    };
    ASSERT_TRUE(wait_until([&] { return program.grab({ 360, 500, 1, 1 }).at(0, 0) == banner_ground; },
                           long_wait))
        << "the banner did not show";
    take("composer.png");

    program.select_section(1);
    ASSERT_TRUE(program.shows(lookup_frame, decode_picture(start_figure), jpeg_tolerance));
    take("lookup.png");

    program.query(shown_number, shown_target);
    ASSERT_TRUE(program.shows(lookup_frame, decode_picture(shown_figure), jpeg_tolerance));
    take("lookup-picture.png");

    program.select_section(2);
    take("materials.png");
}

}
}
