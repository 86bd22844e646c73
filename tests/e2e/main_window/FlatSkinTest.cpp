// The flat control skin as the window shows it: the edit box and the group frames outlined in
// one pixel of steel blue with a white frame inside, and the file dialog's standard controls
// drawn in the same style.

#include <gtest/gtest.h>

#include "tests/e2e/main_window/WindowLook.h"
#include "tests/support/Gestures.h"
#include "tests/support/Keyboard.h"

#include <sstream>

using namespace testing_support;
using namespace main_window;

namespace {

constexpr Rgb outline { 123, 158, 189 };
constexpr Rgb inner { 255, 255, 255 };

// Pixels of a rectangle's one-pixel ring that do not have the colour, leaving out the
// columns [gap_from, gap_to) of its top row (where a caption interrupts a group frame).
std::vector<std::string> ring_faults(const ScreenImage& window, Area ring, Rgb colour, int gap_from = 0,
                                     int gap_to = 0)
{
    std::vector<std::string> faults;
    auto check = [&](int x, int y) {
        if (window.at(x, y) != colour) {
            std::ostringstream line;
            line << "(" << x << ", " << y << ") is " << window.at(x, y);
            faults.push_back(line.str());
        }
    };
    const int right = ring.x + ring.width - 1;
    const int bottom = ring.y + ring.height - 1;
    for (int x = ring.x; x <= right; ++x) {
        if (x < ring.x + gap_from || x >= ring.x + gap_to)
            check(x, ring.y);
        check(x, bottom);
    }
    for (int y = ring.y + 1; y < bottom; ++y) {
        check(ring.x, y);
        check(right, y);
    }
    return faults;
}

}

TEST(FlatSkin, EditBoxAndGroupFramesAreFlatWithAWhiteInnerFrame)
{
    struct Framed {
        const char* what;
        int section;
        Area area;
        bool captioned;
    };
    const Framed framed[] = {
        { "the QQ number edit box", 1, places::edit_box, false },
        { "the composer's group box", 0, places::composer_group, true },
        { "the history group box", 1, places::history_group, true },
    };

    XDisplay display;
    ProgramWindow program(display);
    ASSERT_TRUE(program.wait_for_window()) << program.process().stderr_text();
    ASSERT_EQ(wait_for_look(program, SectionLook::selected(0)), SectionLook::selected(0));

    for (const Framed& f : framed) {
        SCOPED_TRACE(f.what);
        ASSERT_TRUE(select_and_wait_for_look(program, f.section));
        ASSERT_TRUE(program.wait_handled());
        const ScreenImage window = program.grab();

        // A group frame's top edge runs through the middle of its caption's line.
        Area frame = f.area;
        if (f.captioned) {
            while (frame.height > 0 && window.at(frame.x, frame.y) != outline) {
                ++frame.y;
                --frame.height;
            }
            EXPECT_GE(frame.y - f.area.y, 4);
            EXPECT_LE(frame.y - f.area.y, 10);
        }
        // The caption lies over the top edge from a few pixels in.
        const int gap_from = f.captioned ? 5 : 0;
        const int gap_to = f.captioned ? 80 : 0;
        const auto outer = ring_faults(window, frame, outline, gap_from, gap_to);
        const auto inside = ring_faults(window, { frame.x + 1, frame.y + 1, frame.width - 2, frame.height - 2 }, inner,
                                        gap_from - 1, gap_to);
        EXPECT_TRUE(outer.empty()) << outer.size() << " outline pixels wrong, first " << outer.front();
        EXPECT_TRUE(inside.empty()) << inside.size() << " inner frame pixels wrong, first " << inside.front();
    }
}

TEST(FlatSkin, ReachesTheFileDialogWhichEscClosesAlone)
{
    XDisplay display;
    Keyboard keyboard { display };
    ProgramWindow program(display);
    ASSERT_TRUE(program.wait_for_window()) << program.process().stderr_text();
    ASSERT_EQ(wait_for_look(program, SectionLook::selected(0)), SectionLook::selected(0));

    // The upload button (图形按钮5) opens the file dialog.
    program.click(places::composer_upload);
    std::optional<WindowId> dialog;
    ASSERT_TRUE(wait_until(
        [&] {
            dialog = program.other_window();
            return dialog.has_value();
        },
        state_timeout));

    // Its buttons, name field and filter box carry the steel-blue outline; the standard look
    // has no pixel of that colour.
    int outlined = 0;
    wait_until(
        [&] {
            const auto area = display.geometry(*dialog);
            if (!area)
                return false;
            const ScreenImage shown = grab(display, *area);
            outlined = 0;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x)
                    if (shown.at(x, y) == outline)
                        ++outlined;
            return outlined >= 150;
        },
        state_timeout);
    EXPECT_GE(outlined, 150);

    // Esc in the dialog closes the dialog only; a second Esc, back in the window, ends the program.
    const auto area = display.geometry(*dialog);
    ASSERT_TRUE(area);
    program.pointer().move_to(area->x + area->width / 2, area->y + area->height / 2);
    keyboard.key(XK_Escape);
    ASSERT_TRUE(display.wait_unmapped(*dialog, state_timeout));
    EXPECT_TRUE(program.process().running());
    ASSERT_TRUE(program.wait_handled());
    keyboard.key(XK_Escape);
    EXPECT_EQ(program.process().wait_exit(state_timeout), 0);
}
