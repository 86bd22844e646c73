#include "platform/CairoImage.h"

#include <cstring>

namespace platform {

Cairo::RefPtr<Cairo::ImageSurface> to_cairo_surface(const Image& image)
{
    auto surface = Cairo::ImageSurface::create(Cairo::FORMAT_ARGB32, image.width, image.height);
    surface->flush();
    uint8_t* rows = surface->get_data();
    const int stride = surface->get_stride();
    for (int y = 0; y < image.height; ++y) {
        const uint8_t* in = image.rgba.data() + static_cast<size_t>(y) * image.width * 4;
        auto* out = reinterpret_cast<uint32_t*>(rows + static_cast<size_t>(y) * stride);
        for (int x = 0; x < image.width; ++x, in += 4) {
            const uint32_t a = in[3];
            auto premultiply = [a](uint32_t c) { return (c * a + 127) / 255; };
            out[x] = a << 24 | premultiply(in[0]) << 16 | premultiply(in[1]) << 8 | premultiply(in[2]);
        }
    }
    surface->mark_dirty();
    return surface;
}

}
