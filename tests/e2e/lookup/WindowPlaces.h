#pragma once

// Where the controls that these tests use lie in the main window, in window coordinates
// (the page area starts at (1, 52)).

namespace lookup_e2e {

struct Area {
    int x;
    int y;
    int width;
    int height;

    int centre_x() const { return x + width / 2; }
    int centre_y() const { return y + height / 2; }
};

// The whole window.
constexpr Area window_area { 0, 0, 372, 550 };
// The header plates of the three sections.
constexpr Area section_plates[3] { { 8, 27, 70, 25 }, { 80, 27, 70, 25 }, { 152, 27, 70, 25 } };
// The strip that holds the plates and their labels: it looks different for each section.
constexpr Area header_strip { 8, 27, 214, 25 };

// The lookup page: its picture frame, the number box and the query button.
constexpr Area lookup_frame { 13, 64, 140, 226 };
constexpr Area number_box { 232, 251, 121, 20 };
constexpr Area query_button { 163, 274, 92, 28 };

// The banner's group box, which shows a window onto the banner view.
constexpr Area banner { 8, 304, 360, 200 };

// The link labels; the last one runs past the window's right edge, so only its visible part.
constexpr Area portal_label { 7, 522, 89, 16 };
constexpr Area trading_label { 104, 520, 89, 24 };
constexpr Area home_label { 216, 520, 89, 24 };
constexpr Area forum_label { 312, 520, 60, 24 };

}
