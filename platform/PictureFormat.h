#pragma once

#include <cstdint>
#include <span>

namespace platform {

enum class PictureFormat {
    None,
    Jpeg,
    Bmp,
    Icon,
    Cursor,
    Gif,
    Pcx256,
    Pcx1,
    // The photos of phones and screenshot tools, decoded by gdk-pixbuf's loaders.
    Png,
    Webp,
    Heif,
    Tiff,
};

// The format of a whole image file, told from its first bytes alone: 6 for the classic
// formats, which come first; up to 12 for PNG, WebP and TIFF signatures, and for HEIF the
// brands of its leading "ftyp" box. A buffer shorter than 6 bytes is no picture. Whether
// the file then decodes is up to the format's decoder.
PictureFormat recognise_picture_format(std::span<const uint8_t> bytes);

}
