/*
 * Makes an opaque RGB24 surface, fills it white, stretches the picture over it, and flushes so
 * that the pixels can be read directly through get_data.
 */
#include "bench/FrameDrawing.h"

#include "platform/CairoImage.h"

#include <cairomm/context.h>

namespace bench {

Cairo::RefPtr<Cairo::ImageSurface> draw_in_frame(const platform::Image& picture, int width, int height)
{
    auto frame = Cairo::ImageSurface::create(Cairo::FORMAT_RGB24, width, height);
    auto cr = Cairo::Context::create(frame);
    cr->set_source_rgb(1, 1, 1);
    cr->paint();
    platform::paint_stretched(cr, platform::to_cairo_surface(picture), 0, 0, width, height);
    frame->flush();
    return frame;
}

}
