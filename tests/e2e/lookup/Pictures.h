#pragma once

#include "tests/support/Pixbufs.h"
#include "tests/support/ScreenImage.h"

#include <ostream>
#include <string>

namespace lookup_e2e {

// A picture whose every pixel tells its place: red rises from left to right and green from
// top to bottom, over a 7-pixel checkerboard of dark and light. A shift by one pixel, a band
// of another colour or a scroll bar all change many pixels by far more than JPEG's error.
// `variant` 1 swaps the ramps, so that two such pictures can be told apart.
std::string ramp_picture_jpeg(int width, int height, int variant = 0);

// Picture bytes decoded, as the screen should show them unscaled.
using testing_support::decode_picture;

// How `shown` differs from `expected` of the same size: the pixels with a channel off by more
// than the tolerance, and the first of them.
struct PictureDifference {
    int differing { 0 };
    int x { 0 };
    int y { 0 };
    testing_support::Rgb shown;
    testing_support::Rgb expected;
    int largest { 0 };
};

PictureDifference compare(const testing_support::ScreenImage& shown, const testing_support::ScreenImage& expected,
                          int tolerance);
std::ostream& operator<<(std::ostream& out, const PictureDifference& difference);

// Two JPEG decoders of the same file may round a little differently.
constexpr int jpeg_tolerance = 8;

}
