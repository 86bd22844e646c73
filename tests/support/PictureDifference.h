#pragma once

#include "tests/support/ScreenImage.h"

#include <ostream>

namespace testing_support {

// How `shown` differs from `expected` of the same size: the pixels with a channel off by more
// than the tolerance, the first of them, and the largest difference of any channel.
struct PictureDifference {
    int differing { 0 };
    int x { 0 };
    int y { 0 };
    Rgb shown;
    Rgb expected;
    int largest { 0 };
};

// Throws std::invalid_argument when the two differ in size.
PictureDifference compare(const ScreenImage& shown, const ScreenImage& expected, int tolerance);
std::ostream& operator<<(std::ostream& out, const PictureDifference& difference);

}
