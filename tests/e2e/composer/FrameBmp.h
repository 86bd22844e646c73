#pragma once

#include "tests/e2e/composer/RgbImage.h"

#include <optional>
#include <string>

namespace composer_e2e {

// A saved frame is a 24-bit BMP of 140 × 226 pixels: 54 header bytes, then 226 rows of 420
// bytes (blue, green, red), the bottom row first; 94,974 bytes in all.
inline constexpr std::size_t frame_bmp_size = 94'974;

// The whole file the program must write for these frame pixels, for byte-by-byte comparison.
std::string frame_bmp_file(const RgbImage& frame);

// Empty when the bytes are equal; else their lengths or the first offset where they differ.
std::string byte_difference(const std::string& actual, const std::string& expected);

// The pixels of a saved frame; nothing, and what is wrong in `problem`, unless the file is
// exactly a frame BMP as above, header byte for byte.
std::optional<RgbImage> read_frame_bmp(const std::string& bytes, std::string& problem);

}
