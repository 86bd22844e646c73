#pragma once

#include <gdkmm/cursor.h>
#include <gdkmm/display.h>

namespace platform {

enum class CursorShape { Arrow, Hand };

// The standard arrow and pointing-hand cursors of the display.
Glib::RefPtr<Gdk::Cursor> cursor_for(const Glib::RefPtr<Gdk::Display>& display, CursorShape shape);

}
