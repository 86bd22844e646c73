#pragma once

#include "platform/Colour.h"

#include <sigc++/signal.h>

#include <optional>

namespace platform {

// A flat look for the standard controls of every window of the program, existing and
// future: edit fields, buttons, check and radio buttons, combo boxes and their lists,
// spin buttons and group frames, each with a 1-pixel outline in the scheme's colour and
// a 1-pixel inner frame. Schemes 1, 2 and 3; any other number restores the standard look.
namespace control_skin {

void apply(int scheme);

// The outline colour in force, or nothing when the skin is off.
std::optional<Rgb> outline();

// For controls that draw their group frame themselves.
sigc::signal<void()>& signal_changed();

}

}
