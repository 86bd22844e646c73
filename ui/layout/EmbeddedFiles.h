#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ui {

// A file built into the program (pictures, font aliases), by its name under the
// program's resource folder: "pictures/skin.jpg". Throws std::runtime_error naming the
// file when there is none.
std::vector<uint8_t> embedded_file(const std::string& name);

}
