// The flat control skin: edit fields and group frames get a one-pixel outline in the
// scheme's colour with a one-pixel frame in the window colour inside it, disabled fields
// an outline in the dialog face darkened by 32; switching the skin off restores the look.

#include "platform/ControlSkin.h"
#include "tests/widget/WidgetTest.h"
#include "ui/controls/EditBox.h"
#include "ui/controls/GroupBox.h"

using namespace widget_testing;

namespace {

constexpr Colour face = to_colour(platform::dialog_face_colour);
constexpr Colour disabled_outline { 208, 208, 208 };

// Switches a scheme on for one test; the skin is the whole screen's, so it goes off after.
struct SkinScheme {
    explicit SkinScheme(int scheme) { platform::control_skin::apply(scheme); }
    ~SkinScheme() { platform::control_skin::apply(0); }
};

struct SchemeCase {
    const char* name;
    int scheme;
    Colour outline;
};

// Named in test listings by its name alone.
void PrintTo(const SchemeCase& c, std::ostream* out) { *out << c.name; }

class ControlSkin : public WidgetTest, public ::testing::WithParamInterface<SchemeCase> {
protected:
    void build()
    {
        make_window(320, 200);
        edit = Gtk::manage(new ui::EditBox("edit", 121, 20));
        disabled = Gtk::manage(new ui::EditBox("disabled", 121, 20));
        group = Gtk::manage(new ui::GroupBox("group", 120, 100, "", to_platform(black), to_platform(yellow)));
        for (ui::Control* c : std::initializer_list<ui::Control*> { edit, disabled, group })
            c->show();
        client().add_child(*edit, 20, 20);
        client().add_child(*disabled, 20, 60);
        client().add_child(*group, 180, 20);
        disabled->set_enabled(false);
        show_window();
    }

    // What shows at (x, y) of the control once the theme's style transitions have ended.
    Colour settled_pixel(ui::Control& control, int x, int y, Colour want)
    {
        run_until([&] { return pixel(control, x, y) == want; }, Milliseconds(3000));
        return pixel(control, x, y);
    }

    // The outermost pixel and the one inside it, half-way down the left and right edges and
    // half-way along the bottom edge.
    void expect_edges(ui::Control& control, Colour outline, Colour inner)
    {
        const int w = control.width();
        const int h = control.height();
        struct Edge { int x, y, dx, dy; };
        for (const Edge e : { Edge { 0, h / 2, 1, 0 }, Edge { w - 1, h / 2, -1, 0 }, Edge { w / 2, h - 1, 0, -1 } }) {
            EXPECT_EQ(settled_pixel(control, e.x, e.y, outline), outline)
                << control.name() << " at " << e.x << ", " << e.y;
            EXPECT_EQ(settled_pixel(control, e.x + e.dx, e.y + e.dy, inner), inner)
                << control.name() << " at " << e.x + e.dx << ", " << e.y + e.dy;
        }
    }

    ui::EditBox* edit { nullptr };
    ui::EditBox* disabled { nullptr };
    ui::GroupBox* group { nullptr };
};

TEST_P(ControlSkin, OutlinesFieldsAndGroupFramesInTheSchemesColour)
{
    const SchemeCase c = GetParam();
    build();
    {
        SkinScheme skin(c.scheme);
        expect_edges(*edit, c.outline, white);
        expect_edges(*disabled, disabled_outline, face);
        expect_edges(*group, c.outline, white);
        // Focused, the field keeps the skin's outline.
        click(at(*edit, 60, 10));
        ASSERT_TRUE(run_until([this] { return edit->entry().has_focus(); }));
        expect_edges(*edit, c.outline, white);
    }
    // Off again: neither the scheme's outline nor the disabled one is left, once the
    // theme's transitions are over.
    auto still_outlined = [this](ui::Control& control, Colour outline) {
        return !run_until([&] { return pixel(control, 0, 10) != outline; }, Milliseconds(3000));
    };
    EXPECT_FALSE(still_outlined(*edit, c.outline));
    EXPECT_FALSE(still_outlined(*disabled, disabled_outline));
    EXPECT_FALSE(still_outlined(*group, c.outline));
}

INSTANTIATE_TEST_SUITE_P(Schemes, ControlSkin,
                         ::testing::Values(SchemeCase { "SteelBlue", 1, { 123, 158, 189 } },
                                           SchemeCase { "OliveGreen", 2, { 164, 185, 127 } },
                                           SchemeCase { "Silver", 3, { 198, 197, 215 } }),
                         [](const auto& info) { return std::string(info.param.name); });

}
