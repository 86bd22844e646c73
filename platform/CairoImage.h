#pragma once

#include "platform/Image.h"

#include <cairomm/context.h>
#include <cairomm/surface.h>

namespace platform {

// The image as a Cairo surface (premultiplied ARGB32), ready to paint.
Cairo::RefPtr<Cairo::ImageSurface> to_cairo_surface(const Image& image);

// Paints the whole picture stretched over the rectangle, scaled with `filter`. The edges are
// padded, so that smooth scaling does not fade them into what lies beneath.
void paint_stretched(const Cairo::RefPtr<Cairo::Context>& cr, const Cairo::RefPtr<Cairo::ImageSurface>& picture,
                     int x, int y, int width, int height, Cairo::Filter filter = Cairo::FILTER_GOOD);

}
