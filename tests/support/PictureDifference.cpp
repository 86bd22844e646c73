/*
 * Compares two same-sized screen images pixel by pixel and summarises the result, then prints that
 * summary for test failure messages.
 */
#include "tests/support/PictureDifference.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace testing_support {

PictureDifference compare(const ScreenImage& shown, const ScreenImage& expected, int tolerance)
{
    if (shown.width() != expected.width() || shown.height() != expected.height())
        throw std::invalid_argument("compare: the pictures differ in size");
    PictureDifference difference;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const Rgb a = shown.at(x, y);
            const Rgb b = expected.at(x, y);
            // A pixel's difference is its worst channel: (10,20,30) against (12,20,25) gives 5,
            // which counts as differing when the tolerance is 4 or less.
            const int off = std::max({ std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue) });
            // largest is updated before the tolerance check, so it also reflects pixels that pass.
            difference.largest = std::max(difference.largest, off);
            if (off <= tolerance)
                continue;
            // Rows are scanned top to bottom, so the first recorded pixel is the topmost, and
            // leftmost within its row.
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
