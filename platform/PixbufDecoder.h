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

// The photo formats of phones and screenshot tools.
enum class PhotoKind { Png, Webp, Heif, Tiff };

// A PNG, WebP, HEIF or TIFF photo. The size its header gives is held against the picture
// budget before the loader starts. With a positive min_width × min_height, a larger photo
// comes out reduced to the smallest size that still covers it, turned either way: decoded
// at that size where the loader can (WebP), reduced as soon as it is decoded otherwise.
// Turned upright by the orientation tag of a TIFF or the EXIF chunk of a WebP; HEIF's
// decoder applies the file's own turns. Transparency is kept, as alpha. An animated WebP
// gives its first frame.
std::optional<Image> decode_photo(PhotoKind kind, std::span<const uint8_t> bytes, int min_width = 0,
                                  int min_height = 0);

// A GIF: each frame composited onto the screen as the loader plays it, with the loader's
// delays (at least 20 ms; 100 ms where the file says 0).
std::optional<Picture> decode_gif(std::span<const uint8_t> bytes);

}
