#pragma once

#include "platform/Region.h"

#include <gtkmm/window.h>

// The three window-system calls that cut a top-level window to a shape.
namespace platform {

// The window's rectangle on the screen: left and top inclusive, right and bottom exclusive.
// Realizes a window that has not been shown yet.
Rect GetWindowRect(Gtk::Window& window);

// A rectangle with elliptic corners, in the window's own coordinates (see Region).
Region CreateRoundRectRgn(int left, int top, int right, int bottom, int ellipse_width, int ellipse_height);

// Makes the region the window's shape, for drawing and for the mouse alike: outside it
// the window is neither drawn nor hit, and what lies behind it shows and takes presses.
void SetWindowRgn(Gtk::Window& window, const Region& region, bool redraw);

}
