#pragma once

#include <string>

// Every web address of the program, built from the hosts fixed at build time.
namespace config::addresses {

// The lookup view's first page: the picture of the build's QQ number.
std::string lookup_start();
// The QQ Show of whatever `text` holds, taken into the path as it stands.
std::string lookup(const std::string& text);
// The banner view's page, which is also the portal's home page.
std::string banner();

enum class Site { Portal, Trading, Home, Forum };
std::string site(Site site);

}
