#pragma once

// Pictures for the control tests, built in memory: decoded images for picture buttons, and
// whole files (BMP, animated GIF) for picture boxes.

#include "platform/Colour.h"
#include "platform/Image.h"
#include "tests/support/ScreenImage.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace widget_testing {

// Colours as the screen shows them.
using Colour = testing_support::Rgb;

constexpr platform::Rgb to_platform(Colour c) { return { c.red, c.green, c.blue }; }
constexpr Colour to_colour(platform::Rgb c) { return { c.red, c.green, c.blue }; }

// Distinct colours that no control draws on its own.
inline constexpr Colour red { 220, 30, 30 };
inline constexpr Colour green { 30, 180, 60 };
inline constexpr Colour blue { 40, 60, 210 };
inline constexpr Colour yellow { 240, 220, 20 };
inline constexpr Colour cyan { 20, 200, 210 };
inline constexpr Colour magenta { 255, 0, 255 };
inline constexpr Colour orange { 250, 140, 10 };
inline constexpr Colour grey { 128, 128, 128 };
inline constexpr Colour black { 0, 0, 0 };
inline constexpr Colour white { 255, 255, 255 };

// Whether each channel of `seen` lies within `tolerance` of `want`: for smoothed pictures.
inline bool near(Colour seen, Colour want, int tolerance)
{
    auto close = [tolerance](int a, int b) { return a - b <= tolerance && b - a <= tolerance; };
    return close(seen.red, want.red) && close(seen.green, want.green) && close(seen.blue, want.blue);
}

// An opaque width × height image whose pixel (x, y) is colour_of(x, y).
platform::Image make_image(int width, int height, const std::function<Colour(int x, int y)>& colour_of);
platform::Image solid_image(int width, int height, Colour colour);

// The image as a 24-bit BMP file.
std::vector<uint8_t> bmp_file(const platform::Image& image);

// A looping GIF of width × height whose frames are each one solid colour, shown for
// `delay_centiseconds` each.
std::vector<uint8_t> solid_frames_gif(int width, int height, const std::vector<Colour>& frames, int delay_centiseconds);

}
