#pragma once

#include "tests/support/Pointer.h"

#include <array>

// Where the program's main window has its controls, in the window's own coordinates (its
// top-left corner is (0, 0)): the one map of the window for every test that drives it. Places
// inside the page control, a group box or a frame are added up here once, so the tests name
// what they press and read instead of repeating sums.
namespace testing_support {

struct Area {
    int x { 0 };
    int y { 0 };
    int width { 0 };
    int height { 0 };

    constexpr Point centre() const { return { x + width / 2, y + height / 2 }; }
    constexpr Point at(int dx, int dy) const { return { x + dx, y + dy }; }
    constexpr bool contains(int px, int py) const { return px >= x && py >= y && px < x + width && py < y + height; }
};

namespace places {

constexpr int width = 372;
constexpr int height = 550;
constexpr Area window { 0, 0, width, height };

// Header strip: the title, the two title buttons, the section plates with their labels.
constexpr Area title { 8, 5, 256, 16 };
constexpr Area minimise { 300, 0, 32, 26 };
constexpr Area close { 331, 0, 42, 26 };
constexpr std::array<Area, 3> plates { { { 8, 27, 70, 25 }, { 80, 27, 70, 25 }, { 152, 27, 70, 25 } } };
constexpr std::array<Area, 3> labels { { { 11, 32, 64, 16 }, { 88, 32, 56, 16 }, { 155, 32, 64, 16 } } };
// Where the pointer rests between gestures: the bare title band right of the title label.
constexpr Point resting_point { 282, 12 };

// The page control and what lies on its pages.
constexpr Area pages { 1, 52, 367, 252 };
constexpr Area page(int x, int y, int w, int h) { return { pages.x + x, pages.y + y, w, h }; }
constexpr Point page_point(int x, int y) { return { pages.x + x, pages.y + y }; }

// Composer: the black mat with the photo frame in it, the group box with the toggles and the
// upload and save buttons.
constexpr Area composer_mat = page(5, 5, 152, 240);
constexpr Area photo_frame { composer_mat.x + 6, composer_mat.y + 7, 140, 226 };
constexpr Area composer_group = page(163, 5, 200, 239);
// A toggle of the group, 92 × 28, by its top-left corner in the group box.
constexpr Area group_toggle(int x, int y) { return { composer_group.x + x, composer_group.y + y, 92, 28 }; }
constexpr Area vip_toggle = group_toggle(6, 17);
constexpr Area year_toggle = group_toggle(101, 109);
constexpr Area composer_upload { composer_group.x + 6, composer_group.y + 205, 90, 26 };
constexpr Area composer_save { composer_group.x + 101, composer_group.y + 205, 92, 28 };

// Lookup: the black mat with the looked-up picture in it, the history group with its nine
// cells, the edit box for the QQ number, the query and save buttons.
constexpr Area lookup_mat = page(5, 5, 154, 239);
constexpr Area lookup_frame { lookup_mat.x + 7, lookup_mat.y + 7, 140, 226 };
constexpr Area history_group = page(163, 5, 200, 189);
constexpr std::array<Area, 9> history_cells { {
    { history_group.x + 12, history_group.y + 16, 50, 50 },
    { history_group.x + 75, history_group.y + 16, 50, 50 },
    { history_group.x + 137, history_group.y + 16, 50, 50 },
    { history_group.x + 12, history_group.y + 72, 50, 50 },
    { history_group.x + 75, history_group.y + 72, 50, 50 },
    { history_group.x + 137, history_group.y + 72, 50, 50 },
    { history_group.x + 12, history_group.y + 128, 50, 50 },
    { history_group.x + 75, history_group.y + 128, 50, 50 },
    { history_group.x + 137, history_group.y + 128, 50, 50 },
} };
constexpr Area edit_box = page(231, 199, 121, 20);
constexpr Area query_button = page(162, 222, 92, 28);
constexpr Area lookup_save = page(261, 222, 92, 28);

// Materials: the category buttons and the three sample pictures.
constexpr Area boys_button = page(7, 8, 96, 29);
constexpr std::array<Area, 3> samples { { page(24, 48, 103, 148), page(136, 48, 103, 148), page(248, 48, 103, 148) } };

// The banner's group box, which shows a window onto the banner view.
constexpr Area banner { 8, 304, 360, 200 };

// The bottom band's link labels; the last one runs past the window's right edge, so only its
// visible part.
constexpr Area portal_label { 7, 522, 89, 16 };
constexpr Area trading_label { 104, 520, 89, 24 };
constexpr Area home_label { 216, 520, 89, 24 };
constexpr Area forum_label { 312, 520, 60, 24 };

}

}
