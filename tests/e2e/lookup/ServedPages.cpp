/*
 * Supplies the served pictures, the link-label addresses and the standard routes that the lookup
 * tests share.
 */
#include "tests/e2e/lookup/ServedPages.h"

#include "tests/e2e/lookup/Pictures.h"

namespace lookup_e2e {

using testing_support::HttpRoute;

const std::string& start_picture()
{
    // Built on the first call and then reused; variant 1 makes it differ from shown_picture,
    // although both are 140 × 226.
    static const std::string bytes = ramp_picture_jpeg(140, 226, 1);
    return bytes;
}

const std::string& shown_picture()
{
    static const std::string bytes = ramp_picture_jpeg(140, 226, 0);
    return bytes;
}

namespace {

std::string address(int port, const std::string& path)
{
    return "http://127.0.0.1:" + std::to_string(port) + path;
}

}

const Link& portal_link()
{
    // Each label's address is built from the build's port for its host; the forum link uses the
    // portal's port with /bbs/ as its path.
    static const Link link { "portal", places::portal_label, address(MORVANTA_LOCAL_PORTAL_PORT, "/?pobel") };
    return link;
}

const Link& trading_link()
{
    static const Link link { "trading", places::trading_label, address(MORVANTA_LOCAL_TRADING_PORT, "/?pobel") };
    return link;
}

const Link& home_link()
{
    static const Link link { "home", places::home_label, address(MORVANTA_LOCAL_HOME_PORT, "/?pobel") };
    return link;
}

const Link& forum_link()
{
    static const Link link { "forum", places::forum_label, address(MORVANTA_LOCAL_PORTAL_PORT, "/bbs/?pobel") };
    return link;
}

HttpRoute html(const std::string& body)
{
    // The charset is given so that non-ASCII text in a served page is read as UTF-8.
    return { "text/html; charset=utf-8", body };
}

Sites standard_sites()
{
    Sites sites;
    // Only the QQ Show and portal hosts get routes here.
    sites.qqshow[start_target] = { "image/jpeg", start_picture() };
    sites.qqshow[shown_target] = { "image/jpeg", shown_picture() };
    sites.portal["/"] = html("<!DOCTYPE html><title>portal</title><body style='background:#fff'>");
    return sites;
}

}
