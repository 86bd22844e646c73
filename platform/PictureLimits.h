#pragma once

#include <cstdint>

namespace platform {

// Budgets checked before any decoder allocates pixels. Linux overcommits, so a lying
// header would otherwise "succeed" in allocating and bring the process down on first touch.

// One decoded image: 8192 × 8192 pixels, 256 MiB as RGBA.
inline constexpr int64_t max_picture_pixels = int64_t { 8192 } * 8192;

// All frames of one animation together, as RGBA bytes.
inline constexpr int64_t max_animation_bytes = int64_t { 256 } << 20;

// Frames of one animation. Also keeps the sum of frame delays (at most 655,350 ms each)
// inside the int that gdk-pixbuf keeps it in.
inline constexpr int max_animation_frames = 1024;
static_assert(int64_t { max_animation_frames } * 655'350 < INT32_MAX);

inline bool fits_picture_budget(int64_t width, int64_t height)
{
    return width > 0 && height > 0 && width <= max_picture_pixels && height <= max_picture_pixels
        && width * height <= max_picture_pixels;
}

}
