// A disabled control takes no press: the press goes to whatever lies beneath it at that
// point, the next sibling below it there, else its parent. A disabled label still looks
// exactly like an enabled one.

#include "tests/widget/WidgetTest.h"
#include "ui/controls/PicBtn.h"
#include "ui/controls/TransLabel.h"

using namespace widget_testing;

namespace {

// Which control is disabled and pressed: a picture button, counted by its clicks, or a label,
// counted by its left presses.
enum class TopKind { PicBtn, TransLabel };
// Where the press should land: a button stacked with the disabled control in the client, the
// button that holds it, or the bare client surface, where a press drags the window.
enum class Beneath { Sibling, Parent, WindowSurface };

// One pairing of kinds; its name also names the instantiated test.
struct PassCase {
    const char* name;
    TopKind top;
    Beneath beneath;
};

// Named in test listings by its name alone.
void PrintTo(const PassCase& c, std::ostream* out) { *out << c.name; }

class DisabledPassThrough : public WidgetTest, public ::testing::WithParamInterface<PassCase> { };

// Every case presses the same point, 12, 15 inside the disabled control, and counts only the
// events that reach the control and the button beneath it.
TEST_P(DisabledPassThrough, APressOnADisabledControlReachesWhatLiesBeneath)
{
    const PassCase c = GetParam();
    make_window(300, 200);

    // The disabled control: a picture button or a label, counting what reaches it.
    int top_events = 0;
    ui::Control* top = nullptr;
    if (c.top == TopKind::PicBtn) {
        auto* button = Gtk::manage(new ui::PicBtn("top", 80, 30, ui::PicBtn::Mode::Push));
        button->set_picture(ui::PicBtn::Look::Normal, solid_image(80, 30, red));
        button->signal_click().connect([&] { ++top_events; });
        top = button;
    } else {
        auto* label = Gtk::manage(new ui::TransLabel("top", 80, 30));
        label->set_text("MMMM");
        label->set_text_colour(to_platform(red));
        label->signal_left_press().connect([&] { ++top_events; });
        top = label;
    }
    top->show();

    // What lies beneath it: a push button beside it in the stack, or holding it, or nothing
    // but the window's own surface.
    int beneath_clicks = 0;
    auto* under = Gtk::manage(new ui::PicBtn("under", 200, 120, ui::PicBtn::Mode::Push));
    under->set_picture(ui::PicBtn::Look::Normal, solid_image(200, 120, blue));
    under->signal_click().connect([&] { ++beneath_clicks; });
    under->show();
    // In each placement the disabled control ends at client 40, 40 (with a parent, 20 + 20). The
    // press at client 52, 55 then lies inside the 200 × 120 button, which spans 20 to 220 across
    // and 20 to 140 down.
    switch (c.beneath) {
    case Beneath::Sibling:
        client().add_child(*top, 40, 40);
        client().add_child(*under, 20, 20);
        break;
    case Beneath::Parent:
        client().add_child(*under, 20, 20);
        under->add_child(*top, 20, 20);
        break;
    case Beneath::WindowSurface:
        client().add_child(*top, 40, 40);
        break;
    }
    top->set_enabled(false);
    show_window();

    const Point start = at(*top, 12, 15);
    // Five moves of 6 right and 4 down come to 30 right and 20 down, so the window should end
    // exactly that far from where it was.
    if (c.beneath == Beneath::WindowSurface) {
        // The surface's answer to a press is moving the window.
        const auto before = m_x.geometry(window_id());
        ASSERT_TRUE(before);
        move_to(start);
        press();
        for (int step = 1; step <= 5; ++step)
            move_to({ start.x + 6 * step, start.y + 4 * step });
        release();
        EXPECT_TRUE(run_until([&] {
            const auto now = m_x.geometry(window_id());
            return now && now->x == before->x + 30 && now->y == before->y + 20;
        })) << "the window did not follow the pointer";
    } else {
        click(start);
        EXPECT_EQ(beneath_clicks, 1);
    }
    // Whichever way the press went, the disabled control saw none of it.
    EXPECT_EQ(top_events, 0);

    // Enabled again, the control takes its presses itself.
    top->set_enabled(true);
    click(at(*top, 12, 15));
    EXPECT_EQ(top_events, 1);
    EXPECT_EQ(beneath_clicks, c.beneath == Beneath::WindowSurface ? 0 : 1);
}

// Each kind of control with each placement, six cases in all.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DisabledPassThrough,
    ::testing::Values(PassCase { "PicBtnOnASibling", TopKind::PicBtn, Beneath::Sibling },
                      PassCase { "PicBtnOnItsParent", TopKind::PicBtn, Beneath::Parent },
                      PassCase { "PicBtnOnTheWindow", TopKind::PicBtn, Beneath::WindowSurface },
                      PassCase { "TransLabelOnASibling", TopKind::TransLabel, Beneath::Sibling },
                      PassCase { "TransLabelOnItsParent", TopKind::TransLabel, Beneath::Parent },
                      PassCase { "TransLabelOnTheWindow", TopKind::TransLabel, Beneath::WindowSurface }),
    [](const auto& info) { return std::string(info.param.name); });

class DisabledLabel : public WidgetTest { };

// Both labels lie on the same cyan plate, so any difference between their images comes from the
// label itself. The count of red pixels keeps two blank images from passing as equal.
TEST_F(DisabledLabel, IsDrawnExactlyLikeAnEnabledOne)
{
    make_window(300, 200);
    auto* plate = Gtk::manage(new ui::PicBtn("plate", 260, 120, ui::PicBtn::Mode::Push));
    plate->set_picture(ui::PicBtn::Look::Normal, solid_image(260, 120, cyan));
    plate->show();
    auto make_label = [&](const std::string& name) {
        auto* label = Gtk::manage(new ui::TransLabel(name, 100, 24));
        label->set_text("Morvanta 真人秀");
        label->set_text_colour(to_platform(red));
        label->show();
        return label;
    };
    ui::TransLabel* enabled = make_label("enabled");
    ui::TransLabel* disabled = make_label("disabled");
    client().add_child(*enabled, 30, 30);
    client().add_child(*disabled, 30, 90);
    // The plate is added after both labels, and the labels at 30, 30 and 30, 90 both fall within
    // its 20 to 280 by 20 to 140.
    client().add_child(*plate, 20, 20);
    disabled->set_enabled(false);
    show_window();

    const ScreenImage want = look(*enabled);
    const ScreenImage seen = look(*disabled);
    int text_pixels = 0;
    for (int y = 0; y < want.height(); ++y) {
        for (int x = 0; x < want.width(); ++x) {
            ASSERT_EQ(seen.at(x, y), want.at(x, y)) << "at " << x << ", " << y;
            text_pixels += want.at(x, y) == red;
        }
    }
    EXPECT_GT(text_pixels, 0) << "no pixel shows the text colour";
}

// The label's 64 × 16 at 33, 32 lies wholly on the 70 × 25 plate at 30, 27, leaving 3 pixels of
// plate on the left and 5 above.
TEST_F(DisabledLabel, APressOnTheTextOfADisabledLabelIsAPressOnTheTwoStatePlateBeneath)
{
    // As a section label lies on its header plate.
    make_window(300, 200);
    auto* label = Gtk::manage(new ui::TransLabel("label", 64, 16));
    label->set_text("MMMMMM");
    label->set_text_colour(to_platform(red));
    label->set_align(ui::TransLabel::Align::Centre);
    label->show();
    auto* plate = Gtk::manage(new ui::PicBtn("plate", 70, 25, ui::PicBtn::Mode::TwoState));
    plate->set_picture(ui::PicBtn::Look::Normal, solid_image(70, 25, cyan));
    plate->set_picture(ui::PicBtn::Look::Pressed, solid_image(70, 25, blue));
    int clicks = 0;
    plate->signal_click().connect([&] { ++clicks; });
    plate->show();
    client().add_child(*label, 33, 32);
    client().add_child(*plate, 30, 27);
    label->set_enabled(false);
    show_window();

    // A pixel of the text itself.
    const ScreenImage seen = look(*label);
    // The first red pixel in row order; both loop conditions stop as soon as one is found, so the
    // press lands on drawn text rather than on the label's empty area.
    std::optional<Point> on_text;
    for (int y = 0; y < seen.height() && !on_text; ++y)
        for (int x = 0; x < seen.width() && !on_text; ++x)
            if (seen.at(x, y) == red)
                on_text = Point { x, y };
    ASSERT_TRUE(on_text) << "no pixel of the text";

    // A single click on a two-state plate checks it and switches it to its pressed picture.
    click(at(*label, on_text->x, on_text->y));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(plate->is_checked());
    // Plate pixel 1, 1 lies outside the label, which starts at 3, 5 on the plate, so it shows the
    // pressed picture alone.
    EXPECT_EQ(pixel(*plate, 1, 1), blue);
    // The label is still drawn over the checked plate.
    EXPECT_EQ(pixel(*label, on_text->x, on_text->y), red);
}

}
