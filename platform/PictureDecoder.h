#pragma once

#include "platform/Picture.h"

#include <cstdint>
#include <optional>
#include <span>

namespace platform {

// Decodes a whole image file, its format told from its first bytes (see PictureFormat).
//
// min_width × min_height: the size the picture will be shown at. A JPEG is decoded at
// the smallest DCT scale that still covers it in both directions, and a PNG, WebP, HEIF or
// TIFF photo reduced to cover it (see decode_photo); a non-positive value decodes at full
// size. The classic formats other than JPEG are always decoded at full size. Photos that
// carry an orientation come out upright.
//
// nullopt is "no picture": an unrecognised format, or any decoding failure. No input
// crashes, hangs, prints, or allocates beyond the budgets of PictureLimits.
std::optional<Picture> decode_picture(std::span<const uint8_t> bytes, int min_width = 0, int min_height = 0);

}
