#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// A decoded picture: straight (not premultiplied) RGBA, rows top-down, stride width * 4.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

}
