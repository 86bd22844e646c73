// The banner: a 360 × 200 window onto the portal page as a 1500 × 3600 view lays it out.

#include <gtest/gtest.h>

#include "tests/e2e/lookup/ServedPages.h"

namespace lookup_e2e {
namespace {

using testing_support::Rgb;
using testing_support::ScreenImage;
using Targets = std::vector<std::string>;

constexpr Rgb outside { 30, 30, 30 };

struct Quarters {
    Rgb top_left;
    Rgb top_right;
    Rgb bottom_left;
    Rgb bottom_right;
};

std::string css(Rgb c)
{
    return "rgb(" + std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue) + ")";
}

// A page whose region from (264, 360) to (624, 560) is four coloured quarters on a dark page.
// The right quarters hang from the page's right edge and the bottom ones from its bottom edge,
// so they meet the left and top ones only when the page is laid out 1500 × 3600. The top left
// quarter links to `link`, if given.
std::string quartered_page(const Quarters& q, const std::string& link = {})
{
    auto quarter = [](const char* horizontal, const char* vertical, Rgb colour) {
        return std::string("<div style='position:absolute;") + horizontal + ";" + vertical
            + ";width:180px;height:100px;background:" + css(colour) + "'></div>";
    };
    std::string top_left = quarter("left:264px", "top:360px", q.top_left);
    if (!link.empty())
        top_left = "<a href='" + link + "'>" + top_left + "</a>";
    return "<!DOCTYPE html><html style='background:" + css(outside) + "'><title>banner</title><body style='margin:0'>"
        + top_left + quarter("right:876px", "top:360px", q.top_right)
        + quarter("left:264px", "bottom:3040px", q.bottom_left)
        + quarter("right:876px", "bottom:3040px", q.bottom_right) + "</body></html>";
}

ScreenImage quartered_banner(const Quarters& q)
{
    std::vector<Rgb> pixels;
    for (int y = 0; y < places::banner.height; ++y)
        for (int x = 0; x < places::banner.width; ++x)
            pixels.push_back(y < 100 ? (x < 180 ? q.top_left : q.top_right) : (x < 180 ? q.bottom_left : q.bottom_right));
    return ScreenImage(places::banner.width, places::banner.height, std::move(pixels));
}

const Quarters first { { 200, 40, 40 }, { 40, 200, 40 }, { 40, 40, 200 }, { 200, 200, 40 } };
const Quarters second { { 40, 200, 200 }, { 200, 40, 200 }, { 250, 250, 250 }, { 120, 60, 0 } };

Sites banner_sites()
{
    Sites sites = standard_sites();
    sites.portal["/"] = html(quartered_page(first, "/next.html"));
    sites.portal["/next.html"] = html(quartered_page(second));
    return sites;
}

TEST(Banner, ShowsItsRegionOfThePortalPageInEverySection)
{
    ServedProgram program(banner_sites());
    for (int section : { 0, 1, 2 }) {
        SCOPED_TRACE("section " + std::to_string(section));
        program.select_section(section);
        EXPECT_TRUE(program.shows(places::banner, quartered_banner(first), 0));
    }
    EXPECT_EQ(program.portal().requests(), Targets { banner_target });
}

// A link followed inside the banner loads there, and stays.
TEST(Banner, KeepsThePageThatALinkInsideItLoaded)
{
    ServedProgram program(banner_sites());
    ASSERT_TRUE(program.shows(places::banner, quartered_banner(first), 0));
    program.window().click({ places::banner.x, places::banner.y, 180, 100 });
    ASSERT_TRUE(program.portal().wait_for_request("/next.html", long_wait));
    EXPECT_TRUE(program.shows(places::banner, quartered_banner(second), 0));

    program.select_section(1);
    program.select_section(0);
    EXPECT_TRUE(program.shows(places::banner, quartered_banner(second), 0));
    EXPECT_EQ(program.portal().requests(), (Targets { banner_target, "/next.html" }));
}

}
}
