#pragma once

#include <gtkmm/window.h>

namespace bench {

// A top-level window as the program's: frameless and 372 × 550.
inline void shape_like_the_program(Gtk::Window& window, const char* title)
{
    window.set_title(title);
    window.set_decorated(false);
    window.set_default_size(372, 550);
    window.set_resizable(false);
}

}
