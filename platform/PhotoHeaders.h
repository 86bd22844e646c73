#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace platform {

// What the headers of the photo formats of phones and screenshot tools say, read without
// decoding, so that a picture's size meets the budgets before any loader starts on it.

struct PictureSize {
    int64_t width = 0;
    int64_t height = 0;
};

// From the IHDR chunk, of a file whose chunks run whole up to its IEND.
std::optional<PictureSize> png_size(std::span<const uint8_t> file);
// From the first chunk: the canvas of an extended file, else the lossy or lossless frame.
std::optional<PictureSize> webp_size(std::span<const uint8_t> file);
// The first image of the file.
std::optional<PictureSize> tiff_size(std::span<const uint8_t> file);
// The primary image, as shown (after the file's own turns), asked of libheif, which reads
// the boxes of the file and decodes nothing.
std::optional<PictureSize> heif_size(std::span<const uint8_t> file);

// The payload of a WebP file's EXIF chunk; empty when it has none.
std::span<const uint8_t> webp_exif(std::span<const uint8_t> file);

}
