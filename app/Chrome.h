#pragma once

#include <gtkmm/window.h>

namespace app {

// Cuts the window to a rectangle whose corners are rounded by a size × size ellipse,
// reaching its last column and row.
void RoundWindowCorners(Gtk::Window& window, int size);

// The window's own buttons.
void minimise(Gtk::Window& window);
void close_program();

}
