/*
 * Builds test pictures in memory: make_image fills an RGBA buffer from a per-pixel colour
 * function, solid_image is its one-colour case, bmp_file repacks an image as 32-bit words for the
 * BMP encoder, and solid_frames_gif writes a whole GIF byte by byte, with lzw_solid giving each
 * frame's compressed data. No state is kept between calls.
 */
#include "tests/widget/Pictures.h"

#include "composer/BmpEncoder.h"

#include <stdexcept>

namespace widget_testing {

platform::Image make_image(int width, int height, const std::function<Colour(int x, int y)>& colour_of)
{
    // Pixels go row by row from the top, four bytes each in red, green, blue, alpha order with
    // alpha always 255, so a 3 × 2 image holds 24 bytes.
    platform::Image image { width, height, {} };
    image.rgba.reserve(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Colour c = colour_of(x, y);
            image.rgba.insert(image.rgba.end(), { c.red, c.green, c.blue, 255 });
        }
    }
    return image;
}

platform::Image solid_image(int width, int height, Colour colour)
{
    return make_image(width, height, [colour](int, int) { return colour; });
}

std::vector<uint8_t> bmp_file(const platform::Image& image)
{
    std::vector<uint32_t> xrgb;
    xrgb.reserve(static_cast<size_t>(image.width) * image.height);
    // Each RGBA quadruple becomes red << 16 | green << 8 | blue, with alpha dropped; the i + 3
    // bound stops before a trailing partial pixel.
    for (size_t i = 0; i + 3 < image.rgba.size(); i += 4)
        xrgb.push_back(uint32_t(image.rgba[i]) << 16 | uint32_t(image.rgba[i + 1]) << 8 | image.rgba[i + 2]);
    // Rows are tightly packed, so the stride is four bytes per word times the width.
    const composer::XrgbPixels pixels { reinterpret_cast<const uint8_t*>(xrgb.data()), image.width, image.height,
                                        static_cast<std::ptrdiff_t>(image.width) * 4 };
    return composer::encode_bmp24(pixels);
}

namespace {

// Writes the low 16 bits, low byte first, the byte order of every two-byte GIF field.
void put16(std::vector<uint8_t>& out, int value)
{
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

// LZW data of an image of 2-bit colour indices that all are `index`. A clear code after
// every two literals keeps the code size at 3 bits, so no string table is needed.
std::vector<uint8_t> lzw_solid(int pixel_count, uint8_t index)
{
    constexpr unsigned clear = 4;
    constexpr unsigned end = 5;
    std::vector<uint8_t> bytes;
    unsigned bit_buffer = 0;
    int bit_count = 0;
    // Codes are packed from the least significant bit upward, and each full byte leaves the buffer
    // at once, so at most seven bits wait there between calls.
    auto emit = [&](unsigned code) {
        bit_buffer |= code << bit_count;
        bit_count += 3;
        while (bit_count >= 8) {
            bytes.push_back(static_cast<uint8_t>(bit_buffer));
            bit_buffer >>= 8;
            bit_count -= 8;
        }
    };
    // For three pixels the codes are clear, index, index, clear, index, end: 18 bits, giving two
    // full bytes and a third holding the last two bits.
    for (int i = 0; i < pixel_count; ++i) {
        if (i % 2 == 0)
            emit(clear);
        emit(index);
    }
    emit(end);
    if (bit_count > 0)
        bytes.push_back(static_cast<uint8_t>(bit_buffer));

    std::vector<uint8_t> blocks { 2 }; // minimum code size
    // The data is cut into sub-blocks of at most 255 bytes, each led by its length; the zero after
    // them ends the frame's data.
    for (size_t at = 0; at < bytes.size(); at += 255) {
        const size_t n = std::min<size_t>(255, bytes.size() - at);
        blocks.push_back(static_cast<uint8_t>(n));
        blocks.insert(blocks.end(), bytes.begin() + at, bytes.begin() + at + n);
    }
    blocks.push_back(0);
    return blocks;
}

}

std::vector<uint8_t> solid_frames_gif(int width, int height, const std::vector<Colour>& frames, int delay_centiseconds)
{
    // Frame i is drawn with colour index i, and a 2-bit index reaches only four table entries.
    if (frames.empty() || frames.size() > 4)
        throw std::invalid_argument("solid_frames_gif: one to four frames");
    std::vector<uint8_t> out { 'G', 'I', 'F', '8', '9', 'a' };
    put16(out, width);
    put16(out, height);
    out.insert(out.end(), { 0xF1, 0, 0 }); // a global table of four colours
    for (size_t i = 0; i < 4; ++i) {
        // Unused table entries repeat the last frame's colour: frames red and green give the table
        // red, green, green, green.
        const Colour c = frames[std::min(i, frames.size() - 1)];
        out.insert(out.end(), { c.red, c.green, c.blue });
    }
    // Loop for ever.
    out.insert(out.end(), { 0x21, 0xFF, 11, 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0', 3, 1, 0, 0, 0 });
    for (size_t i = 0; i < frames.size(); ++i) {
        out.insert(out.end(), { 0x21, 0xF9, 4, 0x04 }); // graphic control: keep the frame
        put16(out, delay_centiseconds);
        out.insert(out.end(), { 0, 0 });
        out.push_back(0x2C); // image descriptor
        put16(out, 0);
        put16(out, 0);
        put16(out, width);
        put16(out, height);
        out.push_back(0);
        const auto data = lzw_solid(width * height, static_cast<uint8_t>(i));
        out.insert(out.end(), data.begin(), data.end());
    }
    out.push_back(0x3B);
    return out;
}

}
