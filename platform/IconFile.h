#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform {

// Picks the image of an icon or cursor file that is shown (the most pixels, then the
// most bits per pixel) and returns it as a file of its own, holding only that image, its
// palette filled out to the full 2^bits entries.
//
// Only images that the icon loader decodes correctly qualify: uncompressed DIBs (1, 4,
// 8, 16, 24 or 32 bits per pixel, within the picture budget) whose header, palette,
// colour rows and mask rows all lie inside the buffer. The loader itself reports no
// error for a short image, and looks colours up past a short palette. nullopt when no
// image qualifies.
std::optional<std::vector<uint8_t>> single_image_icon(std::span<const uint8_t> bytes);

}
