/*
 * Peeks at the next queued event without removing it, to tell whether it is the matching
 * double-press of this press.
 */
#include "platform/DoubleClick.h"

namespace platform {

bool is_second_press_of_double_click(const GdkEventButton& press)
{
    GdkEvent* next = gdk_event_peek();
    if (!next)
        return false;
    const bool second = next->type == GDK_2BUTTON_PRESS && next->button.window == press.window
        && next->button.button == press.button;
    gdk_event_free(next);
    return second;
}

}
