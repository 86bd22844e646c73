/*
 * Turns the EXIF orientation tag into a transform and applies it: each upright pixel is copied
 * from the stored position that the transpose and mirror flags name.
 */
#include "platform/Orientation.h"

#include <cstring>

namespace platform {

Orientation orientation_from_tag(long value)
{
    // Zero, negative and too-large values are all shown as stored.
    if (value < 1 || value > 8)
        return Orientation::Upright;
    return static_cast<Orientation>(value);
}

OrientationTransform transform_of(Orientation orientation)
{
    // Upright pixel (x, y) is stored pixel (x', y'), with x' = the mirrored x (or y when
    // transposed) and so on; one row per tag value.
    switch (orientation) {
    case Orientation::Upright: return {};
    case Orientation::Mirrored: return { false, true, false };
    case Orientation::UpsideDown: return { false, true, true };
    case Orientation::MirroredUpsideDown: return { false, false, true };
    case Orientation::Transposed: return { true, false, false };
    // Example: a stored 4 × 3 picture becomes 3 × 4, and upright (0, 0) comes from stored (0, 2),
    // its bottom-left corner.
    case Orientation::TurnedRight: return { true, true, false };
    case Orientation::Transversed: return { true, true, true };
    case Orientation::TurnedLeft: return { true, false, true };
    }
    // Reached only for a value outside the eight enumerators.
    return {};
}

Image apply_orientation(const Image& stored, Orientation orientation)
{
    const OrientationTransform t = transform_of(orientation);
    Image upright;
    upright.width = t.transpose ? stored.height : stored.width;
    upright.height = t.transpose ? stored.width : stored.height;
    // Turning and mirroring keep the pixel count, so the buffer is the same size either way.
    upright.rgba.resize(stored.rgba.size());
    const size_t stored_stride = static_cast<size_t>(stored.width) * 4;
    uint8_t* out = upright.rgba.data();
    for (int y = 0; y < upright.height; ++y) {
        const int v = t.mirror_y ? upright.height - 1 - y : y;
        for (int x = 0; x < upright.width; ++x, out += 4) {
            const int u = t.mirror_x ? upright.width - 1 - x : x;
            const int sx = t.transpose ? v : u;
            const int sy = t.transpose ? u : v;
            std::memcpy(out, stored.rgba.data() + sy * stored_stride + static_cast<size_t>(sx) * 4, 4);
        }
    }
    return upright;
}

}
