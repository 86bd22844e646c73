/*
 * Builds the program's web addresses as plain http strings from the hosts fixed at build time.
 * Lookup addresses put text into a fixed path pattern. Site pages end with the referral query, and
 * the forum sits under the portal host.
 */
#include "config/Addresses.h"

#include "config/BuildConfig.h"

namespace config::addresses {

namespace {

// Every page of the maker's sites carries the referral tag, a bare query.
constexpr const char* referral = "?pobel";

std::string http(const char* host, const std::string& path)
{
    return std::string("http://") + host + path;
}

}

std::string lookup_start()
{
    // The start page uses the build's own lookup number, in the same path pattern as lookup.
    return http(config::qqshow_host, std::string("/") + config::lookup_qq + "/8012/8012.jpg");
}

std::string lookup(const std::string& text)
{
    return http(config::qqshow_host, "/" + text + "/8012/");
}

std::string banner()
{
    return site(Site::Portal);
}

std::string site(Site site)
{
    switch (site) {
    case Site::Portal:
        return http(config::portal_host, std::string("/") + referral);
    case Site::Trading:
        return http(config::trading_host, std::string("/") + referral);
    case Site::Home:
        return http(config::home_host, std::string("/") + referral);
    case Site::Forum:
        // The forum has no host of its own; it lives under the portal's host.
        return http(config::portal_host, std::string("/bbs/") + referral);
    }
    // Reached only for a value outside the four enumerators; it gives an empty string.
    return {};
}

}
