#pragma once

#include "tests/e2e/lookup/ServedProgram.h"

#include <string>

// What the tests' servers answer, and the request targets the program is expected to make.
namespace lookup_e2e {

// The lookup view's start address and the number box's first text, as built into the local build.
const std::string start_target = std::string("/") + MORVANTA_LOCAL_LOOKUP_QQ + "/8012/8012.jpg";
const std::string first_number = MORVANTA_LOCAL_DEFAULT_QQ;
// The banner's address on the portal host.
const std::string banner_target = "/?pobel";

// QQ Show pictures as the service serves them: image/jpeg, 140 × 226. The start picture and
// the one served for "10001" differ.
const std::string& start_picture();
const std::string& shown_picture();
constexpr const char* shown_number = "10001";
const std::string shown_target = "/10001/8012/";

// The QQ Show host with the two pictures; the portal with a plain banner page.
Sites standard_sites();

// A link label and the address it opens.
struct Link {
    const char* name;
    Area label;
    std::string address;
};
const Link& portal_link();
const Link& trading_link();
const Link& home_link();
const Link& forum_link();

// Routes a page of HTML.
testing_support::HttpRoute html(const std::string& body);

}
