#pragma once

#include "ui/controls/Control.h"

#include <string>
#include <vector>

// What assistive technologies are told of the main window's controls beyond what they show
// as text: most buttons show their captions only as pictures, so their names are written
// here, beside the layout. A control not listed keeps its kind's role and its own text.
namespace ui::layout {

struct Caption {
    std::string control;
    Role role;
    std::string name;        // empty: the control's own text
    std::string labelled_by; // a label whose text names the control, for a text field
};

const std::vector<Caption>& main_window_captions();

}
