#pragma once

#include "platform/Image.h"
#include "platform/Picture.h"

#include <cstdint>
#include <optional>
#include <span>

namespace platform {

// The formats that gdk-pixbuf's loaders decode, each loader chosen by name rather than
// by sniffing. Every file is checked first against what that loader handles badly (see
// BmpHeader, IconFile, GifStructure). Loader errors come back as GError and are dropped:
// bad input prints nothing. nullopt for any file that does not decode.
//
// Each picture, and each frame of an animation, is reduced for box_width × box_height
// straight from the loader's pixels (see ImageReducer), so only the loader's own copy is
// ever held at full size.

// Uncompressed BMP of 1, 4, 8, 24 or 32 bits per pixel.
std::optional<Image> decode_bmp(std::span<const uint8_t> bytes, int box_width = 0, int box_height = 0);

// One image of an icon or cursor file, with its mask as alpha.
std::optional<Image> decode_icon(std::span<const uint8_t> bytes, int box_width = 0, int box_height = 0);

// A GIF: each frame composited onto the screen as the loader plays it, with the loader's
// delays (at least 20 ms; 100 ms where the file says 0).
std::optional<Picture> decode_gif(std::span<const uint8_t> bytes, int box_width = 0, int box_height = 0);

}
