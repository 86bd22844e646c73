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

// Uncompressed BMP of 1, 4, 8, 24 or 32 bits per pixel.
std::optional<Image> decode_bmp(std::span<const uint8_t> bytes);

// One image of an icon or cursor file, with its mask as alpha.
std::optional<Image> decode_icon(std::span<const uint8_t> bytes);

// A GIF: each frame composited onto the screen as the loader plays it, with the loader's
// delays (at least 20 ms; 100 ms where the file says 0).
std::optional<Picture> decode_gif(std::span<const uint8_t> bytes);

}
