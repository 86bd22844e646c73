/*
 * Builds and parses the one BMP layout a saved frame must have: a fixed 54-byte header, shared by
 * the writer and the reader through header(), then 226 bottom-up rows of 140 blue-green-red
 * triples. frame_bmp_file gives the expected file for some pixels, byte_difference names the first
 * byte where two files part, and read_frame_bmp accepts only files that match the header exactly
 * before turning the rows back into a top-down image.
 */
#include "tests/e2e/composer/FrameBmp.h"

#include <algorithm>
#include <cstdio>

namespace composer_e2e {

namespace {

constexpr int width = 140;
constexpr int height = 226;
// Each row is 140 pixels × 3 bytes = 420, a multiple of 4, so BMP row padding adds nothing and
// rows sit back to back: 54 + 226 × 420 = 94,974 bytes.
constexpr std::size_t row_bytes = 420;

// Field by field, little-endian.
const std::string& header()
{
    static const std::string bytes = [] {
        const unsigned char fields[54] = {
            'B', 'M',               // bfType
            0xFE, 0x72, 0x01, 0x00, // bfSize 94,974
            0, 0, 0, 0,             // bfReserved1, bfReserved2
            54, 0, 0, 0,            // bfOffBits
            40, 0, 0, 0,            // biSize
            140, 0, 0, 0,           // biWidth
            226, 0, 0, 0,           // biHeight, positive: bottom-up
            1, 0,                   // biPlanes
            24, 0,                  // biBitCount
            0, 0, 0, 0,             // biCompression BI_RGB
            0xC8, 0x72, 0x01, 0x00, // biSizeImage 94,920
            0, 0, 0, 0,             // biXPelsPerMeter
            0, 0, 0, 0,             // biYPelsPerMeter
            0, 0, 0, 0,             // biClrUsed
            0, 0, 0, 0,             // biClrImportant
        };
        return std::string(reinterpret_cast<const char*>(fields), sizeof fields);
    }();
    return bytes;
}

std::string hex(unsigned char byte)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02X", byte);
    return text;
}

}

std::string frame_bmp_file(const RgbImage& frame)
{
    std::string file = header();
    // Rows go out from y = 225 down to 0 because the positive height makes the file bottom-up;
    // frame must hold at least 140 × 226 pixels.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const Rgb c = frame.at(x, y);
            file += static_cast<char>(c.blue);
            file += static_cast<char>(c.green);
            file += static_cast<char>(c.red);
        }
    }
    return file;
}

std::string byte_difference(const std::string& actual, const std::string& expected)
{
    // The first differing byte within the shorter length is reported before any length difference,
    // so a file that is only cut short shows as lengths, for example 100 bytes instead of 94,974.
    const std::size_t common = std::min(actual.size(), expected.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (actual[i] != expected[i])
            return "byte " + std::to_string(i) + " is " + hex(static_cast<unsigned char>(actual[i])) + ", not "
                + hex(static_cast<unsigned char>(expected[i]));
    }
    if (actual.size() != expected.size())
        return std::to_string(actual.size()) + " bytes instead of " + std::to_string(expected.size());
    return {};
}

std::optional<RgbImage> read_frame_bmp(const std::string& bytes, std::string& problem)
{
    if (bytes.size() != frame_bmp_size) {
        problem = "the file holds " + std::to_string(bytes.size()) + " bytes, not 94,974";
        return std::nullopt;
    }
    for (std::size_t i = 0; i < header().size(); ++i) {
        if (bytes[i] != header()[i]) {
            problem = "header byte " + std::to_string(i) + " is " + hex(static_cast<unsigned char>(bytes[i]))
                + ", not " + hex(static_cast<unsigned char>(header()[i]));
            return std::nullopt;
        }
    }
    RgbImage frame(width, height);
    for (int y = 0; y < height; ++y) {
        // File rows are bottom-up: image row y starts at 54 + 420 × (225 − y), so y = 0 reads the
        // file's last row, at offset 94,554.
        const std::size_t row = header().size() + row_bytes * static_cast<std::size_t>(height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + row + 3 * x);
            frame.at(x, y) = { p[2], p[1], p[0] };
        }
    }
    return frame;
}

}
