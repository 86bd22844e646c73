#pragma once

#include "tests/support/PictureDifference.h"
#include "tests/support/Pixbufs.h"
#include "tests/support/ScreenImage.h"

#include <string>

namespace lookup_e2e {

// A picture whose every pixel tells its place: red rises from left to right and green from
// top to bottom, over a 7-pixel checkerboard of dark and light. A shift by one pixel, a band
// of another colour or a scroll bar all change many pixels by far more than JPEG's error.
// `variant` 1 swaps the ramps, so that two such pictures can be told apart.
std::string ramp_picture_jpeg(int width, int height, int variant = 0);

// Picture bytes decoded, as the screen should show them unscaled, and how a picture on the
// screen differs from one.
using testing_support::compare;
using testing_support::decode_picture;

// Two JPEG decoders of the same file may round a little differently.
constexpr int jpeg_tolerance = 8;

}
