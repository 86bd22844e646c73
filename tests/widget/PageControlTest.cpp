// A page control shows only the children of its current page; a control inside a page
// that is not current is not shown, whatever its own visible setting, and that setting
// takes effect when its page becomes current.

#include "tests/widget/WidgetTest.h"
#include "ui/controls/EditBox.h"
#include "ui/controls/PageControl.h"
#include "ui/controls/PicBtn.h"
#include "ui/controls/ShapeBox.h"

using namespace widget_testing;

namespace {

constexpr Colour page_colour = to_colour(platform::dialog_face_colour);

struct Button {
    ui::PicBtn* control;
    int clicks { 0 };

    Button(const std::string& name, Colour colour)
        : control(Gtk::manage(new ui::PicBtn(name, 80, 40, ui::PicBtn::Mode::Push)))
    {
        control->set_picture(ui::PicBtn::Look::Normal, solid_image(80, 40, colour));
        control->signal_click().connect([this] { ++clicks; });
        control->show();
    }
};

// Three pages: a red button on page 0, a blue one at the same place on page 1, and on
// page 2 a shape box holding a green button.
class PageControlTest : public WidgetTest {
protected:
    void build()
    {
        make_window(300, 200);
        pages = Gtk::manage(new ui::PageControl("pages", 240, 160, 3));
        pages->show();
        client().add_child(*pages, 30, 20);
        pages->add_page_child(*on_0.control, 0, 20, 20);
        pages->add_page_child(*on_1.control, 1, 20, 20);
        box = Gtk::manage(new ui::ShapeBox("box", 120, 80, to_platform(black), to_platform(white)));
        box->show();
        pages->add_page_child(*box, 2, 100, 60);
        box->add_child(*in_box.control, 10, 10);
        pages->set_current_page(0);
        show_window();
    }

    Colour shows_at_buttons() { return pixel(*pages, 60, 40); }

    ui::PageControl* pages { nullptr };
    Button on_0 { "on_0", red };
    Button on_1 { "on_1", blue };
    Button in_box { "in_box", green };
    ui::ShapeBox* box { nullptr };
};

TEST_F(PageControlTest, OnlyTheCurrentPagesChildrenShowAndTakePresses)
{
    build();
    struct Expect {
        int page;
        Colour at_buttons;
        bool box_shown;
    };
    for (const Expect e : { Expect { 0, red, false }, Expect { 1, blue, false }, Expect { 2, page_colour, true },
                            Expect { 0, red, false } }) {
        pages->set_current_page(e.page);
        EXPECT_EQ(pages->current_page(), e.page);
        EXPECT_EQ(shows_at_buttons(), e.at_buttons) << "page " << e.page;
        EXPECT_EQ(pixel(*in_box.control, 40, 20), e.box_shown ? green : page_colour) << "page " << e.page;
        EXPECT_EQ(on_0.control->is_shown(), e.page == 0);
        EXPECT_EQ(on_1.control->is_shown(), e.page == 1);
        EXPECT_EQ(box->is_shown(), e.page == 2);
        EXPECT_EQ(in_box.control->is_shown(), e.page == 2);
        // Each control keeps its own visible setting all along.
        EXPECT_TRUE(on_0.control->get_visible());
        EXPECT_TRUE(in_box.control->get_visible());

        const int clicks_before[] = { on_0.clicks, on_1.clicks, in_box.clicks };
        click(at(*pages, 60, 40));
        click(at(*in_box.control, 40, 20));
        EXPECT_EQ(on_0.clicks - clicks_before[0], e.page == 0 ? 1 : 0) << "page " << e.page;
        EXPECT_EQ(on_1.clicks - clicks_before[1], e.page == 1 ? 1 : 0) << "page " << e.page;
        EXPECT_EQ(in_box.clicks - clicks_before[2], e.page == 2 ? 1 : 0) << "page " << e.page;
    }
}

TEST_F(PageControlTest, VisibleWrittenWhileThePageIsHiddenTakesEffectWhenItBecomesCurrent)
{
    build();
    pages->set_current_page(1);

    // Hidden while its page is away: not there when the page comes back.
    on_0.control->set_shown(false);
    in_box.control->set_shown(false);
    pages->set_current_page(0);
    EXPECT_FALSE(on_0.control->is_shown());
    EXPECT_EQ(shows_at_buttons(), page_colour);
    click(at(*pages, 60, 40));
    EXPECT_EQ(on_0.clicks, 0);
    pages->set_current_page(2);
    EXPECT_TRUE(box->is_shown());
    EXPECT_FALSE(in_box.control->is_shown());
    EXPECT_EQ(pixel(*in_box.control, 40, 20), white);

    // Shown again while its page is away: still not shown, until the page is current.
    pages->set_current_page(1);
    on_0.control->set_shown(true);
    in_box.control->set_shown(true);
    EXPECT_FALSE(on_0.control->is_shown());
    EXPECT_FALSE(in_box.control->is_shown());
    EXPECT_EQ(shows_at_buttons(), blue);
    pages->set_current_page(0);
    EXPECT_TRUE(on_0.control->is_shown());
    EXPECT_EQ(shows_at_buttons(), red);
    pages->set_current_page(2);
    EXPECT_TRUE(in_box.control->is_shown());
    EXPECT_EQ(pixel(*in_box.control, 40, 20), green);
}

TEST_F(PageControlTest, AControlIsShownOnlyWhileEveryAncestorIsShown)
{
    build();
    pages->set_current_page(2);
    ASSERT_TRUE(in_box.control->is_shown());
    box->set_shown(false);
    EXPECT_FALSE(in_box.control->is_shown());
    EXPECT_TRUE(in_box.control->get_visible());
    box->set_shown(true);
    pages->set_shown(false);
    EXPECT_FALSE(in_box.control->is_shown());
    EXPECT_FALSE(box->is_shown());
    EXPECT_EQ(pixel(*in_box.control, 40, 20), to_colour(platform::dialog_face_colour)) << "the window surface";
    pages->set_shown(true);
    EXPECT_TRUE(in_box.control->is_shown());
    EXPECT_EQ(pixel(*in_box.control, 40, 20), green);
}

TEST_F(PageControlTest, AnUnknownPageChangesNothing)
{
    build();
    for (int page : { -1, 3, 100 }) {
        pages->set_current_page(page);
        EXPECT_EQ(pages->current_page(), 0);
        EXPECT_TRUE(on_0.control->is_shown());
        EXPECT_EQ(shows_at_buttons(), red);
    }
}

}

namespace {

TEST_F(PageControlTest, OverlappingSiblingsOnAPageShownLaterKeepTheirStacking)
{
    make_window(300, 200);
    pages = Gtk::manage(new ui::PageControl("pages", 240, 160, 2));
    pages->show();
    client().add_child(*pages, 30, 20);
    // On page 1, added first and so on top: a red button over a blue one.
    pages->add_page_child(*on_0.control, 1, 20, 20);
    pages->add_page_child(*on_1.control, 1, 60, 40);
    pages->set_current_page(0);
    show_window();

    for (int round = 0; round < 2; ++round) {
        pages->set_current_page(1);
        // (80, 50) of the page lies on both buttons.
        EXPECT_EQ(pixel(*pages, 80, 50), red) << "round " << round;
        EXPECT_EQ(pixel(*pages, 130, 70), blue) << "round " << round;
        click(at(*pages, 80, 50));
        EXPECT_EQ(on_0.clicks, round + 1);
        EXPECT_EQ(on_1.clicks, 0);
        pages->set_current_page(0);
        EXPECT_EQ(pixel(*pages, 80, 50), page_colour);
    }
}

}

namespace {

// An edit box on a page that is not current, never laid out, widens the area GTK lets the
// page control draw on up to the window's corner; the page control still paints its own
// rectangle only, and the window around it keeps its picture.
TEST_F(PageControlTest, PaintsOnlyItsOwnRectangle)
{
    make_window(300, 200);
    window().set_background_picture(solid_image(300, 200, yellow));
    pages = Gtk::manage(new ui::PageControl("pages", 240, 160, 2));
    pages->show();
    client().add_child(*pages, 30, 20);
    auto* edit = Gtk::manage(new ui::EditBox("edit", 121, 20));
    edit->show();
    pages->add_page_child(*edit, 1, 100, 120);
    pages->set_current_page(0);
    show_window();

    EXPECT_EQ(pixel(*pages, 120, 80), page_colour);
    for (const Point outside : { Point { 10, 10 }, Point { 100, 10 }, Point { 10, 100 }, Point { 285, 190 } })
        EXPECT_EQ(pixel(client(), outside.x, outside.y), yellow) << outside.x << ", " << outside.y;
}

}
