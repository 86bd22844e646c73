// The window's own minimise button, and the way back from the taskbar, under a window
// manager: the window returns where it was, with its shape, its section and its contents.

#include <gtest/gtest.h>

#include "tests/e2e/main_window/Backdrop.h"
#include "tests/e2e/main_window/WindowLook.h"
#include "tests/support/Gestures.h"
#include "tests/e2e/main_window/ScreenCompare.h"
#include "tests/e2e/main_window/WindowManager.h"

using namespace testing_support;
using namespace main_window;

TEST(Minimise, RestoredWindowComesBackAsItWasLeft)
{
    XDisplay display;
    Pointer pointer { display };
    Backdrop backdrop;
    WindowManager manager(display);
    ProgramWindow program(display);
    ASSERT_TRUE(program.wait_for_window()) << program.process().stderr_text();
    backdrop.lower();
    ASSERT_EQ(wait_for_look(program, SectionLook::selected(0)), SectionLook::selected(0));

    // The window manager leaves it where the program put it: centred.
    const WindowGeometry opened = *program.geometry();
    const WindowGeometry screen = *display.geometry(display.root());
    EXPECT_EQ(opened, (WindowGeometry { (screen.width - 372) / 2, (screen.height - 550) / 2, 372, 550 }));

    // Leave it somewhere else than where it opened, on another section.
    const Point title = program.on_screen({ 100, 12 });
    drag(pointer, title, { title.x - 120, title.y + 60 });
    const WindowGeometry left { opened.x - 120, opened.y + 60, opened.width, opened.height };
    ASSERT_TRUE(wait_until([&] { return program.geometry() == left; }, state_timeout));
    ASSERT_TRUE(select_and_wait_for_look(program, 2));
    ASSERT_TRUE(program.wait_handled());
    const ScreenImage before = program.grab();

    program.click(places::minimise);
    ASSERT_TRUE(wait_until([&] { return is_minimised(display, program.window()); }, state_timeout));
    ASSERT_TRUE(display.wait_unmapped(program.window(), state_timeout));
    EXPECT_TRUE(program.process().running());

    request_activation(display, program.window());
    ASSERT_TRUE(display.wait_mapped(program.window(), state_timeout));
    EXPECT_FALSE(is_minimised(display, program.window()));
    EXPECT_EQ(program.geometry(), left);

    ASSERT_TRUE(program.wait_handled());
    const ScreenImage after = program.wait_for_pixels([](const ScreenImage& window) {
        return read_section_look(window) == SectionLook::selected(2);
    });
    EXPECT_EQ(read_section_look(after), SectionLook::selected(2));
    // The materials page holds nothing that changes by itself: the whole window is as before,
    // but for the banner's web view (the sample pictures may round a channel differently).
    const Difference changed = compare(before, after, places::window, places::banner, 2);
    EXPECT_EQ(changed.pixels, 0) << changed;

    const auto outline = outline_faults(program.grab_around(), Backdrop::colour);
    EXPECT_TRUE(outline.empty()) << outline.size() << " outline pixels wrong, first: " << outline.front();
}
