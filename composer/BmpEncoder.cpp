#include "composer/BmpEncoder.h"

#include <cstring>
#include <limits>

namespace composer {

namespace {

constexpr uint32_t FileHeaderSize = 14;
constexpr uint32_t InfoHeaderSize = 40;
constexpr uint32_t PixelOffset = FileHeaderSize + InfoHeaderSize;

void put_u16(uint8_t* at, uint16_t value)
{
    at[0] = static_cast<uint8_t>(value);
    at[1] = static_cast<uint8_t>(value >> 8);
}

void put_u32(uint8_t* at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<uint8_t>(value >> (8 * i));
}

void write_headers(uint8_t* out, int width, int height, uint32_t image_size)
{
    // Fields not written stay zero: reserved words, compression (BI_RGB), resolution,
    // colours used and important.
    out[0] = 'B';
    out[1] = 'M';
    put_u32(out + 2, PixelOffset + image_size);
    put_u32(out + 10, PixelOffset);

    uint8_t* info = out + FileHeaderSize;
    put_u32(info + 0, InfoHeaderSize);
    put_u32(info + 4, static_cast<uint32_t>(width));
    put_u32(info + 8, static_cast<uint32_t>(height));
    put_u16(info + 12, 1);
    put_u16(info + 14, 24);
    put_u32(info + 20, image_size);
}

}

uint32_t bmp24_row_stride(int width)
{
    if (width <= 0)
        return 0;
    const uint64_t stride = (24 * static_cast<uint64_t>(width) + 31) / 32 * 4;
    return stride > std::numeric_limits<uint32_t>::max() ? 0 : static_cast<uint32_t>(stride);
}

std::vector<uint8_t> encode_bmp24(const XrgbPixels& pixels)
{
    const int width = pixels.width;
    const int height = pixels.height;
    if (pixels.data == nullptr || width <= 0 || height <= 0
        || pixels.stride < 4 * static_cast<std::ptrdiff_t>(width))
        return {};

    const uint64_t row_stride = bmp24_row_stride(width);
    const uint64_t image_size = row_stride * static_cast<uint64_t>(height);
    if (row_stride == 0 || image_size > std::numeric_limits<uint32_t>::max() - PixelOffset)
        return {};

    // Zero-filled, so fill bytes are zero. Pixels to encode are already in memory, so
    // their file fits as well; a machine where it does not is out of memory, which ends
    // the program (see app/OutOfMemory.cpp).
    std::vector<uint8_t> file(PixelOffset + image_size);
    write_headers(file.data(), width, height, static_cast<uint32_t>(image_size));

    // The file's first row is the picture's bottom row.
    uint8_t* out_row = file.data() + PixelOffset;
    for (int y = height - 1; y >= 0; --y, out_row += row_stride) {
        const uint8_t* in_row = pixels.data + static_cast<std::ptrdiff_t>(y) * pixels.stride;
        uint8_t* out = out_row;
        for (int x = 0; x < width; ++x) {
            uint32_t xrgb;
            std::memcpy(&xrgb, in_row + 4 * static_cast<std::ptrdiff_t>(x), sizeof xrgb);
            *out++ = static_cast<uint8_t>(xrgb);
            *out++ = static_cast<uint8_t>(xrgb >> 8);
            *out++ = static_cast<uint8_t>(xrgb >> 16);
        }
    }
    return file;
}

}
