#pragma once

#include <cairomm/surface.h>
#include <gtkmm/widget.h>

namespace platform {

// What the top-level window of `widget` shows in the rectangle (x, y, width, height) of
// its own coordinates, drawn afresh from its widgets as they are now, child windows
// included: never another window that happens to cover it on the screen. Null when
// the widget is in no realized window or the rectangle is empty.
Cairo::RefPtr<Cairo::ImageSurface> capture_window_area(Gtk::Widget& widget, int x, int y, int width, int height);

}
