#pragma once

#include <string>

namespace platform {

// Asks the desktop to open a web address in the user's default browser. Whether that
// works is the desktop's business: nothing is reported back.
void open_in_browser(const std::string& address);

}
