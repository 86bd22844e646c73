/*
 * Maps the two cursor shapes to the display's pointing-hand and arrow cursors.
 */
#include "platform/Cursors.h"

namespace platform {

Glib::RefPtr<Gdk::Cursor> cursor_for(const Glib::RefPtr<Gdk::Display>& display, CursorShape shape)
{
    return Gdk::Cursor::create(display, shape == CursorShape::Hand ? Gdk::HAND2 : Gdk::LEFT_PTR);
}

}
