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
    auto source = platform::to_cairo_surface(picture);
    cr->scale(static_cast<double>(width) / source->get_width(), static_cast<double>(height) / source->get_height());
    cr->set_source(source, 0, 0);
    auto pattern = Cairo::RefPtr<Cairo::SurfacePattern>::cast_dynamic(cr->get_source());
    pattern->set_filter(Cairo::FILTER_GOOD);
    pattern->set_extend(Cairo::EXTEND_PAD);
    cr->paint();
    frame->flush();
    return frame;
}

}
