#pragma once

#include "platform/Image.h"

#include <cstdint>
#include <optional>
#include <span>

namespace platform {

// Decodes a whole JPEG file with libjpeg: greyscale, three-component colour and
// four-component (CMYK, YCCK) images.
//
// box_width × box_height is the size the picture will be shown at: the image is decoded
// at the smallest DCT scale n/8 (n = 1..8) whose output still covers that size in both
// directions, which is much faster than decoding a large photo in full, and its rows are
// reduced for the box as they come (see ImageReducer). A non-positive box_width or
// box_height decodes at full size.
//
// A file that ends early or whose data is damaged shows what it holds, grey where data is
// missing. Returns nullopt for anything without a readable header and the start of its
// data, and for images beyond the budgets of PictureLimits and of the scans below.
std::optional<Image> decode_jpeg(std::span<const uint8_t> bytes, int box_width = 0, int box_height = 0);

}
