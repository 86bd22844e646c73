// How a picture button answers the mouse: a push button follows it through hover and
// pressed looks and clicks on a release over it; a two-state button flips on a release
// over it, wherever the press was.

#include "tests/widget/WidgetTest.h"
#include "ui/controls/PicBtn.h"

using namespace widget_testing;
using Look = ui::PicBtn::Look;
using Mode = ui::PicBtn::Mode;

namespace {

// A 60 × 40 button with red normal, green hover and blue pressed pictures, counting its
// clicks and writing down, at each click, whether it was checked then.
struct Button {
    ui::PicBtn* control;
    int clicks { 0 };
    std::vector<bool> checked_at_click;

    explicit Button(const std::string& name, Mode mode)
        : control(Gtk::manage(new ui::PicBtn(name, 60, 40, mode)))
    {
        control->set_picture(Look::Normal, solid_image(60, 40, red));
        control->set_picture(Look::Hover, solid_image(60, 40, green));
        control->set_picture(Look::Pressed, solid_image(60, 40, blue));
        control->signal_click().connect([this] {
            ++clicks;
            checked_at_click.push_back(control->is_checked());
        });
        control->show();
    }
};

class PicBtnMouse : public WidgetTest {
protected:
    // Two buttons side by side, 40 pixels apart.
    void build(Mode left_mode, Mode right_mode)
    {
        make_window(260, 120);
        left = std::make_unique<Button>("left", left_mode);
        right = std::make_unique<Button>("right", right_mode);
        client().add_child(*left->control, 30, 40);
        client().add_child(*right->control, 130, 40);
        show_window();
    }

    Colour shows(const Button& button) { return pixel(*button.control, 30, 20); }
    Point middle_of(const Button& button) { return at(*button.control, 30, 20); }
    Point beside(const Button& button) { return at(*button.control, 30, 60); }

    std::unique_ptr<Button> left;
    std::unique_ptr<Button> right;
};

TEST_F(PicBtnMouse, APushButtonFollowsThePointerAndClicksOnTheReleaseOverIt)
{
    build(Mode::Push, Mode::Push);
    Button& b = *left;
    EXPECT_EQ(shows(b), red);
    move_to(middle_of(b));
    EXPECT_EQ(shows(b), green) << "hovered";
    press();
    EXPECT_EQ(shows(b), blue) << "pressed";
    move_to(beside(b));
    EXPECT_EQ(shows(b), red) << "held, pointer off the button";
    move_to(at(*b.control, 59, 39));
    EXPECT_EQ(shows(b), blue) << "held, pointer back on the button";
    EXPECT_EQ(b.clicks, 0);
    release();
    EXPECT_EQ(b.clicks, 1);
    EXPECT_EQ(right->clicks, 0);
    move_to(beside(b));
    EXPECT_EQ(shows(b), red) << "left with no button held";
    EXPECT_EQ(b.clicks, 1);
}

TEST_F(PicBtnMouse, APushButtonReleasedElsewhereDoesNotClick)
{
    build(Mode::Push, Mode::Push);
    move_to(middle_of(*left));
    press();
    // Over the other button: the pressed one holds the mouse, so the other sees nothing.
    move_to(middle_of(*right));
    EXPECT_EQ(shows(*right), red);
    release();
    EXPECT_EQ(left->clicks, 0);
    EXPECT_EQ(right->clicks, 0);
    EXPECT_EQ(shows(*left), red);

    // Nothing stuck: the next visit is an ordinary hover and click.
    move_to(middle_of(*left));
    EXPECT_EQ(shows(*left), green);
    click(middle_of(*left));
    EXPECT_EQ(left->clicks, 1);
}

TEST_F(PicBtnMouse, APushButtonDoesNotAnswerOtherButtons)
{
    build(Mode::Push, Mode::TwoState);
    for (unsigned button : { 2u, 3u }) {
        click(middle_of(*left), button);
        click(middle_of(*right), button);
    }
    EXPECT_EQ(left->clicks, 0);
    EXPECT_EQ(right->clicks, 0);
    EXPECT_FALSE(right->control->is_checked());
}

TEST_F(PicBtnMouse, AReleaseThatArrivesWithoutAPressClicks)
{
    // A two-state button does not take hold of the mouse, so a press there and a release
    // over the push button hands the push button a release alone.
    build(Mode::TwoState, Mode::Push);
    move_to(middle_of(*left));
    press();
    move_to(middle_of(*right));
    release();
    EXPECT_EQ(right->clicks, 1);
    EXPECT_EQ(left->clicks, 0);
    EXPECT_FALSE(left->control->is_checked());
}

TEST_F(PicBtnMouse, ATwoStateButtonFlipsBeforeItsClickAndHasNoHoverOrPressedLook)
{
    build(Mode::TwoState, Mode::TwoState);
    Button& b = *left;
    move_to(middle_of(b));
    EXPECT_EQ(shows(b), red) << "hovered";
    press();
    EXPECT_EQ(shows(b), red) << "held down";
    release();
    EXPECT_EQ(b.checked_at_click, std::vector<bool> { true });
    EXPECT_TRUE(b.control->is_checked());
    EXPECT_EQ(shows(b), blue) << "checked";

    click(middle_of(b));
    EXPECT_EQ(b.checked_at_click, (std::vector<bool> { true, false }));
    EXPECT_FALSE(b.control->is_checked());
    EXPECT_EQ(shows(b), red) << "unchecked";
}

TEST_F(PicBtnMouse, PressOnOneTwoStateButtonAndReleaseOverAnotherClicksOnlyTheOther)
{
    build(Mode::TwoState, Mode::TwoState);
    move_to(middle_of(*left));
    press();
    move_to(middle_of(*right));
    release();
    EXPECT_EQ(left->clicks, 0);
    EXPECT_FALSE(left->control->is_checked());
    EXPECT_EQ(right->clicks, 1);
    EXPECT_TRUE(right->control->is_checked());
    EXPECT_EQ(shows(*left), red);
    EXPECT_EQ(shows(*right), blue);

    // Pressed on a button and released off every button: nothing flips.
    move_to(middle_of(*right));
    press();
    move_to(beside(*right));
    release();
    EXPECT_EQ(right->clicks, 1);
    EXPECT_TRUE(right->control->is_checked());
}

// The button has not let go of the mouse yet when the release comes, so the toolkit hands
// the release to it; it goes to the button under the release all the same, wherever the
// pointer has gone since.
TEST_F(PicBtnMouse, AReleaseOverAnotherButtonBeforeThePressIsHandledClicksTheOther)
{
    build(Mode::TwoState, Mode::TwoState);
    move_to(middle_of(*left));
    drag_while_busy(middle_of(*left), middle_of(*right), beside(*left));
    EXPECT_EQ(left->clicks, 0);
    EXPECT_EQ(right->clicks, 1);
    EXPECT_TRUE(right->control->is_checked());

    // Released off every button: nothing flips.
    drag_while_busy(middle_of(*right), beside(*right));
    EXPECT_EQ(left->clicks, 0);
    EXPECT_EQ(right->clicks, 1);
}

TEST_F(PicBtnMouse, AClickHandlerThatWritesCheckedHasTheLastWord)
{
    build(Mode::TwoState, Mode::TwoState);
    // As a section switch keeps its plate checked.
    left->control->set_checked(true);
    left->control->signal_click().connect([this] { left->control->set_checked(true); });
    click(middle_of(*left));
    EXPECT_EQ(left->checked_at_click, std::vector<bool> { false });
    EXPECT_TRUE(left->control->is_checked());
    EXPECT_EQ(shows(*left), blue);
}

TEST_F(PicBtnMouse, WritingCheckedShowsThePressedOrNormalPictureWithoutAClick)
{
    build(Mode::TwoState, Mode::Push);
    left->control->set_checked(true);
    EXPECT_TRUE(left->control->is_checked());
    EXPECT_EQ(shows(*left), blue);
    left->control->set_checked(false);
    EXPECT_FALSE(left->control->is_checked());
    EXPECT_EQ(shows(*left), red);
    EXPECT_EQ(left->clicks, 0);

    // A push button has no checked state.
    right->control->set_checked(true);
    EXPECT_FALSE(right->control->is_checked());
    EXPECT_EQ(shows(*right), red);
}

TEST_F(PicBtnMouse, EachReleaseOfADoubleClickIsAClickOfItsOwn)
{
    build(Mode::Push, Mode::TwoState);
    const LongDoubleClickTime double_click_time;
    for (Button* b : { left.get(), right.get() }) {
        click(middle_of(*b));
        press();
        release();
    }
    EXPECT_EQ(left->clicks, 2);
    EXPECT_EQ(right->clicks, 2);
    EXPECT_EQ(right->checked_at_click, (std::vector<bool> { true, false }));
    EXPECT_FALSE(right->control->is_checked());
}

TEST_F(PicBtnMouse, ADisabledButtonNeitherFollowsTheMouseNorClicks)
{
    build(Mode::Push, Mode::TwoState);
    left->control->set_enabled(false);
    right->control->set_enabled(false);
    for (Button* b : { left.get(), right.get() }) {
        move_to(middle_of(*b));
        EXPECT_EQ(shows(*b), red);
        press();
        EXPECT_EQ(shows(*b), red);
        release();
    }
    EXPECT_EQ(left->clicks, 0);
    EXPECT_EQ(right->clicks, 0);
    EXPECT_FALSE(right->control->is_checked());
}

}
