/*
 * Draws the top-level window afresh into an offscreen RGB surface the size of the rectangle asked
 * for.
 */
#include "platform/WindowCapture.h"

#include <cairomm/context.h>

namespace platform {

Cairo::RefPtr<Cairo::ImageSurface> capture_window_area(Gtk::Widget& widget, int x, int y, int width, int height)
{
    GtkWidget* toplevel = gtk_widget_get_toplevel(widget.gobj());
    if (!toplevel || !gtk_widget_get_realized(toplevel) || width <= 0 || height <= 0)
        return {};
    auto surface = Cairo::ImageSurface::create(Cairo::FORMAT_RGB24, width, height);
    {
        auto cr = Cairo::Context::create(surface);
        // Shifts the origin so that window point (x, y) lands at the surface's corner.
        cr->translate(-x, -y);
        gtk_widget_draw(toplevel, cr->cobj());
    }
    surface->flush();
    return surface;
}

}
