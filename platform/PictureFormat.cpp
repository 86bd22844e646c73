#include "platform/PictureFormat.h"

#include <algorithm>
#include <array>

namespace platform {

namespace {

constexpr size_t signature_length = 6;

bool starts_with(std::span<const uint8_t> bytes, std::span<const uint8_t> prefix)
{
    return bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

}

PictureFormat recognise_picture_format(std::span<const uint8_t> bytes)
{
    if (bytes.size() < signature_length)
        return PictureFormat::None;

    static constexpr std::array<uint8_t, 6> gif87 { 'G', 'I', 'F', '8', '7', 'a' };
    static constexpr std::array<uint8_t, 6> gif89 { 'G', 'I', 'F', '8', '9', 'a' };
    const unsigned image_count = bytes[4] | bytes[5] << 8;

    if (bytes[0] == 0xFF && bytes[1] == 0xD8)
        return PictureFormat::Jpeg;
    if (bytes[0] == 'B' && bytes[1] == 'M')
        return PictureFormat::Bmp;
    if (bytes[0] == 0 && bytes[1] == 0 && bytes[2] == 1 && bytes[3] == 0 && image_count > 0)
        return PictureFormat::Icon;
    if (bytes[0] == 0 && bytes[1] == 0 && bytes[2] == 2 && bytes[3] == 0 && image_count > 0)
        return PictureFormat::Cursor;
    if (starts_with(bytes, gif87) || starts_with(bytes, gif89))
        return PictureFormat::Gif;
    // PCX: manufacturer 0x0A, version, encoding 1 (run-length), bits per pixel.
    if (bytes[0] == 0x0A && bytes[1] <= 5 && bytes[2] == 1 && bytes[3] == 8)
        return PictureFormat::Pcx256;
    if (bytes[0] == 0x0A && bytes[1] == 3 && bytes[2] == 1 && bytes[3] == 1)
        return PictureFormat::Pcx1;
    return PictureFormat::None;
}

}
