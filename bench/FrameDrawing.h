#pragma once

#include "platform/Picture.h"

#include <cairomm/surface.h>

namespace bench {

// The picture stretched over a white frame of width × height, drawn the way the picture box
// draws it on a display of more than 16 bits: smooth scaling, edges padded.
Cairo::RefPtr<Cairo::ImageSurface> draw_in_frame(const platform::Image& picture, int width, int height);

}
