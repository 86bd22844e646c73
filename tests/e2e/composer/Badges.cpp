/*
 * Holds the eleven badge toggles with their places and pictures, and finds each badge's picture
 * among the program's layout pictures.
 */
#include "tests/e2e/composer/Badges.h"

#include "tests/support/LayoutPictures.h"

namespace composer_e2e {

// Each row holds the toggle's name and its place in the group box, the badge's name and its place
// in the frame, and the picture file. The toggles stand in two columns, at x 6 and x 101.
const std::array<BadgeToggle, badge_count> badge_toggles { {
    { "图形按钮8", 6, 17, "图形按钮25", 1, 1, "badge_vip.bmp" },
    { "图形按钮21", 101, 17, "图形按钮22", 98, 21, "badge_blue.bmp" },
    { "图形按钮11", 6, 48, "图形按钮10", 2, 21, "badge_yellow.bmp" },
    { "图形按钮23", 101, 48, "图形按钮24", 119, 21, "badge_king.bmp" },
    { "图形按钮12", 6, 79, "图形按钮13", 21, 21, "badge_red.bmp" },
    { "图形按钮26", 101, 79, "图形按钮27", 3, 40, "badge_book.bmp" },
    { "图形按钮14", 6, 109, "图形按钮15", 40, 21, "badge_green.bmp" },
    { "图形按钮28", 101, 109, "图形按钮29", 42, 3, "badge_year.bmp" },
    { "图形按钮17", 6, 140, "图形按钮16", 60, 21, "badge_purple.bmp" },
    { "图形按钮6", 101, 140, "图形按钮20", 21, 40, "badge_couple.bmp" },
    { "图形按钮18", 6, 172, "图形按钮19", 79, 21, "badge_pink.bmp" },
} };

const testing_support::ScreenImage& badge_picture(const BadgeToggle& toggle)
{
    return testing_support::layout_picture(toggle.picture);
}

}
