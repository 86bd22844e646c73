// Esc closes the window while it is active, also with an edit box holding the focus,
// since no control here claims the key; other keys go to the focused control.

#include "tests/support/Keyboard.h"
#include "tests/widget/WidgetTest.h"
#include "ui/controls/EditBox.h"
#include "ui/controls/PicBtn.h"

using namespace widget_testing;

namespace {

class EscCloses : public WidgetTest {
protected:
    // A window with an edit box and a button, active and counting how often it hid.
    void build()
    {
        make_window(300, 200);
        edit = Gtk::manage(new ui::EditBox("edit", 121, 20));
        edit->set_text("10000");
        edit->show();
        client().add_child(*edit, 40, 40);
        auto* button = Gtk::manage(new ui::PicBtn("button", 60, 30, ui::PicBtn::Mode::Push));
        button->set_picture(ui::PicBtn::Look::Normal, solid_image(60, 30, red));
        button->show();
        client().add_child(*button, 40, 100);
        window().signal_hide().connect([this] { ++hidden; });
        show_window();
        ASSERT_TRUE(run_until([this] { return window().is_active(); })) << "the window did not become active";
    }

    bool closed()
    {
        return run_until([this] { return hidden == 1; }) && m_x.wait_unmapped(window_id(), Milliseconds(5000));
    }

    testing_support::Keyboard keyboard { m_x };
    ui::EditBox* edit { nullptr };
    int hidden { 0 };
};

TEST_F(EscCloses, EscClosesTheActiveWindow)
{
    build();
    keyboard.key(XK_Escape);
    EXPECT_TRUE(closed());
}

TEST_F(EscCloses, EscClosesTheWindowWhileAnEditBoxHasTheFocus)
{
    build();
    click(at(*edit, 60, 10));
    ASSERT_TRUE(run_until([this] { return edit->entry().has_focus(); }));
    // Typing goes to the box and leaves the window open.
    keyboard.type_text("1");
    ASSERT_TRUE(run_until([this] { return edit->text().size() == 6; }))
        << "typed text did not reach the box: " << edit->text();
    EXPECT_EQ(hidden, 0);

    keyboard.key(XK_Escape);
    EXPECT_TRUE(closed());
}

TEST_F(EscCloses, EscClosesWithTheWholeTextOfTheBoxSelected)
{
    // A selection is the one thing an entry might take Esc for.
    build();
    edit->entry().grab_focus();
    edit->entry().select_region(0, -1);
    process_events();
    keyboard.key(XK_Escape);
    EXPECT_TRUE(closed());
}

}
