#pragma once

#include "tests/support/ScreenImage.h"
#include "tests/support/WindowPlaces.h"

#include <string>

// The pictures of the program's layout (ui/layout/pictures), decoded by the test itself so
// that the program's own decoders are checked rather than trusted, and what the screen shows
// compared with them.
namespace testing_support {

// A picture file of the layout, such as "minimise_hover.bmp", read once; throws
// std::runtime_error when the file is missing or does not decode.
const ScreenImage& layout_picture(const std::string& file);

// The picture scaled to width × height with bilinear smoothing.
ScreenImage scaled(const ScreenImage& picture, int width, int height);

// How many pixels of `area` on the screen image differ from the picture drawn unscaled at the
// area's top-left corner, leaving out the pixels inside `skip` (same coordinates as `area`).
int differing_pixels(const ScreenImage& image, Area area, const ScreenImage& picture, Area skip = {});

// The mean difference per colour channel between `area` on the screen image and the picture,
// which has the area's size.
double mean_difference(const ScreenImage& image, Area area, const ScreenImage& picture);

}
