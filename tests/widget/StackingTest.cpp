// Stacking and clipping of controls: among siblings the one added first lies on top, both
// in what shows and in what takes a press; a child shows and takes presses only inside its
// parent, wherever it is placed.

#include "tests/widget/WidgetTest.h"
#include "ui/controls/PicBtn.h"
#include "ui/controls/ShapeBox.h"

#include <vector>

using namespace widget_testing;

namespace {

// A push button showing one colour all over, counting its clicks.
struct Plate {
    ui::PicBtn* button;
    int clicks { 0 };

    Plate(const std::string& name, int width, int height, Colour colour)
        : button(Gtk::manage(new ui::PicBtn(name, width, height, ui::PicBtn::Mode::Push)))
    {
        button->set_picture(ui::PicBtn::Look::Normal, solid_image(width, height, colour));
        button->signal_click().connect([this] { ++clicks; });
        button->show();
    }
};

// Two overlapping siblings in a 300 × 200 window not shown yet: red `first`, added first, at
// (20, 20) and blue `second` at (60, 60).
class Stacking : public WidgetTest {
protected:
    Stacking()
    {
        make_window(300, 200);
        client().add_child(*first.button, 20, 20);
        client().add_child(*second.button, 60, 60);
    }

    Plate first { "first", 100, 100, red };
    Plate second { "second", 100, 100, blue };
};

TEST_F(Stacking, TheSiblingAddedFirstLiesOnTopInDrawingAndInHitTesting)
{
    show_window();

    // (70, 70) of `second` lies under `first`; (90, 90) lies beside it.
    EXPECT_EQ(pixel(*second.button, 10, 10), red);
    EXPECT_EQ(pixel(*second.button, 90, 90), blue);
    EXPECT_EQ(pixel(*first.button, 10, 10), red);

    click(at(*second.button, 10, 10));
    EXPECT_EQ(first.clicks, 1);
    EXPECT_EQ(second.clicks, 0);
    click(at(*second.button, 90, 90));
    EXPECT_EQ(first.clicks, 1);
    EXPECT_EQ(second.clicks, 1);
}

TEST_F(Stacking, ASiblingShownLaterStaysInItsPlaceOfTheStack)
{
    first.button->set_shown(false);
    show_window();
    ASSERT_EQ(pixel(*second.button, 10, 10), blue);

    first.button->set_shown(true);
    EXPECT_EQ(pixel(*second.button, 10, 10), red);
    click(at(*second.button, 10, 10));
    EXPECT_EQ(first.clicks, 1);
    EXPECT_EQ(second.clicks, 0);

    // Hidden and shown again, the lower one does not rise either.
    second.button->set_shown(false);
    second.button->set_shown(true);
    EXPECT_EQ(pixel(*second.button, 10, 10), red);
    click(at(*second.button, 10, 10));
    EXPECT_EQ(first.clicks, 2);
    EXPECT_EQ(second.clicks, 0);
}

TEST_F(Stacking, AChildTakenOutLeavesTheStack)
{
    show_window();
    ASSERT_EQ(pixel(*second.button, 10, 10), red);

    client().remove(*first.button);
    EXPECT_EQ(first.button->parent_control(), nullptr);
    EXPECT_EQ(client().children(), std::vector<ui::Control*> { second.button });
    EXPECT_EQ(pixel(*second.button, 10, 10), blue);
    click(at(*second.button, 10, 10));
    EXPECT_EQ(second.clicks, 1);
    delete first.button; // no longer its container's to delete
}

// A child larger than its parent, at a place inside it or far to the top left of it.
struct ClipCase {
    const char* name;
    int child_x, child_y, child_width, child_height;
};

// Named in test listings by its name alone.
void PrintTo(const ClipCase& c, std::ostream* out) { *out << c.name; }

class Clipping : public WidgetTest, public ::testing::WithParamInterface<ClipCase> { };

TEST_P(Clipping, AChildShowsAndTakesPressesOnlyInsideItsParent)
{
    const ClipCase c = GetParam();
    make_window(420, 280);
    // Beneath everything, covering the whole window: it takes what the child must not.
    Plate backdrop("backdrop", 420, 280, yellow);
    auto* parent = Gtk::manage(new ui::ShapeBox("parent", 360, 200, to_platform(black), to_platform(white)));
    parent->show();
    client().add_child(*parent, 30, 40);
    client().add_child(*backdrop.button, 0, 0);
    Plate child("child", c.child_width, c.child_height, green);
    parent->add_child(*child.button, c.child_x, c.child_y);
    show_window();

    // Inside the parent, where the child lies: the child, at every corner.
    for (auto [x, y] : { std::pair { 0, 0 }, { 359, 0 }, { 0, 199 }, { 359, 199 }, { 180, 100 } }) {
        const int cx = std::max(x, c.child_x);
        const int cy = std::max(y, c.child_y);
        EXPECT_EQ(pixel(*parent, cx, cy), green) << cx << ", " << cy;
    }
    // Just outside the parent on each side, where the child's rectangle goes on: the backdrop.
    for (auto [x, y] : { std::pair { -1, 100 }, { 360, 100 }, { 180, -1 }, { 180, 200 }, { -10, -10 } })
        EXPECT_EQ(pixel(*parent, x, y), yellow) << x << ", " << y;

    click(at(*parent, 360, 100));
    click(at(*parent, 180, 200));
    EXPECT_EQ(child.clicks, 0);
    EXPECT_EQ(backdrop.clicks, 2);
    click(at(*parent, 359, 199));
    EXPECT_EQ(child.clicks, 1);
    EXPECT_EQ(backdrop.clicks, 2);
}

INSTANTIATE_TEST_SUITE_P(Places, Clipping,
                         ::testing::Values(ClipCase { "Inside", 10, 20, 500, 300 },
                                           ClipCase { "AtANegativePlace", -264, -360, 1500, 3600 }),
                         [](const auto& info) { return std::string(info.param.name); });

}
