#pragma once

#include "tests/e2e/composer/RgbImage.h"

#include <string>

namespace composer_e2e {

// A picture of the program's window, read from its own picture files (ui/layout/pictures),
// such as "badge_vip.bmp"; read once.
const RgbImage& program_picture(const std::string& name);

}
