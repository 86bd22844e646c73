// Each control carries its mouse pointer, the arrow or the pointing hand, on its own
// window, whether it was set before the control was realized or after.

#include "tests/widget/WidgetTest.h"
#include "ui/controls/PicBox.h"
#include "ui/controls/TransLabel.h"

#include <gdkmm/cursor.h>

using namespace widget_testing;

namespace {

Gdk::CursorType cursor_of(ui::Control& control)
{
    auto cursor = control.get_window() ? control.get_window()->get_cursor() : Glib::RefPtr<Gdk::Cursor>();
    return cursor ? cursor->get_cursor_type() : Gdk::BLANK_CURSOR;
}

class PointerShape : public WidgetTest { };

TEST_F(PointerShape, IsSetOnTheControlsWindowBeforeAndAfterItIsRealized)
{
    make_window(300, 200);
    auto* hand = Gtk::manage(new ui::PicBox("hand", 50, 50));
    auto* arrow = Gtk::manage(new ui::TransLabel("arrow", 50, 50));
    hand->set_pointer(ui::Pointer::Hand);
    for (ui::Control* c : std::initializer_list<ui::Control*> { hand, arrow }) {
        c->show();
        client().add_child(*c, c == hand ? 20 : 100, 20);
    }
    show_window();
    EXPECT_EQ(cursor_of(*hand), Gdk::HAND2);
    EXPECT_EQ(cursor_of(*arrow), Gdk::LEFT_PTR);

    hand->set_pointer(ui::Pointer::Arrow);
    arrow->set_pointer(ui::Pointer::Hand);
    EXPECT_EQ(cursor_of(*hand), Gdk::LEFT_PTR);
    EXPECT_EQ(cursor_of(*arrow), Gdk::HAND2);
}

}
