/*
 * Makes the ramp pictures by computing each pixel's colour from its place and encoding the result
 * as JPEG.
 */
#include "tests/e2e/lookup/Pictures.h"

namespace lookup_e2e {

using testing_support::Rgb;
using testing_support::ScreenImage;

namespace {

guint8 ramp(int position, int length)
{
    // Scales a place to 0–127, which leaves room for a light square's extra 128 within one byte;
    // for width 140, x 70 gives 70 × 127 / 139 = 63.
    return static_cast<guint8>(length > 1 ? position * 127 / (length - 1) : 0);
}
}

std::string ramp_picture_jpeg(int width, int height, int variant)
{
    const auto pixbuf = testing_support::make_pixbuf(width, height, [=](int x, int y) {
        const bool light = (x / 7 + y / 7) % 2 == 1;
        const guint8 across = ramp(x, width);
        const guint8 down = ramp(y, height);
        return Rgb { static_cast<guint8>((variant ? down : across) + (light ? 128 : 0)),
                     static_cast<guint8>((variant ? across : down) + (light ? 128 : 0)),
                     static_cast<guint8>(light ? 200 : 40) };
    });
    return testing_support::encode_pixbuf(pixbuf.get(), "jpeg", "100");
}

}
