#pragma once

#include <cairomm/context.h>

#include <cstdint>

namespace platform {

// A 24-bit colour.
struct Rgb {
    uint8_t red { 0 };
    uint8_t green { 0 };
    uint8_t blue { 0 };

    // From the 0x00BBGGRR form, red in the low byte.
    static constexpr Rgb from_bgr(uint32_t value)
    {
        return { static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value >> 16) };
    }

    bool operator==(const Rgb&) const = default;
};

// The desktop's dialog-face and window-frame colours.
inline constexpr Rgb dialog_face_colour { 240, 240, 240 };
inline constexpr Rgb window_frame_colour { 100, 100, 100 };
inline constexpr Rgb window_colour { 255, 255, 255 };

inline void set_source(const Cairo::RefPtr<Cairo::Context>& cr, Rgb colour)
{
    cr->set_source_rgb(colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0);
}

}
