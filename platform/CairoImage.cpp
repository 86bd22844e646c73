/*
 * Converts straight-alpha RGBA images into premultiplied ARGB32 Cairo surfaces, and paints a
 * surface stretched over a rectangle with a chosen filter.
 */
#include "platform/CairoImage.h"

#include <cstring>

namespace platform {

Cairo::RefPtr<Cairo::ImageSurface> to_cairo_surface(const Image& image)
{
    auto surface = Cairo::ImageSurface::create(Cairo::FORMAT_ARGB32, image.width, image.height);
    // flush before writing into the pixels directly, mark_dirty after, so Cairo picks up the
    // changes.
    surface->flush();
    uint8_t* rows = surface->get_data();
    const int stride = surface->get_stride();
    for (int y = 0; y < image.height; ++y) {
        // Input rows are packed at width × 4 bytes, while output rows follow the surface's own
        // stride.
        const uint8_t* in = image.rgba.data() + static_cast<size_t>(y) * image.width * 4;
        auto* out = reinterpret_cast<uint32_t*>(rows + static_cast<size_t>(y) * stride);
        for (int x = 0; x < image.width; ++x, in += 4) {
            const uint32_t a = in[3];
            // Rounds to nearest: a = 128, c = 255 gives (32640 + 127) / 255 = 128.
            auto premultiply = [a](uint32_t c) { return (c * a + 127) / 255; };
            // Red goes to bits 16–23 and blue to 0–7, the ARGB32 layout as a native uint32.
            out[x] = a << 24 | premultiply(in[0]) << 16 | premultiply(in[1]) << 8 | premultiply(in[2]);
        }
    }
    surface->mark_dirty();
    return surface;
}

void paint_stretched(const Cairo::RefPtr<Cairo::Context>& cr, const Cairo::RefPtr<Cairo::ImageSurface>& picture,
                     int x, int y, int width, int height, Cairo::Filter filter)
{
    // save and restore keep the clip, the transform and the source from reaching the caller's
    // later drawing.
    cr->save();
    cr->rectangle(x, y, width, height);
    cr->clip();
    cr->translate(x, y);
    // Stretching 70 × 113 onto 140 × 226 scales by 2 on both axes.
    cr->scale(static_cast<double>(width) / picture->get_width(), static_cast<double>(height) / picture->get_height());
    cr->set_source(picture, 0, 0);
    auto pattern = Cairo::RefPtr<Cairo::SurfacePattern>::cast_dynamic(cr->get_source());
    pattern->set_filter(filter);
    // Padding repeats the edge pixels; the clip stops them from spreading past the rectangle.
    pattern->set_extend(Cairo::EXTEND_PAD);
    cr->paint();
    cr->restore();
}

}
