// A transparent label: one line of text in its colour over whatever lies beneath it,
// aligned in its rectangle, and a signal for each press of the left button on it.

#include "tests/widget/WidgetTest.h"
#include "ui/controls/PicBtn.h"
#include "ui/controls/TransLabel.h"

using namespace widget_testing;
using Align = ui::TransLabel::Align;

namespace {

// Where the text's pixels lie in a picture of the label, told from what lies beneath.
struct Ink {
    int left { -1 }, top { -1 }, right { -1 }, bottom { -1 }; // inclusive; -1 when none
    int count { 0 };
    int in_text_colour { 0 };

    bool empty() const { return count == 0; }
};

Ink ink_of(const ScreenImage& image, const std::function<Colour(int x, int y)>& beneath, Colour text)
{
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const Colour c = image.at(x, y);
            if (c == beneath(x, y))
                continue;
            ink.left = ink.count ? std::min(ink.left, x) : x;
            ink.right = ink.count ? std::max(ink.right, x) : x;
            ink.top = ink.count ? ink.top : y;
            ink.bottom = y;
            ++ink.count;
            ink.in_text_colour += c == text;
        }
    }
    return ink;
}

// Labels over a plate whose left half is cyan and right half yellow, so that what shows
// through a label can be told from anything it might paint itself.
class TransLabelTest : public WidgetTest {
protected:
    static constexpr int plate_x = 10, plate_y = 10, plate_width = 380, plate_height = 180;

    static Colour plate_colour(int window_x) { return window_x - plate_x < plate_width / 2 ? cyan : yellow; }

    void make_plate()
    {
        make_window(400, 200);
        plate = Gtk::manage(new ui::PicBtn("plate", plate_width, plate_height, ui::PicBtn::Mode::Push));
        plate->set_picture(ui::PicBtn::Look::Normal,
                           make_image(plate_width, plate_height, [](int x, int) { return plate_colour(x + plate_x); }));
        plate->show();
    }

    ui::TransLabel* add_label(const std::string& text, int x, int y, int width, int height, Colour colour = red,
                              Align align = Align::Left)
    {
        auto* label = Gtk::manage(new ui::TransLabel(text, width, height));
        label->set_text(text);
        label->set_text_colour(to_platform(colour));
        label->set_align(align);
        label->show();
        client().add_child(*label, x, y);
        return label;
    }

    // Once every label is added: the plate goes beneath them all.
    void show()
    {
        client().add_child(*plate, plate_x, plate_y);
        show_window();
    }

    Ink ink(const ui::TransLabel& label, Colour text = red)
    {
        const int left = label.x();
        return ink_of(look(label), [left](int x, int) { return plate_colour(left + x); }, text);
    }

    ui::PicBtn* plate { nullptr };
};

TEST_F(TransLabelTest, TextIsDrawnInItsColourOverWhatLiesBeneath)
{
    make_plate();
    // Across the plate's two halves, the text only in the middle.
    ui::TransLabel* label = add_label("MW", 150, 40, 100, 40, red, Align::Centre);
    show();

    const ScreenImage seen = look(*label);
    for (auto [x, y] : { std::pair { 0, 0 }, { 99, 0 }, { 0, 39 }, { 99, 39 }, { 10, 20 }, { 90, 20 } })
        EXPECT_EQ(seen.at(x, y), plate_colour(label->x() + x)) << "at " << x << ", " << y;
    const Ink text = ink(*label);
    EXPECT_GT(text.in_text_colour, 0) << "no pixel in the text colour";

    label->set_text_colour(to_platform(blue));
    EXPECT_EQ(ink(*label, red).in_text_colour, 0) << "the old colour is left";
    EXPECT_GT(ink(*label, blue).in_text_colour, 0) << "the new colour does not show";
}

TEST_F(TransLabelTest, AChangedTextRepaintsWhatLayBeneathTheOldOne)
{
    make_plate();
    ui::TransLabel* label = add_label("MMMMMMMM", 150, 40, 100, 30);
    show();
    const Ink before = ink(*label);
    ASSERT_GT(before.right, 40);

    label->set_text("i");
    const Ink after = ink(*label);
    EXPECT_FALSE(after.empty());
    EXPECT_LT(after.right, 10) << "the old text is still drawn";

    label->set_text("");
    EXPECT_TRUE(ink(*label).empty());
}

TEST_F(TransLabelTest, AChangedFontRepaintsTheLabel)
{
    make_plate();
    ui::TransLabel* label = add_label("MM", 150, 40, 100, 60);
    show();
    const Ink standard = ink(*label);
    ASSERT_FALSE(standard.empty());

    Pango::FontDescription large;
    large.set_family("DejaVu Sans");
    large.set_weight(Pango::WEIGHT_BOLD);
    large.set_absolute_size(40 * Pango::SCALE);
    label->set_font(large);
    const Ink bigger = ink(*label);
    EXPECT_GT(bigger.bottom - bigger.top, standard.bottom - standard.top + 10);

    label->set_font(std::nullopt);
    const Ink back = ink(*label);
    EXPECT_EQ(back.bottom - back.top, standard.bottom - standard.top);
    EXPECT_EQ(back.right - back.left, standard.right - standard.left);
}

TEST_F(TransLabelTest, TextIsAlignedLeftOrCentredAndCentredVertically)
{
    make_plate();
    ui::TransLabel* left = add_label("MMM", 20, 20, 160, 60, red, Align::Left);
    ui::TransLabel* centred = add_label("MMM", 200, 20, 160, 60, red, Align::Centre);
    show();

    const Ink l = ink(*left);
    const Ink c = ink(*centred);
    ASSERT_FALSE(l.empty());
    ASSERT_FALSE(c.empty());
    EXPECT_LE(l.left, 3);
    EXPECT_NEAR(c.left, 159 - c.right, 2);
    EXPECT_EQ(c.right - c.left, l.right - l.left);
    // Both centred vertically, the same way.
    EXPECT_NEAR((l.top + l.bottom) / 2.0, 30, 6);
    EXPECT_EQ(c.top, l.top);
    EXPECT_EQ(c.bottom, l.bottom);
}

TEST_F(TransLabelTest, TextTooLongIsCutAtTheLabelsEdgesAndStaysOnOneLine)
{
    make_plate();
    ui::TransLabel* label = add_label("MMMM MMMM MMMM MMMM MMMM MMMM", 100, 60, 80, 60);
    // A twin the same height but wide enough: the text's one line.
    ui::TransLabel* wide = add_label("MMMM MMMM MMMM MMMM MMMM MMMM", 100, 130, 280, 60);
    show();

    const Ink cut = ink(*label);
    const Ink whole = ink(*wide);
    EXPECT_EQ(cut.right, 79) << "the text does not reach the label's right edge";
    EXPECT_EQ(cut.top, whole.top);
    EXPECT_EQ(cut.bottom, whole.bottom) << "the text is wrapped";
    // Beyond the label's right edge, the plate.
    EXPECT_EQ(pixel(*label, 80, (cut.top + cut.bottom) / 2), plate_colour(label->x() + 80));
}

TEST_F(TransLabelTest, AnAmpersandIsShownLiterally)
{
    make_plate();
    ui::TransLabel* with = add_label("A&B", 20, 20, 100, 30);
    ui::TransLabel* without = add_label("AB", 20, 60, 100, 30);
    ui::TransLabel* alone = add_label("&", 20, 100, 100, 30);
    show();
    EXPECT_GT(ink(*with).right - ink(*with).left, ink(*without).right - ink(*without).left + 4);
    EXPECT_FALSE(ink(*alone).empty());
}

TEST_F(TransLabelTest, TheLeftPressSignalComesOncePerPressNotForDoubleClicksSecondPress)
{
    make_plate();
    ui::TransLabel* label = add_label("MMMMMMMM", 40, 40, 200, 30);
    int presses = 0;
    label->signal_left_press().connect([&] { ++presses; });
    show();

    // Presses far enough apart are presses of their own.
    click(at(*label, 10, 15));
    click(at(*label, 100, 15));
    click(at(*label, 190, 15));
    EXPECT_EQ(presses, 3);

    // Released later, held a while: still one press.
    move_to(at(*label, 60, 15));
    press();
    EXPECT_EQ(presses, 4);
    release();
    EXPECT_EQ(presses, 4);

    // Right and middle buttons: nothing.
    click(at(*label, 140, 15), 3);
    click(at(*label, 20, 15), 2);
    EXPECT_EQ(presses, 4);
}

TEST_F(TransLabelTest, TheSecondPressOfADoubleClickRaisesNoSignal)
{
    make_plate();
    ui::TransLabel* label = add_label("MMMMMMMM", 40, 40, 200, 30);
    int presses = 0;
    label->signal_left_press().connect([&] { ++presses; });
    show();
    const LongDoubleClickTime double_click_time;

    const Point p = at(*label, 50, 15);
    click(p);
    press();
    release();
    EXPECT_EQ(presses, 1);
    // A third press at once starts the next pair.
    press();
    release();
    EXPECT_EQ(presses, 2);
}

}
