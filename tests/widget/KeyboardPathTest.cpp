// The keyboard path through the main window's own layout: Tab and Shift+Tab visit the enabled,
// shown buttons, section plates, the edit box and the link labels in reading order; Space and
// Enter click what has the focus; the focus mark shows only once the keyboard is used.

#include "tests/support/Keyboard.h"
#include "tests/support/ScreenImage.h"
#include "tests/support/XDisplay.h"
#include "tests/widget/MainLoop.h"
#include "ui/controls/PageControl.h"
#include "ui/controls/PicBtn.h"
#include "ui/controls/TransLabel.h"
#include "ui/layout/LayoutBuilder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace widget_testing;
using testing_support::Keyboard;
using testing_support::Rgb;

namespace {

using Names = std::vector<std::string>;

const Names header { "图形按钮2", "图形按钮3", "图形按钮9", "图形按钮1", "图形按钮4" };
const Names links { "透明标签1", "透明标签6", "透明标签8", "透明标签9" };

Names concat(std::initializer_list<Names> parts)
{
    Names all;
    for (const Names& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

Names reversed(Names names)
{
    std::reverse(names.begin(), names.end());
    return names;
}

// Reading order on each page: top to bottom, left to right within a row.
const Names composer_order = concat({ header,
                                      { "图形按钮8", "图形按钮21", "图形按钮11", "图形按钮23", "图形按钮12",
                                        "图形按钮26", "图形按钮14", "图形按钮28", "图形按钮17", "图形按钮6",
                                        "图形按钮18", "图形按钮5", "图形按钮7" },
                                      links });
const Names lookup_order = concat({ header, { "编辑框1", "图形按钮31", "图形按钮30" }, links });
const Names materials_order =
    concat({ header, { "图形按钮34", "图形按钮35", "图形按钮36", "图形按钮33", "图形按钮32" }, links });

constexpr Rgb focus_outer { 5, 123, 195 };
constexpr Rgb focus_inner { 255, 255, 255 };

class MainWindowKeyboard : public ::testing::Test {
protected:
    MainWindowKeyboard()
    {
        ensure_toolkit();
        tree = ui::build_main_window(ui::layout::main_window(), ui::layout::main_window_controls(),
                                     ui::layout::main_window_captions());
    }

    ~MainWindowKeyboard() override
    {
        tree.reset();
        process_events();
    }

    ui::Window& window() { return tree->window(); }

    void show_page(int page)
    {
        tree->get<ui::PageControl>("高级选择夹1").set_current_page(page);
        window().move(200, 100);
        window().show();
        window().present();
        ASSERT_TRUE(run_until([this] { return window().is_active(); })) << "the window did not become active";
        repaint(window());
    }

    // The control that holds the focus, or the one around the widget that does; "" for none.
    std::string focused()
    {
        for (Gtk::Widget* w = window().get_focus(); w; w = w->get_parent()) {
            if (auto* control = dynamic_cast<ui::Control*>(w); control && !control->name().empty())
                return control->name();
        }
        return "";
    }

    // Presses the keys and waits until the focus has moved; returns where it went.
    std::string move_focus(std::initializer_list<testing_support::KeySymbol> keys)
    {
        const std::string before = focused();
        keyboard.key_combo(keys);
        run_until([&] { return focused() != before; }, Milliseconds(3000));
        return focused();
    }

    Names walk(std::initializer_list<testing_support::KeySymbol> keys, size_t count)
    {
        Names visited;
        for (size_t i = 0; i < count; ++i)
            visited.push_back(move_focus(keys));
        return visited;
    }

    void press(testing_support::KeySymbol key)
    {
        keyboard.key(key);
        process_events();
    }

    Rgb pixel(const ui::Control& control, int x, int y)
    {
        repaint(window());
        const auto geometry = m_x.geometry(x11_window(window()));
        const auto [left, top] = control.place_in_window();
        return testing_support::grab(m_x, geometry->x + left + x, geometry->y + top + y, 1, 1).at(0, 0);
    }

    testing_support::XDisplay m_x;
    Keyboard keyboard { m_x };
    std::unique_ptr<ui::ControlTree> tree;
};

struct OrderCase {
    const char* name;
    int page;
    const Names* order;
};

void PrintTo(const OrderCase& c, std::ostream* out)
{
    *out << c.name;
}

class TabOrder : public MainWindowKeyboard, public ::testing::WithParamInterface<OrderCase> { };

TEST_P(TabOrder, TabAndShiftTabGoThroughTheControlsInReadingOrder)
{
    const OrderCase c = GetParam();
    show_page(c.page);
    EXPECT_EQ(focused(), "") << "nothing has the focus before the first Tab";

    Names forward = *c.order;
    forward.push_back(c.order->front()); // and round again
    EXPECT_EQ(walk({ XK_Tab }, forward.size()), forward);

    window().unset_focus();
    Names backward = reversed(*c.order);
    backward.push_back(backward.front());
    EXPECT_EQ(walk({ XK_Shift_L, XK_Tab }, backward.size()), backward);
}

INSTANTIATE_TEST_SUITE_P(Pages, TabOrder,
                         ::testing::Values(OrderCase { "Composer", 0, &composer_order },
                                           OrderCase { "Lookup", 1, &lookup_order },
                                           OrderCase { "Materials", 2, &materials_order }),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowKeyboard, TabPassesByHiddenAndDisabledButtons)
{
    tree->get<ui::PicBtn>("图形按钮21").set_shown(false);
    tree->get<ui::PicBtn>("图形按钮11").set_enabled(false);
    show_page(0);
    tree->get<ui::PicBtn>("图形按钮8").grab_focus();
    EXPECT_EQ(walk({ XK_Tab }, 2), (Names { "图形按钮23", "图形按钮12" }));
}

TEST_F(MainWindowKeyboard, SpaceAndEnterClickTheFocusedButtonAndOpenTheFocusedLink)
{
    show_page(0);
    int toggle_clicks = 0;
    int plate_clicks = 0;
    int link_presses = 0;
    int minimise_clicks = 0;
    tree->get<ui::PicBtn>("图形按钮8").signal_click().connect([&] { ++toggle_clicks; });
    tree->get<ui::PicBtn>("图形按钮1").signal_click().connect([&] { ++plate_clicks; });
    tree->get<ui::PicBtn>("图形按钮2").signal_click().connect([&] { ++minimise_clicks; });
    tree->get<ui::TransLabel>("透明标签6").signal_left_press().connect([&] { ++link_presses; });

    // Before the first Tab nothing has the focus, so nothing is clicked.
    press(XK_space);
    press(XK_Return);
    EXPECT_EQ(minimise_clicks, 0);

    tree->get<ui::PicBtn>("图形按钮8").grab_focus();
    press(XK_space);
    press(XK_Return);
    press(XK_KP_Enter);
    EXPECT_EQ(toggle_clicks, 3);

    auto& plate = tree->get<ui::PicBtn>("图形按钮1");
    plate.grab_focus();
    press(XK_space);
    EXPECT_EQ(plate_clicks, 1);
    EXPECT_TRUE(plate.is_checked()) << "a section plate flips as on a click";

    tree->get<ui::TransLabel>("透明标签6").grab_focus();
    press(XK_Return);
    EXPECT_EQ(link_presses, 1);

    // Other keys click nothing.
    tree->get<ui::PicBtn>("图形按钮8").grab_focus();
    press(XK_a);
    EXPECT_EQ(toggle_clicks, 3);
}

TEST_F(MainWindowKeyboard, TheFocusMarkShowsOnlyOnceTheKeyboardIsUsed)
{
    show_page(0);
    auto& toggle = tree->get<ui::PicBtn>("图形按钮8");
    const Rgb plain_edge = pixel(toggle, 1, 1);
    const Rgb plain_inside = pixel(toggle, 2, 14);
    ASSERT_NE(plain_edge, focus_outer);

    // Focused without a key pressed, as after a mouse-only start: no mark.
    toggle.grab_focus();
    process_events();
    EXPECT_EQ(pixel(toggle, 1, 1), plain_edge);

    // The next Tab shows the mark on the control it reaches, over its picture.
    ASSERT_EQ(move_focus({ XK_Tab }), "图形按钮21");
    auto& next = tree->get<ui::PicBtn>("图形按钮21");
    EXPECT_EQ(pixel(next, 1, 1), focus_outer);
    EXPECT_EQ(pixel(next, 1, 14), focus_outer);
    EXPECT_EQ(pixel(next, 2, 14), focus_inner);
    EXPECT_EQ(pixel(next, 90, 14), focus_outer);
    // The control it left loses its mark.
    EXPECT_EQ(pixel(toggle, 1, 1), plain_edge);
    EXPECT_EQ(pixel(toggle, 2, 14), plain_inside);
}

}
