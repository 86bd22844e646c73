// What a picture button shows: which of its pictures, drawn how, and where a key colour
// cuts it away so that what lies beneath shows and takes presses.

#include "tests/widget/WidgetTest.h"
#include "ui/controls/PicBtn.h"

using namespace widget_testing;
using Look = ui::PicBtn::Look;
using Mode = ui::PicBtn::Mode;

namespace {

// The colour the window paints where no control covers it, used to check what shows around a
// button.
constexpr Colour surface_colour = to_colour(platform::dialog_face_colour);

// Gtk::manage hands the button to the container it is added to; show() makes it appear once the
// window is shown.
ui::PicBtn* make_button(const std::string& name, int width, int height, Mode mode = Mode::Push)
{
    auto* button = Gtk::manage(new ui::PicBtn(name, width, height, mode));
    button->show();
    return button;
}

// --- which picture shows ---

enum class Pointer { Away, Over, HeldDown };

// One row of the choice table: the four flags say which looks get a picture, and shown is the
// colour expected at every checked pixel.
struct ChoiceCase {
    const char* name;
    bool normal, hover, pressed, disabled; // which pictures the button has
    bool enabled;
    Pointer pointer;
    Colour shown;
};

// Named in test listings by its name alone.
void PrintTo(const ChoiceCase& c, std::ostream* out) { *out << c.name; }

class PictureChoice : public WidgetTest, public ::testing::WithParamInterface<ChoiceCase> { };

// Looks are preferred in the order disabled, then pressed or hover, then normal, falling back to
// normal when the preferred look has no picture.
TEST_P(PictureChoice, FollowsDisabledHoverPressedThenNormal)
{
    const ChoiceCase c = GetParam();
    make_window(200, 120);
    ui::PicBtn* button = make_button("button", 40, 30);
    // Each look gets its own solid colour, so the colour seen tells which picture was chosen.
    const std::pair<bool, std::pair<Look, Colour>> pictures[] = {
        { c.normal, { Look::Normal, red } },
        { c.hover, { Look::Hover, green } },
        { c.pressed, { Look::Pressed, blue } },
        { c.disabled, { Look::Disabled, grey } },
    };
    for (auto [has, picture] : pictures) {
        if (has)
            button->set_picture(picture.first, solid_image(40, 30, picture.second));
    }
    client().add_child(*button, 30, 30);
    button->set_enabled(c.enabled);
    show_window();

    // HeldDown also moves the pointer in first, so a pressed button is hovered too; hence the case
    // where a missing pressed picture falls back to normal, not hover.
    if (c.pointer != Pointer::Away)
        move_to(at(*button, 20, 15));
    if (c.pointer == Pointer::HeldDown)
        press();
    // The centre and two opposite corners show the 40 × 30 picture filling the whole 40 × 30
    // button.
    EXPECT_EQ(pixel(*button, 20, 15), c.shown);
    EXPECT_EQ(pixel(*button, 0, 0), c.shown);
    EXPECT_EQ(pixel(*button, 39, 29), c.shown);
}

// The last lambda names each instance by its case name, which gtest requires to be made of letters
// and digits only.
INSTANTIATE_TEST_SUITE_P(
    Cases, PictureChoice,
    ::testing::Values(
        ChoiceCase { "AtRestTheNormalPicture", true, true, true, true, true, Pointer::Away, red },
        ChoiceCase { "HoveredTheHoverPicture", true, true, true, true, true, Pointer::Over, green },
        ChoiceCase { "HoveredWithoutHoverPictureTheNormalOne", true, false, true, false, true, Pointer::Over, red },
        ChoiceCase { "PressedThePressedPicture", true, true, true, true, true, Pointer::HeldDown, blue },
        ChoiceCase { "PressedWithoutPressedPictureTheNormalOneNotTheHoverOne", true, true, false, false, true,
                     Pointer::HeldDown, red },
        ChoiceCase { "DisabledTheDisabledPictureWhateverThePointerDoes", true, true, true, true, false,
                     Pointer::HeldDown, grey },
        ChoiceCase { "DisabledWithoutDisabledPictureTheNormalOne", true, true, true, false, false, Pointer::Over, red },
        ChoiceCase { "WithoutNormalPictureNothingButBlack", false, true, false, false, true, Pointer::Away, black }),
    [](const auto& info) { return std::string(info.param.name); });

// --- how it is drawn ---

class PicBtnDrawing : public WidgetTest { };

TEST_F(PicBtnDrawing, APictureSmallerThanTheButtonLiesUnscaledAtTheTopLeftOnBlack)
{
    make_window(200, 120);
    ui::PicBtn* button = make_button("button", 60, 40);
    // 30 × 20: ten red columns, then green.
    button->set_picture(Look::Normal, make_image(30, 20, [](int x, int) { return x < 10 ? red : green; }));
    client().add_child(*button, 30, 30);
    show_window();

    const ScreenImage seen = look(*button);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 60; ++x) {
            // The picture covers only x < 30 and y < 20: at (45, 5) black is expected, at (15, 5)
            // green, at (5, 25) black.
            const Colour want = y >= 20 || x >= 30 ? black : x < 10 ? red : green;
            ASSERT_EQ(seen.at(x, y), want) << "at " << x << ", " << y;
        }
    }
}

// The button shows only the picture's top-left 60 × 40: every row is above 50, so columns 0 to 49
// are red, 50 to 59 green, and blue and yellow never appear.
TEST_F(PicBtnDrawing, APictureLargerThanTheButtonIsCutOffAtItsEdges)
{
    make_window(200, 120);
    ui::PicBtn* button = make_button("button", 60, 40);
    // 100 × 100 in quadrants of 50 × 50.
    button->set_picture(Look::Normal, make_image(100, 100, [](int x, int y) {
                            return y < 50 ? (x < 50 ? red : green) : (x < 50 ? blue : yellow);
                        }));
    client().add_child(*button, 30, 30);
    show_window();

    EXPECT_EQ(pixel(*button, 0, 0), red);
    EXPECT_EQ(pixel(*button, 49, 39), red);
    EXPECT_EQ(pixel(*button, 50, 0), green);
    EXPECT_EQ(pixel(*button, 59, 39), green);
    // Around the button, the window's own surface.
    EXPECT_EQ(pixel(*button, 60, 10), surface_colour);
    EXPECT_EQ(pixel(*button, 10, 40), surface_colour);
    EXPECT_EQ(pixel(*button, 55, 45), surface_colour);
}

// --- key colour ---

// A yellow push button under a 60 × 40 keyed one whose 40 × 40 pictures leave their left
// half, a 4 × 4 hole and the last 20 columns of the button to what lies beneath.
class KeyColour : public WidgetTest {
protected:
    void build(Mode mode = Mode::Push)
    {
        make_window(240, 140);
        // The 200 × 100 backdrop at (10, 10) lies under all of keyed's rectangle, from (40, 30) to
        // (100, 70), so every pixel keyed gives up shows yellow.
        backdrop = make_button("backdrop", 200, 100);
        backdrop->set_picture(Look::Normal, solid_image(200, 100, yellow));
        backdrop->signal_click().connect([this] { ++backdrop_clicks; });
        keyed = make_button("keyed", 60, 40, mode);
        keyed->set_key_colour(to_platform(magenta));
        // Columns 0 to 19 and the hole at columns 30 to 33, rows 10 to 13 are key colour; the rest
        // is red.
        keyed->set_picture(Look::Normal, make_image(40, 40, [](int x, int y) {
                               const bool hole = x >= 30 && x < 34 && y >= 10 && y < 14;
                               return x < 20 || hole ? magenta : red;
                           }));
        keyed->signal_click().connect([this] { ++keyed_clicks; });
        client().add_child(*keyed, 40, 30);
        client().add_child(*backdrop, 10, 10);
        show_window();
    }

    ui::PicBtn* backdrop { nullptr };
    ui::PicBtn* keyed { nullptr };
    // The counters only grow, so tests that click many times compare their differences.
    int backdrop_clicks { 0 };
    int keyed_clicks { 0 };
};

// A point in keyed's own pixels; on_button says it should show red and take the press itself.
struct Probe {
    const char* where;
    int x, y;
    bool on_button;
};

// On the picture's own pixels, on key-coloured ones, beside the picture inside the button.
constexpr Probe probes[] = {
    { "picture", 25, 5, true },    { "picture", 39, 39, true }, { "picture", 34, 14, true },
    { "key", 5, 5, false },        { "key", 19, 39, false },    { "hole", 30, 10, false },
    { "hole", 33, 13, false },     { "beside", 40, 0, false },  { "beside", 59, 39, false },
};

TEST_F(KeyColour, KeyPixelsAndTheRestOfTheRectangleShowWhatLiesBeneath)
{
    build();
    for (const Probe& p : probes)
        EXPECT_EQ(pixel(*keyed, p.x, p.y), p.on_button ? red : yellow) << p.where << " " << p.x << ", " << p.y;
}

// Before and after counts are taken per probe because every click adds to the shared counters.
TEST_F(KeyColour, PressesOnKeyPixelsAndBesideThePictureReachTheControlBeneath)
{
    build();
    for (const Probe& p : probes) {
        const int keyed_before = keyed_clicks;
        const int backdrop_before = backdrop_clicks;
        click(at(*keyed, p.x, p.y));
        EXPECT_EQ(keyed_clicks - keyed_before, p.on_button ? 1 : 0) << p.where << " " << p.x << ", " << p.y;
        EXPECT_EQ(backdrop_clicks - backdrop_before, p.on_button ? 0 : 1) << p.where << " " << p.x << ", " << p.y;
    }
}

TEST_F(KeyColour, TheShapeFollowsTheHoverPicture)
{
    build();
    // Hovered and pressed, the button shows a picture with no key pixel at all.
    keyed->set_picture(Look::Hover, solid_image(40, 40, green));
    keyed->set_picture(Look::Pressed, solid_image(40, 40, blue));
    // Before hovering, (5, 5) is key colour and shows the backdrop.
    ASSERT_EQ(pixel(*keyed, 5, 5), yellow);

    // (25, 5) is a red pixel, so the pointer lands on the button and hovers it.
    move_to(at(*keyed, 25, 5));
    EXPECT_EQ(pixel(*keyed, 5, 5), green);
    // Onto what was key colour: the pointer is still over the button, which stays hovered.
    move_to(at(*keyed, 5, 5));
    EXPECT_EQ(pixel(*keyed, 5, 5), green);
    // (31, 11) lay in the hole of the normal picture.
    EXPECT_EQ(pixel(*keyed, 31, 11), green);
    click(at(*keyed, 5, 5));
    EXPECT_EQ(keyed_clicks, 1);
    EXPECT_EQ(backdrop_clicks, 0);

    // Away from it, the normal picture's shape is back.
    move_to(at(*backdrop, 190, 90));
    EXPECT_EQ(pixel(*keyed, 5, 5), yellow);
    click(at(*keyed, 5, 5));
    EXPECT_EQ(keyed_clicks, 1);
    EXPECT_EQ(backdrop_clicks, 1);
}

TEST_F(KeyColour, TheShapeFollowsANewPictureAndTheCheckedPicture)
{
    // In TwoState mode, checked shows the pressed picture, whose columns 30 to 39 are key colour.
    build(Mode::TwoState);
    keyed->set_picture(Look::Pressed, make_image(40, 40, [](int x, int) { return x < 30 ? blue : magenta; }));

    // Checked: the pressed picture's shape, columns 0 to 29.
    keyed->set_checked(true);
    EXPECT_EQ(pixel(*keyed, 5, 5), blue);
    EXPECT_EQ(pixel(*keyed, 35, 5), yellow);
    // (35, 5) is key colour in the pressed picture, so the press reaches the backdrop and keyed
    // stays checked.
    click(at(*keyed, 35, 5));
    EXPECT_EQ(backdrop_clicks, 1);
    EXPECT_EQ(keyed_clicks, 0);
    EXPECT_TRUE(keyed->is_checked());

    // Unchecked with a new normal picture, 50 columns wide: its shape, not the old one's.
    keyed->set_checked(false);
    // Column 45 lay beyond the old 40-column picture and showed yellow; the 50-column picture now
    // covers it, while column 55 still lies beyond.
    keyed->set_picture(Look::Normal, solid_image(50, 40, cyan));
    EXPECT_EQ(pixel(*keyed, 5, 5), cyan);
    EXPECT_EQ(pixel(*keyed, 45, 5), cyan);
    EXPECT_EQ(pixel(*keyed, 55, 5), yellow);
    click(at(*keyed, 45, 5));
    EXPECT_EQ(keyed_clicks, 1);
    EXPECT_EQ(backdrop_clicks, 1);
}

TEST_F(KeyColour, WithoutAnyPictureTheButtonIsNeitherDrawnNorHit)
{
    build();
    // Removing the normal picture while the key colour stays set leaves no pixel of keyed drawn or
    // hit.
    keyed->set_picture(Look::Normal, std::nullopt);
    // (30, 20) was a red picture pixel before.
    EXPECT_EQ(pixel(*keyed, 30, 20), yellow);
    click(at(*keyed, 30, 20));
    EXPECT_EQ(backdrop_clicks, 1);
    EXPECT_EQ(keyed_clicks, 0);
}

TEST_F(KeyColour, WithoutKeyColourTheWholeRectangleIsTheButton)
{
    build();
    keyed->set_key_colour(std::nullopt);
    // Key-coloured pixels are drawn as they are, and columns 40 to 59, beyond the picture, show
    // black as in an unkeyed button.
    EXPECT_EQ(pixel(*keyed, 5, 5), magenta);
    EXPECT_EQ(pixel(*keyed, 50, 5), black);
    click(at(*keyed, 5, 5));
    click(at(*keyed, 50, 5));
    EXPECT_EQ(keyed_clicks, 2);
    EXPECT_EQ(backdrop_clicks, 0);
}

}
