#pragma once

#include "app/Sections.h"
#include "composer/ComposerPage.h"
#include "lookup/LookupPage.h"
#include "ui/layout/ControlTree.h"

#include <memory>

namespace app {

// The main window built from its layout, with every handler connected: the window's own
// buttons, the section plates, the composer and lookup pages and the link labels.
class MainWindow {
public:
    // Throws std::exception when the layout cannot be built.
    MainWindow();

    ui::Window& window() { return m_tree->window(); }
    ui::ControlTree& controls() { return *m_tree; }

private:
    // Rounds the corners, switches the skin on and selects the composer, before the
    // window is first shown.
    void on_created();

    std::unique_ptr<ui::ControlTree> m_tree;
    Sections m_sections;
    composer::ComposerPage m_composer;
    lookup::LookupPage m_lookup;
};

}
