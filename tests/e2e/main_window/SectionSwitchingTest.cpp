// Switching sections with the header plates and their labels, read back from the screen:
// which plate shows its checked picture, which label is grey, which page is up.

#include <gtest/gtest.h>

#include "tests/e2e/main_window/WindowLook.h"
#include "tests/support/Gestures.h"
#include "tests/support/LayoutPictures.h"
#include "tests/e2e/main_window/ScreenCompare.h"

#include <memory>

using namespace testing_support;
using namespace main_window;

namespace {

// A point of the plate that its label does not cover: the band under the label.
Point plate_point(int section)
{
    return places::plates[section].at(places::plates[section].width / 2, 22);
}

constexpr Area header { 0, 0, places::width, places::pages.y };
// The lookup view inside its mat draws on its own while pages load; leave it out of comparisons.
constexpr Area lookup_mat = places::page(5, 5, 154, 239);

class SectionSwitching : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(program.wait_for_window()) << program.process().stderr_text();
        ASSERT_EQ(wait_for_look(program, SectionLook::selected(0)), SectionLook::selected(0));
        start = *program.geometry();
    }

    void TearDown() override
    {
        // No switch moves the window.
        EXPECT_EQ(program.geometry(), start);
    }

    void press_move_release(Point press_at, Point release_at)
    {
        drag(pointer, program.on_screen(press_at), program.on_screen(release_at));
    }

    XDisplay display;
    Pointer pointer { display };
    ProgramWindow program { display };
    WindowGeometry start;
};

}

TEST_F(SectionSwitching, PressOnALabelsTextSelectsItsSection)
{
    for (int section : { 1, 2, 0, 2, 1, 0 }) {
        SCOPED_TRACE("section " + std::to_string(section));
        program.click(label_text_point(program.grab(), section));
        EXPECT_EQ(wait_for_look(program, SectionLook::selected(section)), SectionLook::selected(section));
    }
}

TEST_F(SectionSwitching, ReleaseOverAPlateSelectsItsSectionWhereverThePressWas)
{
    struct Case {
        const char* what;
        int from_section;
        int press_on;
        std::optional<int> release_over; // a plate, or the bare title band
        int selected;
    };
    const Case cases[] = {
        { "from one unselected plate to the other", 0, 1, 2, 2 },
        { "from the selected plate to another", 2, 2, 0, 0 },
        { "from the selected plate to another", 0, 0, 1, 1 },
        { "from a plate off to the title band", 2, 1, std::nullopt, 2 },
    };
    const Point title_band { 282, 14 };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ", in section " + std::to_string(c.from_section));
        ASSERT_TRUE(select_and_wait_for_look(program, c.from_section));
        press_move_release(plate_point(c.press_on),
                           c.release_over ? plate_point(*c.release_over) : title_band);
        ASSERT_TRUE(program.wait_handled());
        EXPECT_EQ(read_section_look(program.grab()), SectionLook::selected(c.selected));
    }
}

TEST_F(SectionSwitching, ClickingTheSelectedPlateAgainChangesNothing)
{
    for (int section : { 0, 1, 2 }) {
        SCOPED_TRACE("section " + std::to_string(section));
        ASSERT_TRUE(select_and_wait_for_look(program, section));
        ASSERT_TRUE(program.wait_handled());
        const ScreenImage before = program.grab();

        for (Point at : { plate_point(section), label_text_point(before, section) })
            program.click(at);
        ASSERT_TRUE(program.wait_handled());
        const ScreenImage after = program.grab();

        EXPECT_EQ(read_section_look(after), SectionLook::selected(section));
        EXPECT_EQ(compare(before, after, header).pixels, 0) << compare(before, after, header);
        const Difference page = compare(before, after, places::pages, lookup_mat, 2);
        EXPECT_EQ(page.pixels, 0) << page;
    }
}

TEST_F(SectionSwitching, TheComposerComesBackAsItWasLeft)
{
    // Change the composer first: two toggles hide the membership badge and the year strip.
    ASSERT_TRUE(program.wait_handled());
    const ScreenImage untouched = program.grab();
    for (Area toggle : { places::vip_toggle, places::year_toggle })
        program.click(toggle);
    ASSERT_TRUE(program.wait_handled());
    const ScreenImage changed = program.grab();
    ASSERT_GT(compare(untouched, changed, places::photo_frame).pixels, 0) << "the toggles hid no badge";

    for (int section : { 1, 2, 0 }) {
        program.click(plate_point(section));
        ASSERT_EQ(wait_for_look(program, SectionLook::selected(section)), SectionLook::selected(section));
    }
    ASSERT_TRUE(program.wait_handled());
    const Difference composer = compare(changed, program.grab(), places::pages);
    EXPECT_EQ(composer.pixels, 0) << composer;
}

TEST_F(SectionSwitching, NoFrameEverShowsTwoSectionsSelected)
{
    // Clicks in quick succession, the screen read between them without waiting: whatever
    // frame is caught, one plate is checked, its own label is grey and its page is up.
    const int sequence[] = { 1, 2, 0, 2, 1, 1, 0, 2, 0 };
    int frames = 0;
    for (int section : sequence) {
        program.click(plate_point(section));
        for (int i = 0; i < 3; ++i) {
            const SectionLook look = read_section_look(program.grab());
            ++frames;
            bool one_of_them = false;
            for (int s = 0; s < 3; ++s)
                one_of_them = one_of_them || look == SectionLook::selected(s);
            EXPECT_TRUE(one_of_them) << "frame " << frames << " shows " << look;
        }
    }
    EXPECT_EQ(wait_for_look(program, SectionLook::selected(0)), SectionLook::selected(0));
}
