#pragma once

// Checks shared by the picture decoder tests.

#include "PictureFixtures.h"

#include "platform/Image.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace testing_support {

// The one frame of a still picture, decoded for a box of box_width × box_height; fails the test
// when there is none, or when it is not a still picture.
platform::Image still_image(const Bytes& bytes, int box_width = 0, int box_height = 0);

bool near(uint8_t a, uint8_t b, int tolerance);

// Same size and pixels; colour channels may differ by `tolerance`, alpha may not.
void expect_pixels(const platform::Image& image, const Pixels& expected, int tolerance = 0);

Pixels opaque(Pixels pixels);

struct BadCase {
    const char* name;
    Bytes bytes;
    int box_width = 0;
    int box_height = 0;
};

void expect_no_picture(const std::vector<BadCase>& cases);

// A copy of `bytes` with `change` applied, or cut to `size`.
Bytes changed(Bytes bytes, const std::function<void(Bytes&)>& change);
Bytes cut(Bytes bytes, size_t size);

}
