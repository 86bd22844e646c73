#pragma once

#include "platform/Picture.h"

#include <cstdint>
#include <optional>
#include <span>

namespace platform {

// Decodes a whole image file, its format told from its first bytes (see PictureFormat).
//
// box_width × box_height: the size the picture will be shown at. Every picture, and every
// frame of an animation, comes back reduced to at most twice that size in each direction
// (never enlarged; see ImageReducer), as it decodes where the format allows; a JPEG is
// also decoded at the smallest DCT scale that still covers the box. A non-positive value
// keeps the full size.
//
// nullopt is "no picture": an unrecognised format, or any decoding failure. No input
// crashes, hangs, prints, or takes more memory or work than the budgets of PictureLimits
// allow. Allocations within those budgets are expected to succeed: the program treats a
// machine without that much memory as out of memory (see app/OutOfMemory.cpp).
std::optional<Picture> decode_picture(std::span<const uint8_t> bytes, int box_width = 0, int box_height = 0);

}
