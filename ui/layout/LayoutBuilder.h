#pragma once

#include "ui/layout/Captions.h"
#include "ui/layout/ControlTree.h"
#include "ui/layout/Layout.h"

#include <memory>

namespace ui {

// Builds the window, hidden, and all its controls in layout order with their pictures,
// settings and initial states, and tells assistive technologies their captions. Throws
// std::exception when the layout cannot be built.
std::unique_ptr<ControlTree> build_main_window(const layout::WindowSpec& window,
                                               const std::vector<layout::ControlSpec>& controls,
                                               const std::vector<layout::Caption>& captions);

}
