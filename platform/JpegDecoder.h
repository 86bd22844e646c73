#pragma once

#include "platform/Image.h"

#include <cstdint>
#include <optional>
#include <span>

namespace platform {

// Decodes a whole JPEG file with libjpeg: greyscale, three-component colour and
// four-component (CMYK, YCCK) images. A photo with an EXIF orientation tag comes out turned
// and mirrored upright; a missing, out-of-range or malformed tag leaves it as stored.
//
// min_width × min_height is the size the picture will be shown at: the image is decoded
// at the smallest DCT scale n/8 (n = 1..8) whose output still covers that size in both
// directions (turned, for a photo shown turned), which is much faster than decoding a
// large photo in full and scaling it down. A non-positive min_width or min_height decodes
// at full size.
//
// Returns nullopt for anything that is not a complete, decodable JPEG.
std::optional<Image> decode_jpeg(std::span<const uint8_t> bytes, int min_width = 0, int min_height = 0);

}
