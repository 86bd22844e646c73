#pragma once

#include "tests/e2e/composer/RgbImage.h"
#include "tests/support/ScreenImage.h"

#include <array>
#include <bitset>

namespace composer_e2e {

// A toggle of the function group and the badge over the frame that it shows and hides.
struct BadgeToggle {
    const char* toggle;
    int toggle_x, toggle_y; // in the group box
    const char* badge;
    int badge_x, badge_y; // in the frame
    const char* picture;  // the badge's picture in ui/layout/pictures
};

inline constexpr int badge_count = 11;
extern const std::array<BadgeToggle, badge_count> badge_toggles;

// Which badges show, indexed as badge_toggles; all of them at start.
using BadgeSet = std::bitset<badge_count>;
inline BadgeSet all_badges() { return BadgeSet().set(); }

// The grey that a badge's picture shows the photo through.
inline constexpr Rgb badge_key { 128, 128, 128 };

// The badge's picture, read from the program's own picture files.
const testing_support::ScreenImage& badge_picture(const BadgeToggle& toggle);

}
