#include "tests/e2e/lookup/Pictures.h"

#include "tests/support/Pixbufs.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace lookup_e2e {

using testing_support::Rgb;
using testing_support::ScreenImage;

namespace {

guint8 ramp(int position, int length)
{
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

PictureDifference compare(const ScreenImage& shown, const ScreenImage& expected, int tolerance)
{
    if (shown.width() != expected.width() || shown.height() != expected.height())
        throw std::invalid_argument("compare: the pictures differ in size");
    PictureDifference difference;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const Rgb a = shown.at(x, y);
            const Rgb b = expected.at(x, y);
            const int off = std::max({ std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue) });
            difference.largest = std::max(difference.largest, off);
            if (off <= tolerance)
                continue;
            if (difference.differing++ == 0) {
                difference.x = x;
                difference.y = y;
                difference.shown = a;
                difference.expected = b;
            }
        }
    }
    return difference;
}

std::ostream& operator<<(std::ostream& out, const PictureDifference& difference)
{
    out << difference.differing << " pixels differ (largest channel difference " << difference.largest << ")";
    if (difference.differing)
        out << ", the first at (" << difference.x << ", " << difference.y << "): shown " << difference.shown
            << ", expected " << difference.expected;
    return out;
}

}
