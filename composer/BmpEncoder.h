#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace composer {

// Rows of 32-bit pixels, top row first, each pixel a native-endian uint32_t 0xXXRRGGBB
// whose top byte is ignored: the layout of Cairo's RGB24 and ARGB32 image surfaces.
struct XrgbPixels {
    const uint8_t* data { nullptr };
    int width { 0 };
    int height { 0 };
    std::ptrdiff_t stride { 0 }; // bytes from the start of one row to the next
};

// Bytes per row of a 24-bit BMP: 3 × width rounded up to a multiple of 4.
// 0 when the width is not positive or the row would not fit a 32-bit size.
uint32_t bmp24_row_stride(int width);

// A complete uncompressed 24-bit BMP file: file header, 40-byte info header, then the
// rows bottom-up as blue, green, red with zero fill bytes. Empty when the view has no
// pixels, its stride is shorter than a row, or the file would not fit 32-bit sizes.
std::vector<uint8_t> encode_bmp24(const XrgbPixels& pixels);

}
