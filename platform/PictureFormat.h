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
};

// The format of a whole image file, told from its first 6 bytes alone; a buffer shorter
// than that is no picture. Whether the file then decodes is up to the format's decoder.
PictureFormat recognise_picture_format(std::span<const uint8_t> bytes);

}
