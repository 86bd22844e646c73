#pragma once

// Values fixed when the program is built: the desktop's name for the program, the hosts
// its addresses point at, the QQ numbers it starts with and the names of the linked sites.
// Each program target compiles its own definitions.
namespace config {

// The reverse-DNS id that names the launcher, the icon and the window's class.
extern const char* const application_id;

extern const char* const qqshow_host;
extern const char* const portal_host;
extern const char* const trading_host;
extern const char* const home_host;
extern const char* const lookup_qq;
extern const char* const default_qq;

extern const char* const portal_name;
extern const char* const trading_name;
extern const char* const home_name;
extern const char* const forum_name;

}
