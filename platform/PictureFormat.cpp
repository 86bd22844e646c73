/*
 * Recognises an image file's format by comparing its leading bytes with each format's signature in
 * a fixed order; the first check that matches wins, and anything unmatched is None. The classic
 * checks read the first six bytes by index, which is why shorter buffers are refused up front.
 * PNG, WebP and TIFF compare longer prefixes through length-checked helpers. HEIF looks at the
 * brands of the file's leading ftyp box.
 */
#include "platform/PictureFormat.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace platform {

namespace {

// The classic checks below read bytes 0 to 5 by index without bounds checks, so every buffer
// reaching them must be at least this long.
constexpr size_t signature_length = 6;

bool starts_with(std::span<const uint8_t> bytes, std::span<const uint8_t> prefix)
{
    // A buffer shorter than the prefix is a mismatch, never a read past its end.
    return bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

bool is_text_at(std::span<const uint8_t> bytes, size_t at, std::string_view text)
{
    // Compares only the text's own characters, with no terminator, against the bytes from `at`; a
    // buffer ending too early never matches.
    return bytes.size() >= at + text.size() && std::equal(text.begin(), text.end(), bytes.begin() + at);
}

// An ISO media file whose leading "ftyp" box names HEVC-coded HEIF: as its major brand,
// or among the compatible brands of the generic image brands. AV1-coded (AVIF) files and
// other media are not pictures here.
bool is_heif(std::span<const uint8_t> bytes)
{
    // Bytes 4 to 7 of a box header hold its type, and 16 bytes cover size, type, major brand and
    // minor version.
    if (!is_text_at(bytes, 4, "ftyp") || bytes.size() < 16)
        return false;
    auto hevc_brand = [&](size_t at) {
        for (std::string_view brand : { "heic", "heix", "heim", "heis", "hevc", "hevx" }) {
            if (is_text_at(bytes, at, brand))
                return true;
        }
        return false;
    };
    if (hevc_brand(8))
        return true;
    if (!is_text_at(bytes, 8, "mif1") && !is_text_at(bytes, 8, "msf1"))
        return false;
    // The box size is the big-endian 32-bit value in bytes 0 to 3. box_end caps the brand scan at
    // both that size and the buffer, so a size of 24 on a 100-byte buffer checks only the brands
    // at 16 and 20.
    const size_t box_size = static_cast<size_t>(bytes[0]) << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
    const size_t box_end = std::min(bytes.size(), box_size);
    // Major brand (4), minor version (4), then the compatible brands.
    for (size_t at = 16; at + 4 <= box_end; at += 4) {
        if (hevc_brand(at))
            return true;
    }
    return false;
}

}

PictureFormat recognise_picture_format(std::span<const uint8_t> bytes)
{
    if (bytes.size() < signature_length)
        return PictureFormat::None;

    static constexpr std::array<uint8_t, 6> gif87 { 'G', 'I', 'F', '8', '7', 'a' };
    static constexpr std::array<uint8_t, 6> gif89 { 'G', 'I', 'F', '8', '9', 'a' };
    // Little-endian count from bytes 4 and 5 of an icon or cursor header: bytes 02 00 give 2, and
    // a count of 0 rejects both formats.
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
    // Only version 3 with 1 bit per pixel is taken as the one-bit variant.
    if (bytes[0] == 0x0A && bytes[1] == 3 && bytes[2] == 1 && bytes[3] == 1)
        return PictureFormat::Pcx1;

    static constexpr std::array<uint8_t, 8> png { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n' };
    if (starts_with(bytes, png))
        return PictureFormat::Png;
    if (is_text_at(bytes, 0, "RIFF") && is_text_at(bytes, 8, "WEBP"))
        return PictureFormat::Webp;
    using namespace std::string_view_literals;
    if (is_text_at(bytes, 0, "II*\0"sv) || is_text_at(bytes, 0, "MM\0*"sv))
        return PictureFormat::Tiff;
    if (is_heif(bytes))
        return PictureFormat::Heif;
    return PictureFormat::None;
}

}
