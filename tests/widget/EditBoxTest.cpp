// The single-line edit box: black text on white, any characters on one line however
// long, and its selection shown only while it has the focus.

#include "tests/support/Keyboard.h"
#include "tests/widget/WidgetTest.h"
#include "ui/controls/EditBox.h"

using namespace widget_testing;

namespace {

// A pixel of the selection highlight: clearly coloured, where text and background are
// black, white and the greys between them.
bool coloured(Colour c)
{
    const int high = std::max({ c.red, c.green, c.blue });
    const int low = std::min({ c.red, c.green, c.blue });
    return high - low > 40;
}

// Inside the box's edge, which a theme may draw in a colour of its own.
constexpr int edge = 3;

int coloured_pixels(const ScreenImage& image)
{
    int count = 0;
    for (int y = edge; y < image.height() - edge; ++y)
        for (int x = edge; x < image.width() - edge; ++x)
            count += coloured(image.at(x, y));
    return count;
}

Colour darkest(const ScreenImage& image)
{
    Colour dark = white;
    for (int y = edge; y < image.height() - edge; ++y) {
        for (int x = edge; x < image.width() - edge; ++x) {
            const Colour c = image.at(x, y);
            if (c.red + c.green + c.blue < dark.red + dark.green + dark.blue)
                dark = c;
        }
    }
    return dark;
}

class EditBoxTest : public WidgetTest {
protected:
    void build()
    {
        make_window(300, 120);
        first = Gtk::manage(new ui::EditBox("first", 121, 20));
        second = Gtk::manage(new ui::EditBox("second", 121, 20));
        for (auto [box, y] : { std::pair { first, 20 }, { second, 60 } }) {
            box->show();
            client().add_child(*box, 40, y);
        }
        show_window();
        ASSERT_TRUE(run_until([this] { return window().is_active(); })) << "the window did not become active";
    }

    void focus(ui::EditBox& box)
    {
        click(at(box, 60, 10));
        ASSERT_TRUE(run_until([&box] { return box.entry().has_focus(); }));
    }

    testing_support::Keyboard keyboard { m_x };
    ui::EditBox* first { nullptr };
    ui::EditBox* second { nullptr };
};

TEST_F(EditBoxTest, TakesAnyCharactersOnOneLineHoweverLong)
{
    build();
    focus(*first);
    const std::string typed = "QQ 10000 & <b>秀</b> 中文 " + std::string(60, 'M');
    keyboard.type_text(typed);
    EXPECT_TRUE(run_until([&] { return first->text() == typed; })) << first->text();
    // Still one line in its 121 × 20 rectangle.
    EXPECT_EQ(first->entry().get_allocated_height(), 20);
    EXPECT_EQ(first->entry().get_allocated_width(), 121);
}

TEST_F(EditBoxTest, ShowsBlackTextOnWhite)
{
    build();
    first->set_text("MMMMMMMM");
    // Without the focus, so that no selection is shown.
    focus(*second);
    const ScreenImage seen = look(*first);
    EXPECT_EQ(seen.at(110, 10), white);
    EXPECT_PRED3(near, darkest(seen), black, 40) << "the text is not black";
    EXPECT_EQ(coloured_pixels(seen), 0);
}

TEST_F(EditBoxTest, TheSelectionShowsOnlyWhileTheBoxHasTheFocus)
{
    build();
    first->set_text("MMMMMMMM");
    focus(*first);
    first->entry().select_region(0, -1);
    EXPECT_GT(coloured_pixels(look(*first)), 0) << "no selection to be seen while focused";

    focus(*second);
    int start = 0;
    int end = 0;
    ASSERT_TRUE(first->entry().get_selection_bounds(start, end)) << "the selection itself is kept";
    EXPECT_EQ(coloured_pixels(look(*first)), 0) << "the selection shows without the focus";

    focus(*first);
    first->entry().select_region(0, -1);
    EXPECT_GT(coloured_pixels(look(*first)), 0);
}

}
