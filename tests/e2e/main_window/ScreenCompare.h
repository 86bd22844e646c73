#pragma once

#include "tests/support/ScreenImage.h"
#include "tests/support/WindowPlaces.h"

#include <ostream>

namespace main_window {

using testing_support::Area;

// Where two grabs of the window differ inside an area, leaving out `skip`.
struct Difference {
    int pixels { 0 };
    // The smallest rectangle holding every differing pixel; empty when none differ.
    Area bounds;
};

std::ostream& operator<<(std::ostream& out, const Difference& difference);

// Pixels count as differing when a channel differs by more than `tolerance`: smoothed
// scaling may round a channel of a pixel by one depending on how much of the window is
// drawn at once.
Difference compare(const testing_support::ScreenImage& a, const testing_support::ScreenImage& b, Area area,
                   Area skip = {}, int tolerance = 0);

}
