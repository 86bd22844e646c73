// Drag by body: a left-button press on the window's own surface, or on a picture box,
// shape box or group box, moves the window with the mouse as a title bar would; a press
// on any other kind of control is that control's and leaves the window where it is.

#include "tests/widget/WidgetTest.h"
#include "ui/controls/EditBox.h"
#include "ui/controls/GroupBox.h"
#include "ui/controls/PageControl.h"
#include "ui/controls/PicBox.h"
#include "ui/controls/PicBtn.h"
#include "ui/controls/ShapeBox.h"
#include "ui/controls/TransLabel.h"

using namespace widget_testing;

namespace {

enum class Target { Surface, PicBox, ShapeBox, GroupBox, PicBtn, TransLabel, EditBox, PageControl };

struct DragCase {
    const char* name;
    Target target;
    bool moves;
};

// Named in test listings by its name alone.
void PrintTo(const DragCase& c, std::ostream* out) { *out << c.name; }

class DragByBody : public WidgetTest, public ::testing::WithParamInterface<DragCase> { };

TEST_P(DragByBody, ADragOnTheBodyMovesTheWindowAndOnOtherControlsDoesNot)
{
    const DragCase c = GetParam();
    make_window(300, 200);
    ui::Control* target = nullptr;
    int control_saw = 0; // what the control did with the press, where it tells
    switch (c.target) {
    case Target::Surface:
        target = &client();
        break;
    case Target::PicBox:
        target = Gtk::manage(new ui::PicBox("target", 120, 80));
        break;
    case Target::ShapeBox:
        target = Gtk::manage(new ui::ShapeBox("target", 120, 80, to_platform(black), to_platform(white)));
        break;
    case Target::GroupBox:
        target = Gtk::manage(new ui::GroupBox("target", 120, 80, "分组", to_platform(blue), to_platform(white)));
        break;
    case Target::PicBtn: {
        auto* button = Gtk::manage(new ui::PicBtn("target", 120, 80, ui::PicBtn::Mode::Push));
        button->set_picture(ui::PicBtn::Look::Normal, solid_image(120, 80, red));
        // Released off the button after the drag, so no click: count presses by their look.
        button->set_picture(ui::PicBtn::Look::Pressed, solid_image(120, 80, blue));
        target = button;
        break;
    }
    case Target::TransLabel: {
        auto* label = Gtk::manage(new ui::TransLabel("target", 120, 80));
        label->set_text("MMMM");
        label->signal_left_press().connect([&] { ++control_saw; });
        target = label;
        break;
    }
    case Target::EditBox:
        target = Gtk::manage(new ui::EditBox("target", 120, 24));
        break;
    case Target::PageControl:
        target = Gtk::manage(new ui::PageControl("target", 120, 80, 2));
        break;
    }
    if (target != &client()) {
        target->show();
        client().add_child(*target, 60, 40);
    }
    show_window();
    const auto before = m_x.geometry(window_id());
    ASSERT_TRUE(before);

    // Inside the control (the surface: at a spot of its own), then 30 right and 20 down.
    const Point start = target == &client() ? at(client(), 20, 20) : at(*target, 10, 10);
    move_to(start);
    press();
    if (c.target == Target::PicBtn && pixel(*target, 60, 40) == blue)
        ++control_saw;
    for (int step = 1; step <= 5; ++step)
        move_to({ start.x + 6 * step, start.y + 4 * step });
    release();

    if (c.moves) {
        EXPECT_TRUE(run_until([&] {
            const auto now = m_x.geometry(window_id());
            return now && now->x == before->x + 30 && now->y == before->y + 20;
        })) << "the window did not follow the pointer";
    } else {
        process_events();
        EXPECT_EQ(m_x.geometry(window_id()), before);
    }

    switch (c.target) {
    case Target::PicBtn:
    case Target::TransLabel:
        EXPECT_EQ(control_saw, 1) << "the press did not reach the control";
        break;
    case Target::EditBox:
        EXPECT_TRUE(static_cast<ui::EditBox*>(target)->entry().has_focus()) << "the press did not reach the box";
        break;
    default:
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, DragByBody,
                         ::testing::Values(DragCase { "WindowSurface", Target::Surface, true },
                                           DragCase { "PicBox", Target::PicBox, true },
                                           DragCase { "ShapeBox", Target::ShapeBox, true },
                                           DragCase { "GroupBox", Target::GroupBox, true },
                                           DragCase { "PicBtn", Target::PicBtn, false },
                                           DragCase { "TransLabel", Target::TransLabel, false },
                                           DragCase { "EditBox", Target::EditBox, false },
                                           DragCase { "PageControl", Target::PageControl, false }),
                         [](const auto& info) { return std::string(info.param.name); });

class BodyPress : public WidgetTest { };

// The program was busy: the pointer was pressed, moved and released before the press was
// handled. The window goes where the drag ended.
TEST_F(BodyPress, ADragOverBeforeThePressIsHandledMovesTheWindowWhereItEnded)
{
    make_window(300, 200);
    show_window();
    const auto before = m_x.geometry(window_id());
    ASSERT_TRUE(before);
    const Point start = at(client(), 20, 20);
    move_to(start);
    drag_while_busy(start, { start.x + 30, start.y + 20 });
    EXPECT_TRUE(run_until([&] {
        const auto now = m_x.geometry(window_id());
        return now && now->x == before->x + 30 && now->y == before->y + 20;
    })) << "the window did not go where the drag ended";

    // A click handled late moves nothing.
    const auto moved = m_x.geometry(window_id());
    drag_while_busy({ start.x + 30, start.y + 20 }, { start.x + 30, start.y + 20 });
    process_events();
    EXPECT_EQ(m_x.geometry(window_id()), moved);
}

TEST_F(BodyPress, OnlyTheLeftButtonMovesTheWindow)
{
    make_window(300, 200);
    auto* box = Gtk::manage(new ui::PicBox("box", 120, 80));
    box->show();
    client().add_child(*box, 60, 40);
    show_window();
    const auto before = m_x.geometry(window_id());
    for (unsigned button : { 2u, 3u }) {
        const Point start = at(*box, 10, 10);
        move_to(start);
        press(button);
        move_to({ start.x + 30, start.y + 20 });
        release(button);
    }
    process_events();
    EXPECT_EQ(m_x.geometry(window_id()), before);
}

TEST_F(BodyPress, AControlInsideABoxKeepsItsPresses)
{
    make_window(300, 200);
    auto* group = Gtk::manage(new ui::GroupBox("group", 200, 140, "", to_platform(black), to_platform(white)));
    group->show();
    auto* button = Gtk::manage(new ui::PicBtn("button", 60, 30, ui::PicBtn::Mode::Push));
    button->set_picture(ui::PicBtn::Look::Normal, solid_image(60, 30, red));
    int clicks = 0;
    button->signal_click().connect([&] { ++clicks; });
    button->show();
    group->add_child(*button, 20, 30);
    client().add_child(*group, 40, 30);
    show_window();
    const auto before = m_x.geometry(window_id());

    click(at(*button, 30, 15));
    process_events();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(m_x.geometry(window_id()), before);
}

}
