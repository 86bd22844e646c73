#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace platform {

// One entry of the first image directory of a TIFF structure (a TIFF file, or the EXIF
// block of a JPEG or WebP file), in the byte order the structure's header names.
struct TiffEntry {
    uint16_t type = 0; // 3 SHORT, 4 LONG, ...
    uint32_t count = 0;
    // A single SHORT or LONG as a number; for other types the raw field.
    uint32_t value = 0;
};

inline constexpr uint16_t tiff_short = 3;
inline constexpr uint16_t tiff_long = 4;

// The entry of `tag`, or nothing when the structure is malformed or has no such entry.
// `tiff` may start with the "Exif\0\0" heading of an EXIF block.
std::optional<TiffEntry> find_tiff_entry(std::span<const uint8_t> tiff, uint16_t tag);

}
