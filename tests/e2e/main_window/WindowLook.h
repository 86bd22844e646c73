#pragma once

#include "tests/support/ProgramWindow.h"

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// What the window shows, read from its pixels: which header plates are checked, in which
// colour the section labels are written, which page is up, and how its corners are cut.
namespace main_window {

using testing_support::Area;
using testing_support::PlateLook;
namespace places = testing_support::places;

enum class LabelInk { Grey, Blue, None, Unclear };

struct SectionLook {
    std::array<PlateLook, 3> plates { PlateLook::Neither, PlateLook::Neither, PlateLook::Neither };
    std::array<LabelInk, 3> labels { LabelInk::None, LabelInk::None, LabelInk::None };
    // The page whose own controls show; nothing when none or more than one does.
    std::optional<int> page;

    bool operator==(const SectionLook&) const = default;

    // The look of a selected section: its plate checked, its label grey, its page up, and
    // the other two plates normal with blue labels.
    static SectionLook selected(int section);

    // Every plate shows one of its two pictures: the window has been drawn.
    bool drawn() const;
};

std::ostream& operator<<(std::ostream& out, const SectionLook& look);

// `window` is the window's rectangle as grabbed from the screen.
SectionLook read_section_look(const testing_support::ScreenImage& window);

// Grabs the program's window until it shows the look; returns the last look read.
SectionLook wait_for_look(const testing_support::ProgramWindow& program, const SectionLook& expected,
                          testing_support::Milliseconds timeout = testing_support::state_timeout);

// Selects the section through the driver, then waits until the window's whole look is that of
// the section selected: the labels' ink and the page as well as the plates.
bool select_and_wait_for_look(testing_support::ProgramWindow& program, int section);

// A point on the ink of the section label's text, where a user would aim at the words.
testing_support::Point label_text_point(const testing_support::ScreenImage& window, int section);

// The ellipse that rounds each corner: 9 × 9 pixels.
constexpr int corner_size = 9;

// True when the pixel of the window lies outside the rounded rectangle.
bool corner_cuts(int x, int y);

enum class Outline {
    // The cut corner pixels and the ring outside the window show what lies behind it.
    Cut,
    // Besides, every other pixel of the window's edge rows and columns and of its corner
    // squares shows the window: for a window that has been drawn.
    CutAndKept,
};

// Checks the window's outline against what lies behind it. `around` is the window's rectangle
// grabbed with one more pixel on every side. Returns one line for each pixel that is wrong.
std::vector<std::string> outline_faults(const testing_support::ScreenImage& around, testing_support::Rgb behind,
                                        Outline what = Outline::CutAndKept);

}
