/*
 * Compares two grabs pixel by pixel inside an area, leaving out a skipped area and ignoring small
 * channel differences. It counts the differing pixels and keeps their bounding rectangle, and the
 * stream printer formats that result for assertion messages.
 */
#include "tests/e2e/main_window/ScreenCompare.h"

#include <algorithm>
#include <cstdlib>

namespace main_window {

std::ostream& operator<<(std::ostream& out, const Difference& difference)
{
    out << difference.pixels << " pixels differ";
    // Bounds are printed only when some pixel differs.
    if (difference.pixels)
        out << " within (" << difference.bounds.x << ", " << difference.bounds.y << ") "
            << difference.bounds.width << " × " << difference.bounds.height;
    return out;
}

Difference compare(const testing_support::ScreenImage& a, const testing_support::ScreenImage& b, Area area,
                   Area skip, int tolerance)
{
    Difference difference;
    // The starting values lie past the area's opposite edges, so the first differing pixel sets
    // all four. For example, area (10,10) 5×5 starts at left=15, right=9.
    int left = area.x + area.width, top = area.y + area.height, right = area.x - 1, bottom = area.y - 1;
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) {
            if (skip.contains(x, y))
                continue;
            const testing_support::Rgb p = a.at(x, y);
            const testing_support::Rgb q = b.at(x, y);
            if (std::abs(p.red - q.red) <= tolerance && std::abs(p.green - q.green) <= tolerance
                && std::abs(p.blue - q.blue) <= tolerance)
                continue;
            ++difference.pixels;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x);
            bottom = std::max(bottom, y);
        }
    }
    // With no differing pixel, bounds keep their default empty area.
    if (difference.pixels)
        difference.bounds = { left, top, right - left + 1, bottom - top + 1 };
    return difference;
}

}
