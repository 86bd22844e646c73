#pragma once

#include <cstdint>

namespace platform {

// Budgets checked before a decoder allocates or works for a picture, so that no file, however
// its header lies, takes more than a few hundred MiB or more than a moment. Linux
// overcommits, so a lying header would otherwise "succeed" in allocating and bring the
// process down on first touch.

// One picture decoded whole at its full size (BMP, icon, GIF screen, PCX): 32 Mi pixels,
// 128 MiB as RGBA.
inline constexpr int64_t max_picture_pixels = int64_t { 32 } << 20;

// A JPEG's own size, before its decoding is scaled down: 128 Mi pixels, so that photos of
// up to 100 megapixels load.
inline constexpr int64_t max_jpeg_source_pixels = int64_t { 128 } << 20;

// All frames of one animation together, as RGBA bytes at the size of its screen: the
// loader composites each frame onto a whole screen, one at a time.
inline constexpr int64_t max_animation_bytes = int64_t { 256 } << 20;

// Frames of one animation. Also keeps the sum of frame delays (at most 655,350 ms each)
// inside the int that gdk-pixbuf keeps it in.
inline constexpr int max_animation_frames = 1024;
static_assert(int64_t { max_animation_frames } * 655'350 < INT32_MAX);

inline bool fits_budget(int64_t width, int64_t height, int64_t max_pixels)
{
    return width > 0 && height > 0 && width <= max_pixels && height <= max_pixels && width * height <= max_pixels;
}

inline bool fits_picture_budget(int64_t width, int64_t height)
{
    return fits_budget(width, height, max_picture_pixels);
}

}
