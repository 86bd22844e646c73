#pragma once

#include "ui/controls/PageControl.h"
#include "ui/controls/PicBtn.h"
#include "ui/controls/TransLabel.h"
#include "ui/layout/ControlTree.h"

#include <array>

namespace app {

// The three sections of the window, each a page with a header plate and a label over it.
// The page control's current page is the current section; plates and labels follow it.
class Sections {
public:
    static constexpr int count = 3;

    explicit Sections(ui::ControlTree& tree);

    // Checks the section's plate and greys its label, unchecks the other plates, shows
    // the page, then colours the other labels blue: seven writes in that order.
    void select(int section);

    ui::PicBtn& plate(int section) { return *m_plates[section]; }

private:
    std::array<ui::PicBtn*, count> m_plates;
    std::array<ui::TransLabel*, count> m_labels;
    ui::PageControl& m_pages;
};

}
