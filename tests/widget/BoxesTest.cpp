// How the plain containers draw: a shape box is its background, a one-pixel outline in
// its line colour inside its rectangle and its fill; a group box fills itself with its
// background and writes its caption in the caption colour.

#include "tests/widget/WidgetTest.h"
#include "ui/controls/GroupBox.h"
#include "ui/controls/ShapeBox.h"

using namespace widget_testing;

namespace {

constexpr Colour face = to_colour(platform::dialog_face_colour);

struct ShapeCase {
    const char* name;
    int width, height;
    bool filled;
};

// Named in test listings by its name alone.
void PrintTo(const ShapeCase& c, std::ostream* out) { *out << c.name; }

class ShapeBoxDrawing : public WidgetTest, public ::testing::WithParamInterface<ShapeCase> { };

TEST_P(ShapeBoxDrawing, IsAnOutlineInsideItsRectangleAroundItsFill)
{
    const ShapeCase c = GetParam();
    make_window(300, 200);
    auto* box = Gtk::manage(new ui::ShapeBox("box", c.width, c.height, to_platform(blue),
                                             c.filled ? std::optional(to_platform(yellow)) : std::nullopt));
    box->show();
    client().add_child(*box, 40, 40);
    // On a surface of another colour, so that anything drawn beyond the box shows.
    window().set_background_picture(solid_image(4, 4, green));
    show_window();

    const ScreenImage seen = look(*box);
    for (int y = 0; y < c.height; ++y) {
        for (int x = 0; x < c.width; ++x) {
            const bool outline = x == 0 || y == 0 || x == c.width - 1 || y == c.height - 1;
            ASSERT_EQ(seen.at(x, y), outline ? blue : c.filled ? yellow : face) << "at " << x << ", " << y;
        }
    }
    for (auto [x, y] : { std::pair { -1, 0 }, { c.width, c.height - 1 }, { 0, -1 }, { c.width - 1, c.height } })
        EXPECT_EQ(pixel(*box, x, y), green) << "beside the box at " << x << ", " << y;
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShapeBoxDrawing,
                         ::testing::Values(ShapeCase { "Filled", 152, 100, true },
                                           ShapeCase { "Unfilled", 152, 100, false },
                                           ShapeCase { "OnePixelHighIsALine", 120, 1, false },
                                           ShapeCase { "OnePixelWideIsALine", 1, 80, true },
                                           ShapeCase { "TwoByTwo", 2, 2, true }),
                         [](const auto& info) { return std::string(info.param.name); });

class GroupBoxDrawing : public WidgetTest { };

TEST_F(GroupBoxDrawing, FillsItsBackgroundAndWritesItsCaptionInItsColour)
{
    make_window(300, 200);
    auto* group = Gtk::manage(new ui::GroupBox("group", 200, 120, "MMMM 分组", to_platform(red), to_platform(yellow)));
    group->show();
    auto* plain = Gtk::manage(new ui::GroupBox("plain", 60, 60, "", to_platform(red), to_platform(cyan)));
    plain->show();
    client().add_child(*group, 20, 20);
    client().add_child(*plain, 230, 20);
    show_window();

    // The middle is background, the caption in the top band is in its colour.
    EXPECT_EQ(pixel(*group, 100, 60), yellow);
    const ScreenImage seen = look(*group);
    int caption_pixels = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 200; ++x)
            caption_pixels += seen.at(x, y) == red;
    EXPECT_GT(caption_pixels, 0);
    // Without a caption, no caption colour at all.
    const ScreenImage bare = look(*plain);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x)
            ASSERT_NE(bare.at(x, y), red) << "at " << x << ", " << y;
    EXPECT_EQ(bare.at(30, 30), cyan);
}

}
