// The four link labels of the bottom band, pressed through the X server, seen from the
// default browser they open their addresses in.

#include <gtest/gtest.h>

#include "tests/e2e/lookup/ServedPages.h"

#include <algorithm>

namespace lookup_e2e {
namespace {

using Addresses = std::vector<std::string>;
using testing_support::Point;

// The browser is started anew for each address, so of two opened close together either may
// be written down first: compare what was opened how often.
Addresses sorted(Addresses addresses)
{
    std::sort(addresses.begin(), addresses.end());
    return addresses;
}

const Link links[] { portal_link(), trading_link(), home_link(), forum_link() };

// A point on the label's text, `shift` pixels along it.
Point on_text(ServedProgram& program, const Area& label, int shift = 0)
{
    return program.window().on_screen({ label.x + 12 + shift, label.centre().y });
}

// The press itself opens the page, while the button is still down; the labels are there in
// every section.
TEST(LinkLabels, EachPressOpensItsAddressOnceBeforeTheRelease)
{
    ServedProgram program(standard_sites());
    Addresses expected;
    int section = 0;
    for (const Link& link : links) {
        SCOPED_TRACE(link.name);
        ASSERT_NO_FATAL_FAILURE(program.select_section(section++ % 3));
        Point point = on_text(program, link.label);
        program.window().pointer().move_to(point.x, point.y);
        program.window().pointer().press();
        expected.push_back(link.address);
        EXPECT_TRUE(program.browser().wait_opened(expected.size(), long_wait));
        program.window().pointer().release();
        EXPECT_EQ(program.browser().opened(), expected);
    }
    // The browser opens them: the program itself fetches none of them.
    ASSERT_TRUE(program.portal().wait_for_request(banner_target, long_wait));
    EXPECT_EQ(program.trading().requests(), Addresses {});
    EXPECT_EQ(program.home().requests(), Addresses {});
    EXPECT_EQ(program.portal().requests(), Addresses { banner_target });
}

// A double-click is one press and a double-click, which opens nothing; two presses apart are
// two presses; a press is not taken back by moving off before the release. Each check ends
// with a press on another label at another place, so that it is no double-click itself.
TEST(LinkLabels, ADoubleClickOpensOnceAndTwoSeparatePressesTwice)
{
    ServedProgram program(standard_sites());
    const Link& portal = portal_link();
    const Link& trading = trading_link();
    const Link& home = home_link();
    const Link& forum = forum_link();

    Point point = on_text(program, portal.label);
    program.window().pointer().double_click(point.x, point.y);
    ASSERT_NO_FATAL_FAILURE(program.open_with_label(forum.label, forum.address));
    EXPECT_EQ(sorted(program.browser().opened()), sorted({ portal.address, forum.address }));

    // Far enough apart not to make a double-click.
    for (int shift : { 0, 30 }) {
        point = on_text(program, home.label, shift);
        program.window().pointer().click(point.x, point.y);
    }
    ASSERT_TRUE(program.browser().wait_opened(4, long_wait));

    point = on_text(program, trading.label);
    program.window().pointer().move_to(point.x, point.y);
    program.window().pointer().press();
    Point away = program.window().on_screen(places::banner.centre());
    program.window().pointer().move_to(away.x, away.y);
    program.window().pointer().release();
    ASSERT_NO_FATAL_FAILURE(program.open_with_label(portal.label, portal.address));

    EXPECT_EQ(sorted(program.browser().opened()), sorted({ portal.address, forum.address, home.address, home.address,
                                                           trading.address, portal.address }));
}

// A press on another control ends a double-click, as the window system counts them: the
// label pressed again at the same place right after is pressed anew.
TEST(LinkLabels, APressAfterAClickElsewhereOpensAgain)
{
    ServedProgram program(standard_sites());
    const Link& home = home_link();
    Point point = on_text(program, home.label);
    program.window().pointer().click(point.x, point.y);
    program.window().click(places::plates[0]);
    program.window().pointer().click(point.x, point.y);
    ASSERT_NO_FATAL_FAILURE(program.open_with_label(trading_link().label, trading_link().address));
    EXPECT_EQ(sorted(program.browser().opened()), sorted({ home.address, home.address, trading_link().address }));
}

// Other buttons, the wheel and the pointer passing over them open nothing; a left press
// afterwards shows that all of it has been handled.
TEST(LinkLabels, OtherButtonsTheWheelAndHoveringOpenNothing)
{
    ServedProgram program(standard_sites());
    for (const Link& link : links) {
        Point point = on_text(program, link.label);
        for (unsigned int button : { 3u, 2u, 4u, 5u })
            program.window().pointer().click(point.x, point.y, button);
        program.window().pointer().move_to(point.x + 20, point.y);
    }
    ASSERT_NO_FATAL_FAILURE(program.open_with_label(links[1].label, links[1].address));
    EXPECT_EQ(program.browser().opened(), Addresses { links[1].address });
}

// With no program for web addresses on the desktop, a press reports nothing: no window of
// any kind appears, and the program goes on.
TEST(LinkLabels, WithNoBrowserAPressShowsNothing)
{
    ServedProgram program(standard_sites(), DefaultBrowser::None);
    const std::vector<std::string> windows = program.shown_windows();
    for (const Link& link : links)
        program.window().click(link.label);
    ASSERT_NO_FATAL_FAILURE(program.select_section(1));
    ASSERT_NO_FATAL_FAILURE(program.query(shown_number, shown_target));
    EXPECT_EQ(program.shown_windows(), windows);
    EXPECT_EQ(program.close_with_escape(), 0);
}

}
}
