#pragma once

#include <gdk/gdk.h>

namespace platform {

// Whether this left-button press is the second press of a double-click, as the window
// system counts them: within the double-click time and distance of a press on the same
// window, with no press elsewhere between. GTK reports that press as an ordinary press,
// followed at once by a double-press event, which is already queued while the press is
// being handled.
bool is_second_press_of_double_click(const GdkEventButton& press);

}
