#pragma once

#include <cstdint>
#include <span>

namespace platform {

// Whether a BMP file is one that is shown: uncompressed, 1, 4, 8, 24 or 32 bits per
// pixel, within the picture budget, with its palette and every row of its pixel array
// inside the buffer. The BMP loader does not check the last part: it fills what a short
// file lacks with whatever the pixel buffer held.
bool is_decodable_bmp(std::span<const uint8_t> bytes);

}
