#pragma once

#include "platform/Image.h"

#include <vector>

namespace platform {

struct PictureFrame {
    Image image;
    // How long the frame stays on screen in an animation; 0 for a still picture.
    int delay_ms = 0;
};

// What a picture file decodes to: one frame, or the frames of an animation in order,
// each already composited onto the picture's full canvas.
struct Picture {
    std::vector<PictureFrame> frames;

    bool animated() const { return frames.size() > 1; }
};

}
