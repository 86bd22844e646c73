/*
 * Maps window-system style shape calls onto GTK. The rectangle comes from the realized window's
 * position and size, and a Region becomes a cairo region that sets both shapes.
 */
#include "platform/WindowShape.h"

#include "platform/CairoRegion.h"

namespace platform {

Rect GetWindowRect(Gtk::Window& window)
{
    // Realizing first gives get_window a window to return, so the size can be read before the
    // window shows.
    gtk_widget_realize(GTK_WIDGET(window.gobj()));
    auto gdk_window = window.get_window();
    int x = 0;
    int y = 0;
    window.get_position(x, y);
    return { x, y, x + gdk_window->get_width(), y + gdk_window->get_height() };
}

Region CreateRoundRectRgn(int left, int top, int right, int bottom, int ellipse_width, int ellipse_height)
{
    return Region::round_rectangle(left, top, right, bottom, ellipse_width, ellipse_height);
}

void SetWindowRgn(Gtk::Window& window, const Region& region, bool redraw)
{
    // Through the widget, so that GTK applies the shape again should it re-create the window.
    auto shape = to_cairo_region(region);
    gtk_widget_shape_combine_region(GTK_WIDGET(window.gobj()), shape->cobj());
    gtk_widget_input_shape_combine_region(GTK_WIDGET(window.gobj()), shape->cobj());
    if (redraw)
        window.queue_draw();
}

}
