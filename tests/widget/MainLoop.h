#pragma once

#include "tests/support/Wait.h"
#include "tests/support/XTypes.h"

#include <functional>

namespace Gtk {
class Window;
}

namespace widget_testing {

using testing_support::Milliseconds;

// Starts GTK on the X11 backend once for the whole test program.
void ensure_toolkit();

// Lets the toolkit take and handle every event the X server has sent it so far: a round
// trip on the toolkit's own connection puts them all in its queue, then the main loop
// dispatches until nothing is ready.
void process_events();

// Runs the main loop until `done` holds or `timeout` has passed; checks once more at the end.
bool run_until(const std::function<bool()>& done, Milliseconds timeout = Milliseconds(5000));

// Has the whole window painted again and waits until that paint has reached the X server,
// so that what the screen shows afterwards is the window's present state.
bool repaint(Gtk::Window& window, Milliseconds timeout = Milliseconds(5000));

// The X window of a realized top-level window.
testing_support::WindowId x11_window(Gtk::Window& window);

}
