// Queries typed into the number box and started with the query button, seen from the
// QQ Show host: which requests arrive, and what the frame shows.

#include <gtest/gtest.h>

#include "tests/e2e/lookup/Pictures.h"
#include "tests/e2e/lookup/ServedPages.h"

namespace lookup_e2e {
namespace {

using Targets = std::vector<std::string>;
using testing_support::wait_until;

// The requests that reached the QQ Show host after the first `count`.
Targets requests_after(ServedProgram& program, std::size_t count)
{
    Targets all = program.qqshow().requests();
    return Targets(all.begin() + static_cast<std::ptrdiff_t>(std::min(count, all.size())), all.end());
}

struct TextCase {
    std::string text;
    // As the engine sends it: spaces and other bytes that a path cannot hold percent-encoded.
    std::string target;
};

// The text goes into the path as typed: not trimmed, not checked, and whatever it holds, the
// request goes to the QQ Show host and no other.
TEST(Query, AnyTextGoesIntoThePathAtTheQqShowHost)
{
    const std::string trading_host = "127.0.0.1:" + std::to_string(MORVANTA_LOCAL_TRADING_PORT);
    const TextCase cases[] {
        { " ", "/%20/8012/" },
        { "   ", "/%20%20%20/8012/" },
        { " 10001 ", "/%2010001%20/8012/" },
        { "abc", "/abc/8012/" },
        { "010001", "/010001/8012/" },
        { "12345678901234567890", "/12345678901234567890/8012/" },
        { "号码", "/%E5%8F%B7%E7%A0%81/8012/" },
        { "a?b", "/a?b/8012/" },
        { "#1", "/" },
        { "@" + trading_host, "/@" + trading_host + "/8012/" },
    };
    ServedProgram program(standard_sites());
    program.select_section(1);
    for (const TextCase& c : cases) {
        SCOPED_TRACE("text \"" + c.text + "\"");
        const std::size_t before = program.qqshow().requests().size();
        ASSERT_NO_FATAL_FAILURE(program.query(c.text, c.target));
        EXPECT_EQ(requests_after(program, before), Targets { c.target });
    }
    ASSERT_TRUE(program.portal().wait_for_request(banner_target, long_wait));
    EXPECT_EQ(program.portal().requests(), Targets { banner_target });
    EXPECT_EQ(program.trading().requests(), Targets {});
    EXPECT_EQ(program.home().requests(), Targets {});
}

// Only a click of the query button with text in the box navigates. Each action below is
// followed by a link label press, whose opening proves that the program has handled it;
// the next query then shows in the log whether anything else went out in between.
TEST(Query, AnEmptyBoxEnterOrTypingAloneStartNothing)
{
    ServedProgram program(standard_sites());
    program.select_section(1);
    ASSERT_NO_FATAL_FAILURE(program.query(shown_number, shown_target));
    ASSERT_TRUE(program.shows(places::lookup_frame, decode_picture(shown_picture()), jpeg_tolerance));
    const std::size_t before = program.qqshow().requests().size();

    program.type_number("");
    program.click_query();
    ASSERT_NO_FATAL_FAILURE(program.open_with_label(home_link().label, home_link().address));
    program.type_number("10002\n");
    ASSERT_NO_FATAL_FAILURE(program.open_with_label(trading_link().label, trading_link().address));
    program.type_number("10003");
    ASSERT_NO_FATAL_FAILURE(program.open_with_label(forum_link().label, forum_link().address));
    EXPECT_TRUE(program.shows(places::lookup_frame, decode_picture(shown_picture()), jpeg_tolerance));

    ASSERT_NO_FATAL_FAILURE(program.query("10004", "/10004/8012/"));
    EXPECT_EQ(requests_after(program, before), Targets { "/10004/8012/" });
}

TEST(Query, EachClickNavigatesAgainEvenToTheSameNumber)
{
    ServedProgram program(standard_sites());
    program.select_section(1);
    ASSERT_NO_FATAL_FAILURE(program.query(shown_number, shown_target));
    ASSERT_TRUE(program.shows(places::lookup_frame, decode_picture(shown_picture()), jpeg_tolerance));
    program.click_query();
    EXPECT_TRUE(wait_until([&] { return program.times_requested(shown_target) == 2; }, long_wait));
    EXPECT_TRUE(program.shows(places::lookup_frame, decode_picture(shown_picture()), jpeg_tolerance));
}

TEST(Query, AnotherSectionKeepsTheTypedTextAndTheViewsPage)
{
    ServedProgram program(standard_sites());
    program.select_section(1);
    ASSERT_NO_FATAL_FAILURE(program.query(shown_number, shown_target));
    ASSERT_TRUE(program.shows(places::lookup_frame, decode_picture(shown_picture()), jpeg_tolerance));
    program.type_number("10005");
    const std::size_t before = program.qqshow().requests().size();

    program.select_section(0);
    program.select_section(2);
    program.select_section(1);
    EXPECT_TRUE(program.shows(places::lookup_frame, decode_picture(shown_picture()), jpeg_tolerance));
    program.click_query();
    EXPECT_TRUE(program.qqshow().wait_for_request("/10005/8012/", long_wait));
    EXPECT_EQ(requests_after(program, before), Targets { "/10005/8012/" });
}

}
}
