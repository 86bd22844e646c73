#pragma once

#include "platform/Image.h"

#include <cairomm/surface.h>

namespace platform {

// The image as a Cairo surface (premultiplied ARGB32), ready to paint.
Cairo::RefPtr<Cairo::ImageSurface> to_cairo_surface(const Image& image);

}
