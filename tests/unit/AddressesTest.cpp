// The web addresses, built from the values that tests/CMakeLists.txt compiles into the unit
// tests: QQ Show host "show.example:8080", portal "portal.example", trading site
// "trade.example:81", home "home.example", start number 12345.

#include <gtest/gtest.h>

#include "config/Addresses.h"

namespace {

using config::addresses::Site;

TEST(Addresses, LookupViewStartsWithThePictureOfTheBuildsNumber)
{
    EXPECT_EQ(config::addresses::lookup_start(), "http://show.example:8080/12345/8012/8012.jpg");
}

struct LookupCase {
    const char* text;
    const char* address;
};

class LookupAddress : public testing::TestWithParam<LookupCase> { };

// Whatever the box holds goes into the path exactly as it stands: not trimmed, not
// checked for digits or length, not escaped.
TEST_P(LookupAddress, TakesTheTextIntoThePathUnchanged)
{
    EXPECT_EQ(config::addresses::lookup(GetParam().text), GetParam().address);
}

INSTANTIATE_TEST_SUITE_P(Texts, LookupAddress, testing::Values(
    LookupCase { "10001", "http://show.example:8080/10001/8012/" },
    LookupCase { "010001", "http://show.example:8080/010001/8012/" },
    LookupCase { "12345678901234567890", "http://show.example:8080/12345678901234567890/8012/" },
    LookupCase { " ", "http://show.example:8080/ /8012/" },
    LookupCase { " 10001 ", "http://show.example:8080/ 10001 /8012/" },
    LookupCase { "abc", "http://show.example:8080/abc/8012/" },
    LookupCase { "a/b?c#d%20", "http://show.example:8080/a/b?c#d%20/8012/" },
    LookupCase { "号码", "http://show.example:8080/号码/8012/" },
    LookupCase { "", "http://show.example:8080//8012/" }));

struct SiteCase {
    Site site;
    const char* address;
};

class SiteAddress : public testing::TestWithParam<SiteCase> { };

// Every page of the maker's sites carries the bare referral query "pobel".
TEST_P(SiteAddress, IsTheSitesPageWithTheReferralTag)
{
    EXPECT_EQ(config::addresses::site(GetParam().site), GetParam().address);
}

INSTANTIATE_TEST_SUITE_P(Sites, SiteAddress, testing::Values(
    SiteCase { Site::Portal, "http://portal.example/?pobel" },
    SiteCase { Site::Trading, "http://trade.example:81/?pobel" },
    SiteCase { Site::Home, "http://home.example/?pobel" },
    SiteCase { Site::Forum, "http://portal.example/bbs/?pobel" }));

TEST(Addresses, BannerShowsThePortalsHomePage)
{
    EXPECT_EQ(config::addresses::banner(), "http://portal.example/?pobel");
}

}
