// The lookup view end to end: what it loads at start, and what its frame shows of a
// QQ Show picture served the way the QQ Show service serves it.

#include <gtest/gtest.h>

#include "tests/e2e/lookup/Pictures.h"
#include "tests/e2e/lookup/ServedPages.h"

namespace lookup_e2e {
namespace {

using Targets = std::vector<std::string>;

TEST(LookupView, BothViewsLoadTheirStartAddressesOnceWhileTheComposerShows)
{
    ServedProgram program(standard_sites());
    ASSERT_TRUE(program.qqshow().wait_for_request(start_target, long_wait));
    ASSERT_TRUE(program.portal().wait_for_request(banner_target, long_wait));

    // Loaded although hidden: showing the page reveals the picture without a new request.
    program.select_section(1);
    EXPECT_TRUE(program.shows(places::lookup_frame, decode_picture(start_picture()), jpeg_tolerance));
    EXPECT_EQ(program.qqshow().requests(), Targets { start_target });
    EXPECT_EQ(program.portal().requests(), Targets { banner_target });
    EXPECT_EQ(program.trading().requests(), Targets {});
    EXPECT_EQ(program.home().requests(), Targets {});
}

TEST(LookupView, AServedPictureFillsTheFrameExactlyWithNoBandOrScrollBar)
{
    ServedProgram program(standard_sites());
    program.select_section(1);
    ASSERT_NO_FATAL_FAILURE(program.query(shown_number, shown_target));
    EXPECT_TRUE(program.shows(places::lookup_frame, decode_picture(shown_picture()), jpeg_tolerance));
}

TEST(LookupView, TheBoxStartsWithTheBuildsNumber)
{
    ServedProgram program(standard_sites());
    program.select_section(1);
    program.click_query();
    EXPECT_TRUE(program.qqshow().wait_for_request("/" + first_number + "/8012/", long_wait))
        << "the requests: " << testing::PrintToString(program.qqshow().requests());
}

}
}
