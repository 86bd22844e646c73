#pragma once

#include "tests/e2e/main_window/Places.h"
#include "tests/support/ScreenImage.h"

#include <string>
#include <vector>

namespace main_window {

// A picture file of the layout (ui/layout/pictures), decoded by the test itself so that the
// program's own decoder is checked rather than trusted.
struct Picture {
    int width { 0 };
    int height { 0 };
    std::vector<testing_support::Rgb> pixels;

    testing_support::Rgb at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Throws std::runtime_error when the file is missing or does not decode.
const Picture& layout_picture(const std::string& file);

// The picture scaled to width × height with bilinear smoothing.
Picture scaled(const Picture& picture, int width, int height);

// How many pixels of `area` on the screen image differ from the picture drawn unscaled at the
// area's top-left corner, leaving out the pixels inside `skip` (same coordinates as `area`).
int differing_pixels(const testing_support::ScreenImage& image, Area area, const Picture& picture,
                     Area skip = {});

// The mean difference per colour channel between `area` on the screen image and the picture,
// which has the area's size.
double mean_difference(const testing_support::ScreenImage& image, Area area, const Picture& picture);

}
