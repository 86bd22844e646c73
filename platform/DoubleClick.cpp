#include "platform/DoubleClick.h"

#include <gtk/gtk.h>

#include <cmath>

namespace platform {

bool DoubleClick::is_second_press(const GdkEventButton& press)
{
    int time_limit = 400;
    int distance_limit = 5;
    g_object_get(gtk_settings_get_default(), "gtk-double-click-time", &time_limit,
                 "gtk-double-click-distance", &distance_limit, nullptr);

    const bool second = m_armed && press.time - m_time <= static_cast<guint32>(time_limit)
        && std::abs(press.x_root - m_x) <= distance_limit && std::abs(press.y_root - m_y) <= distance_limit;
    // A third press starts the next pair.
    m_armed = !second;
    m_time = press.time;
    m_x = press.x_root;
    m_y = press.y_root;
    return second;
}

}
