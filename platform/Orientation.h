#pragma once

#include "platform/Image.h"

namespace platform {

// How a camera stored its picture relative to the upright scene, as the orientation tag of
// EXIF and TIFF numbers it: 1 stored upright, 6 stored turned a quarter anticlockwise (shown
// turned a quarter clockwise), and so on.
enum class Orientation {
    Upright = 1,
    Mirrored = 2,
    UpsideDown = 3,
    MirroredUpsideDown = 4,
    Transposed = 5,
    TurnedRight = 6,
    Transversed = 7,
    TurnedLeft = 8,
};

// The tag's value as an orientation; anything out of 1..8 is Upright (shown as stored).
Orientation orientation_from_tag(long value);

// What turns a stored picture upright: first swap rows and columns (transpose), then
// mirror left to right and top to bottom, all in the upright picture's terms.
struct OrientationTransform {
    bool transpose = false;
    bool mirror_x = false;
    bool mirror_y = false;
};
OrientationTransform transform_of(Orientation orientation);

// True when the upright picture's width is the stored picture's height.
inline bool swaps_sides(Orientation orientation) { return transform_of(orientation).transpose; }

// The stored picture turned and mirrored upright.
Image apply_orientation(const Image& stored, Orientation orientation);

}
