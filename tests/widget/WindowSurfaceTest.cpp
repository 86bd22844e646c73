// The window's own surface: its background colour, or its picture stretched over the
// whole client area; and its place when centred on the screen.

#include "tests/widget/WidgetTest.h"

using namespace widget_testing;

namespace {

class WindowSurface : public WidgetTest { };

TEST_F(WindowSurface, WithoutPictureTheSurfaceIsTheDialogFaceColour)
{
    make_window(120, 90);
    show_window();
    const ScreenImage seen = look(client());
    // Every pixel of the 120 × 90 client area is checked, not just samples, so any stray border or
    // gap is caught.
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 120; ++x)
            ASSERT_EQ(seen.at(x, y), to_colour(platform::dialog_face_colour)) << "at " << x << ", " << y;
}

TEST_F(WindowSurface, ThePictureIsStretchedOverTheWholeClientArea)
{
    make_window(372, 550);
    // A 2 × 2 picture with red and green on top and blue and yellow below; stretched to 372 × 550,
    // each source pixel covers one quarter of the client area.
    window().set_background_picture(make_image(2, 2, [](int x, int y) {
        return y == 0 ? (x == 0 ? red : green) : (x == 0 ? blue : yellow);
    }));
    show_window();
    struct Spot { int x, y; Colour colour; };
    // Corners, plus spots a quarter of the way in from each edge (93 of 372, about 137 of 550), so
    // each lies well inside one quarter; the tolerance of 12 allows for colour blended in by the
    // stretch.
    for (const Spot s : { Spot { 0, 0, red }, Spot { 92, 137, red }, Spot { 371, 0, green }, Spot { 279, 137, green },
                          Spot { 0, 549, blue }, Spot { 92, 412, blue }, Spot { 371, 549, yellow },
                          Spot { 279, 412, yellow } })
        EXPECT_PRED3(near, pixel(client(), s.x, s.y), s.colour, 12) << "at " << s.x << ", " << s.y;

    // Taken away again: the colour.
    window().set_background_picture(std::nullopt);
    // pixel() repaints first, so the removed picture must give way to the colour at once.
    EXPECT_EQ(pixel(client(), 0, 0), to_colour(platform::dialog_face_colour));
}

struct CentreCase {
    const char* name;
    int width, height;
};

// Named in test listings by its name alone.
void PrintTo(const CentreCase& c, std::ostream* out) { *out << c.name; }

class Centring : public WidgetTest, public ::testing::WithParamInterface<CentreCase> { };

TEST_P(Centring, TheWindowStartsCentredOnTheScreenRoundedDown)
{
    const CentreCase c = GetParam();
    // The screen's size is read from the root window's geometry.
    const auto screen = m_x.geometry(m_x.root());
    ASSERT_TRUE(screen);
    make_window(c.width, c.height);
    window().centre_on_screen();
    // Throws unless the window comes up exactly there.
    show_window_at({ (screen->width - c.width) / 2, (screen->height - c.height) / 2 });
    // The size is checked as well, so centring must not resize the window.
    const auto placed = m_x.geometry(window_id());
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->width, c.width);
    EXPECT_EQ(placed->height, c.height);
}

// Odd sizes make the division round down: on a 1920-wide screen, width 371 gives (1920 − 371) / 2
// = 774, where 774.5 is exact.
INSTANTIATE_TEST_SUITE_P(Sizes, Centring,
                         ::testing::Values(CentreCase { "TheMainWindowsSize", 372, 550 },
                                           CentreCase { "OddSizes", 371, 549 }),
                         [](const auto& info) { return std::string(info.param.name); });

}
