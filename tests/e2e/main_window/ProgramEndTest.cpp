// The ways the program ends, each read from its exit code: Esc, the close button (also while
// its web views are still loading), the window system's close command (also while the window
// is minimised); and two copies that run side by side without noticing each other.

#include <gtest/gtest.h>

#include "tests/e2e/main_window/WindowLook.h"
#include "tests/support/Gestures.h"
#include "tests/support/LayoutPictures.h"
#include "tests/e2e/main_window/ScreenCompare.h"
#include "tests/e2e/main_window/WindowManager.h"
#include "tests/support/Keyboard.h"
#include "tests/support/LocalHttpServer.h"

#include <memory>

using namespace testing_support;
using namespace main_window;

namespace {

constexpr Milliseconds exit_timeout { 10000 };

std::string exit_text(AppProcess& process)
{
    return "stderr:\n" + process.stderr_text();
}

}

TEST(ProgramEnd, EscEndsTheProgramWithZero)
{
    struct Case {
        const char* focus;
        int section;
        std::optional<Area> clicked;
        bool types_into_it;
    };
    const Case cases[] = {
        { "the QQ number edit box", 1, places::edit_box, true },
        { "a badge toggle of the composer", 0, places::vip_toggle, false },
        { "nothing (the focus where start-up left it)", 0, std::nullopt, false },
        { "the bare page area", 2, places::page(5, 100, 10, 10), false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("Esc after clicking ") + c.focus);
        XDisplay display;
            Keyboard keyboard { display };
        ProgramWindow program(display);
        ASSERT_TRUE(program.wait_for_window()) << exit_text(program.process());
        ASSERT_TRUE(select_and_wait_for_look(program, c.section));

        ASSERT_TRUE(program.wait_handled());
        const ScreenImage before = program.grab();
        if (c.clicked)
            program.click(c.clicked->at(c.clicked->width - 8, c.clicked->height / 2));
        if (c.types_into_it) {
            // The box has the keyboard: what is typed shows in it.
            keyboard.key(XK_7);
            const ScreenImage typed =
                program.wait_for_pixels([&](const ScreenImage& now) { return compare(before, now, *c.clicked).pixels > 0; });
            ASSERT_GT(compare(before, typed, *c.clicked).pixels, 0) << "the edit box did not take the key";
        }
        ASSERT_TRUE(program.process().running());

        keyboard.key(XK_Escape);
        EXPECT_EQ(program.process().wait_exit(exit_timeout), 0) << exit_text(program.process());
    }
}

namespace {

// A server on a port that the local-hosts build of the program uses, answering nothing. The
// port is fixed, so while another run holds it, wait for it to come free.
std::unique_ptr<LocalHttpServer> never_answering(std::uint16_t port)
{
    std::unique_ptr<LocalHttpServer> server;
    wait_until(
        [&] {
            try {
                server = std::make_unique<LocalHttpServer>(port, std::map<std::string, HttpRoute> {},
                                                           std::vector<std::string> { "*" });
                return true;
            } catch (const std::exception&) {
                return false;
            }
        },
        Milliseconds(60000), Milliseconds(250));
    return server;
}

}

TEST(ProgramEnd, CloseButtonEndsAtOnceWithZeroWhileTheViewsLoad)
{
    // Both views ask servers that never answer, so their pages stay loading.
    auto qqshow = never_answering(MORVANTA_LOCAL_QQSHOW_PORT);
    auto portal = never_answering(MORVANTA_LOCAL_PORTAL_PORT);
    ASSERT_TRUE(qqshow && portal) << "the local ports stayed taken";

    XDisplay display;
    ProgramWindow program(display, {}, MORVANTA_LOCAL_BINARY);
    ASSERT_TRUE(program.wait_for_window()) << exit_text(program.process());
    ASSERT_TRUE(qqshow->wait_for_request("/" MORVANTA_LOCAL_LOOKUP_QQ "/8012/8012.jpg", state_timeout));
    ASSERT_TRUE(portal->wait_for_request("/?pobel", state_timeout));

    program.click(places::close);
    EXPECT_EQ(program.process().wait_exit(exit_timeout), 0) << exit_text(program.process());
}

TEST(ProgramEnd, CloseButtonEndsWithZeroRightAfterTheWindowAppears)
{
    XDisplay display;
    ProgramWindow program(display);
    ASSERT_TRUE(program.wait_for_window()) << exit_text(program.process());
    program.click(places::close);
    EXPECT_EQ(program.process().wait_exit(exit_timeout), 0) << exit_text(program.process());
}

class WindowSystemClose : public ::testing::TestWithParam<bool> { };

TEST_P(WindowSystemClose, EndsTheProgramWithZero)
{
    const bool minimised = GetParam();
    XDisplay display;
    WindowManager manager(display);
    ProgramWindow program(display);
    ASSERT_TRUE(program.wait_for_window()) << exit_text(program.process());
    ASSERT_EQ(wait_for_look(program, SectionLook::selected(0)), SectionLook::selected(0));

    if (minimised) {
        program.click(places::minimise);
        ASSERT_TRUE(wait_until([&] { return is_minimised(display, program.window()); }, state_timeout));
        ASSERT_TRUE(display.wait_unmapped(program.window(), state_timeout));
    }
    ASSERT_TRUE(program.process().running());

    request_close(display, program.window());
    EXPECT_EQ(program.process().wait_exit(exit_timeout), 0) << exit_text(program.process());
}

INSTANTIATE_TEST_SUITE_P(WindowStates, WindowSystemClose, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Minimised" : "Normal"; });

TEST(ProgramEnd, TwoCopiesRunSideBySideAndEndOnTheirOwn)
{
    XDisplay display;
    Pointer pointer { display };
    ProgramWindow first(display);
    ASSERT_TRUE(first.wait_for_window()) << exit_text(first.process());
    ASSERT_EQ(wait_for_look(first, SectionLook::selected(0)), SectionLook::selected(0));
    ProgramWindow second(display);
    ASSERT_TRUE(second.wait_for_window()) << exit_text(second.process());
    ASSERT_NE(first.window(), second.window());
    ASSERT_EQ(wait_for_look(second, SectionLook::selected(0)), SectionLook::selected(0));

    // Both open in the middle of the screen; move the second off the first by its title.
    const WindowGeometry second_at = *second.geometry();
    EXPECT_EQ(second_at, *first.geometry());
    const Point title = second.on_screen({ 100, 12 });
    drag(pointer, title, { title.x - 400, title.y });
    ASSERT_TRUE(wait_until([&] { return second.geometry()->x == second_at.x - 400; }, state_timeout));

    // Each keeps its own section.
    ASSERT_TRUE(select_and_wait_for_look(first, 1));
    ASSERT_TRUE(select_and_wait_for_look(second, 2));
    EXPECT_EQ(read_section_look(first.grab()), SectionLook::selected(1));

    // Closing one leaves the other running and working.
    first.click(places::close);
    EXPECT_EQ(first.process().wait_exit(exit_timeout), 0) << exit_text(first.process());
    ASSERT_TRUE(second.process().running());
    EXPECT_TRUE(display.is_viewable(second.window()));
    EXPECT_TRUE(select_and_wait_for_look(second, 0));
    second.click(places::close);
    EXPECT_EQ(second.process().wait_exit(exit_timeout), 0) << exit_text(second.process());
}
