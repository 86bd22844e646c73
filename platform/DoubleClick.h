#pragma once

#include <gdk/gdk.h>

namespace platform {

// Tells the second press of a double-click from a press of its own. GTK reports that
// press as an ordinary press, followed by a double-press event.
class DoubleClick {
public:
    // Call for every left-button press, in order.
    bool is_second_press(const GdkEventButton& press);

private:
    bool m_armed { false };
    guint32 m_time { 0 };
    double m_x { 0 };
    double m_y { 0 };
};

}
