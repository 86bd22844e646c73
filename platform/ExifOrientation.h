#pragma once

#include "platform/Orientation.h"

#include <cstdint>
#include <span>

namespace platform {

// The orientation tag of the first image directory of a TIFF structure: an EXIF block (as
// JPEG and WebP files carry it, with or without its "Exif\0\0" heading) or a whole TIFF file.
// Upright when the tag is missing, out of range or malformed, or the structure is.
Orientation read_exif_orientation(std::span<const uint8_t> exif);

}
