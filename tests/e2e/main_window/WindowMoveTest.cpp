// Moving the frameless window by its body: which presses start a move and which stay with
// the control pressed, the badges' see-through grey, and the cut-off corners that belong to
// whatever lies behind the window.

#include <gtest/gtest.h>

#include "tests/e2e/main_window/Backdrop.h"
#include "tests/e2e/main_window/WindowLook.h"
#include "tests/support/Gestures.h"
#include "tests/support/LayoutPictures.h"

#include <functional>
#include <memory>

using namespace testing_support;
using namespace main_window;

namespace {

constexpr Rgb badge_key { 128, 128, 128 };

// Alternating directions keep the window near the middle of the screen.
Point drag_offset(int turn)
{
    return turn % 2 == 0 ? Point { 41, 27 } : Point { -41, -27 };
}

class WindowMove : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(program.wait_for_window()) << program.process().stderr_text();
        ASSERT_EQ(wait_for_look(program, SectionLook::selected(0)), SectionLook::selected(0));
    }

    // Drags from a point of the window and tells whether the window followed: by exactly the
    // drag's offset, or not at all (then a round trip through the program makes sure that
    // the drag has been handled before the place is read).
    ::testing::AssertionResult drag_moves(Point in_window, bool should_move)
    {
        const WindowGeometry before = *program.geometry();
        const Point offset = drag_offset(turn++);
        const Point from = program.on_screen(in_window);
        drag(pointer, from, { from.x + offset.x, from.y + offset.y });
        const WindowGeometry moved { before.x + offset.x, before.y + offset.y, before.width, before.height };
        if (should_move)
            wait_until([&] { return program.geometry() == moved; }, state_timeout);
        else if (!program.wait_handled())
            return ::testing::AssertionFailure() << "the program did not show its hover picture after the drag";
        const WindowGeometry after = *program.geometry();
        if (after == (should_move ? moved : before))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the window went from (" << before.x << ", " << before.y << ") to ("
                                             << after.x << ", " << after.y << ")";
    }

    XDisplay display;
    Pointer pointer { display };
    ProgramWindow program { display };
    int turn { 0 };
};

// The darkest pixel of the title: a point on the letters of "Morvanta".
Point title_text_point(const ScreenImage& window)
{
    Point best = places::title.centre();
    int darkest = 3 * 255 + 1;
    for (int y = places::title.y; y < places::title.y + places::title.height; ++y) {
        for (int x = places::title.x; x < places::title.x + places::title.width; ++x) {
            const Rgb c = window.at(x, y);
            if (c.red + c.green + c.blue < darkest) {
                darkest = c.red + c.green + c.blue;
                best = { x, y };
            }
        }
    }
    return best;
}

struct DragCase {
    const char* what;
    int section;
    std::function<Point(const ScreenImage&)> where;
    bool moves;
};

std::function<Point(const ScreenImage&)> fixed(Point p)
{
    return [p](const ScreenImage&) { return p; };
}

const std::vector<DragCase>& drag_cases()
{
    static const std::vector<DragCase> cases {
        // Whatever is the window's own surface, or a picture box, shape box or group box.
        { "the title text", 0, title_text_point, true },
        { "the bare header band", 0, fixed({ 260, 40 }), true },
        { "the bare bottom band", 0, fixed({ 100, 511 }), true },
        { "the window's last row", 0, fixed({ 186, places::height - 1 }), true },
        { "the window's last column", 0, fixed({ places::width - 1, 275 }), true },
        { "the composer photo away from the badges", 0, fixed(places::photo_frame.at(70, 150)), true },
        { "the composer's black mat", 0, fixed(places::composer_mat.at(2, 120)), true },
        { "an empty part of the composer's group box", 0, fixed(places::composer_group.at(150, 185)), true },
        { "a history cell", 1, fixed(places::history_cells[4].centre()), true },
        { "the lookup page's black mat", 1, fixed(places::page_point(7, 120)), true },
        { "an empty part of the history group box", 1, fixed(places::history_group.at(100, 183)), true },
        { "a sample picture", 2, fixed(places::samples[1].centre()), true },
        // Controls that take the press themselves.
        { "a badge toggle", 0, fixed(places::vip_toggle.centre()), false },
        { "a header plate", 0, fixed(places::plates[2].at(35, 22)), false },
        { "the bare page area", 0, fixed(places::page_point(160, 100)), false },
        { "the banner view", 0, fixed(places::banner.centre()), false },
        { "the edit box", 1, fixed(places::edit_box.centre()), false },
        { "the query button", 1, fixed(places::query_button.centre()), false },
        { "the lookup view", 1, fixed(places::page_point(80, 120)), false },
        { "the QQ number prompt label", 1, fixed(places::page_point(175, 209)), false },
        { "a category button", 2, fixed(places::boys_button.centre()), false },
        { "the bare materials page", 2, fixed(places::page_point(8, 120)), false },
    };
    return cases;
}

}

// The web engine is linked and set up while the window is already on the screen: drags by
// the title, one after another from the first frame on, each move the window all the same.
TEST_F(WindowMove, DragsFromTheFirstFrameOnMoveTheWindowWhileTheWebViewsAreMade)
{
    for (int drag = 0; drag < 6; ++drag)
        EXPECT_TRUE(drag_moves({ 100, 12 }, true)) << "drag " << drag;
}

TEST_F(WindowMove, ThePressedPlaceDecidesWhetherTheWindowFollows)
{
    int section = 0;
    for (const DragCase& c : drag_cases()) {
        SCOPED_TRACE(std::string("drag from ") + c.what + " in section " + std::to_string(c.section));
        if (c.section != section) {
            ASSERT_TRUE(select_and_wait_for_look(program, c.section));
            section = c.section;
        }
        ASSERT_TRUE(program.wait_handled());
        EXPECT_TRUE(drag_moves(c.where(program.grab()), c.moves));
        // A drag changes no section.
        EXPECT_EQ(read_section_look(program.grab()), SectionLook::selected(section));
    }
}

namespace {

struct Badge {
    const char* name;
    Area place; // in the photo frame
    const char* picture;
};

// In layout order: an earlier badge lies above a later one.
const Badge badges[] = {
    { "图形按钮29", { 42, 3, 100, 20 }, "badge_year.bmp" },   { "图形按钮27", { 3, 40, 20, 20 }, "badge_book.bmp" },
    { "图形按钮25", { 1, 1, 42, 20 }, "badge_vip.bmp" },      { "图形按钮24", { 119, 21, 20, 20 }, "badge_king.bmp" },
    { "图形按钮22", { 98, 21, 20, 20 }, "badge_blue.bmp" },   { "图形按钮20", { 21, 40, 20, 20 }, "badge_couple.bmp" },
    { "图形按钮19", { 79, 21, 20, 20 }, "badge_pink.bmp" },   { "图形按钮16", { 60, 21, 20, 20 }, "badge_purple.bmp" },
    { "图形按钮15", { 40, 21, 20, 20 }, "badge_green.bmp" },  { "图形按钮13", { 21, 21, 20, 20 }, "badge_red.bmp" },
    { "图形按钮10", { 2, 21, 20, 20 }, "badge_yellow.bmp" },
};

// Whether the badge's picture has a coloured (not key-grey) pixel at this point of the frame.
bool coloured_at(const Badge& badge, int x, int y)
{
    const ScreenImage& picture = layout_picture(badge.picture);
    const int px = x - badge.place.x;
    const int py = y - badge.place.y;
    if (px < 0 || py < 0 || px >= badge.place.width || py >= badge.place.height || px >= picture.width()
        || py >= picture.height())
        return false;
    return picture.at(px, py) != badge_key;
}

bool any_badge_coloured_at(int x, int y)
{
    for (const Badge& b : badges)
        if (coloured_at(b, x, y))
            return true;
    return false;
}

enum class Spot { Coloured, Grey, OutsidePicture };

// A point of the frame in the badge's rectangle of the kind asked for, with no badge's
// colour on it or, for a coloured spot, with this badge's colour all around it and no earlier
// badge above it. Nothing when the badge has no such point.
std::optional<Point> spot_of(size_t index, Spot spot)
{
    const Badge& badge = badges[index];
    const ScreenImage& picture = layout_picture(badge.picture);
    for (int y = badge.place.y + 1; y < badge.place.y + badge.place.height - 1; ++y) {
        for (int x = badge.place.x + 1; x < badge.place.x + badge.place.width - 1 && x < places::photo_frame.width - 1;
             ++x) {
            const bool inside_picture = x - badge.place.x < picture.width() && y - badge.place.y < picture.height();
            switch (spot) {
            case Spot::Coloured: {
                bool solid = true;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        solid = solid && coloured_at(badge, x + dx, y + dy);
                bool covered = false;
                for (size_t above = 0; above < index; ++above)
                    covered = covered || badges[above].place.contains(x, y);
                if (solid && !covered)
                    return Point { x, y };
                break;
            }
            case Spot::Grey:
                if (inside_picture && !any_badge_coloured_at(x, y))
                    return Point { x, y };
                break;
            case Spot::OutsidePicture:
                if (!inside_picture && !any_badge_coloured_at(x, y))
                    return Point { x, y };
                break;
            }
        }
    }
    return std::nullopt;
}

Point in_window(Point in_frame)
{
    return places::photo_frame.at(in_frame.x, in_frame.y);
}

}

TEST_F(WindowMove, OnlyABadgesColouredPixelsAreTheBadge)
{
    for (size_t i = 0; i < std::size(badges); ++i) {
        const Badge& badge = badges[i];
        SCOPED_TRACE(badge.name);
        const auto coloured = spot_of(i, Spot::Coloured);
        const auto grey = spot_of(i, Spot::Grey);
        ASSERT_TRUE(coloured && grey) << "the badge picture has no clear coloured or grey spot";

        // Aimed right: the screen shows the badge's own colour there.
        ASSERT_TRUE(program.wait_handled());
        const Point c = in_window(*coloured);
        EXPECT_EQ(program.grab().at(c.x, c.y),
                  layout_picture(badge.picture).at(coloured->x - badge.place.x, coloured->y - badge.place.y));

        EXPECT_TRUE(drag_moves(c, false)) << "pressed on the badge's colour at frame (" << coloured->x << ", "
                                          << coloured->y << ")";
        EXPECT_TRUE(drag_moves(in_window(*grey), true))
            << "pressed on the badge's grey at frame (" << grey->x << ", " << grey->y << ")";
        if (auto outside = spot_of(i, Spot::OutsidePicture)) {
            EXPECT_TRUE(drag_moves(in_window(*outside), true))
                << "pressed beside the badge's picture at frame (" << outside->x << ", " << outside->y << ")";
        }
        // Each wrong move waits out its time: one badge shows the fault well enough.
        if (HasFailure())
            break;
    }
}

TEST(WindowCorners, APressInACutCornerReachesWhatLiesBehind)
{
    XDisplay display;
    Pointer pointer { display };
    Backdrop backdrop;
    ProgramWindow program(display);
    ASSERT_TRUE(program.wait_for_window()) << program.process().stderr_text();
    ASSERT_EQ(wait_for_look(program, SectionLook::selected(0)), SectionLook::selected(0));
    const WindowGeometry start = *program.geometry();

    const Point corners[] = { { 0, 0 }, { places::width - 1, 0 }, { 0, places::height - 1 },
                              { places::width - 1, places::height - 1 } };
    for (Point corner : corners) {
        SCOPED_TRACE("corner (" + std::to_string(corner.x) + ", " + std::to_string(corner.y) + ")");
        const std::size_t before = backdrop.presses().size();
        const Point on_screen = program.on_screen(corner);
        // A drag, which would move the window had the press reached it.
        drag(pointer, on_screen, { on_screen.x + 30, on_screen.y + 30 });
        ASSERT_TRUE(backdrop.wait_presses(before + 1, state_timeout));
        EXPECT_EQ(backdrop.presses().back().x, on_screen.x);
        EXPECT_EQ(backdrop.presses().back().y, on_screen.y);
        ASSERT_TRUE(program.wait_handled());
        EXPECT_EQ(program.geometry(), start);
    }

    // Right beside the cut, a press is the window's own again: it moves the window.
    const std::size_t before = backdrop.presses().size();
    const Point kept = program.on_screen({ 2, 0 });
    drag(pointer, kept, { kept.x + 30, kept.y + 30 });
    EXPECT_TRUE(wait_until([&] { return program.geometry() == WindowGeometry { start.x + 30, start.y + 30, 372, 550 }; },
                           state_timeout));
    EXPECT_EQ(backdrop.presses().size(), before);
}
