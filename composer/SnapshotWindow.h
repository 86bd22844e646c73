#pragma once

#include "ui/controls/Control.h"

#include <cstdint>
#include <vector>

namespace composer {

// What the control's rectangle of the window shows now, at the control's own size, as a
// complete 24-bit BMP file. Where the control is hidden, that is whatever the window shows
// in its place. Empty when the window cannot be drawn.
std::vector<uint8_t> SnapshotWindow(ui::Control& control);

}
