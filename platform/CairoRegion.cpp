/*
 * Copies a region's rectangles into a Cairo region, one Cairo rectangle for each.
 */
#include "platform/CairoRegion.h"

#include <vector>

namespace platform {

Cairo::RefPtr<Cairo::Region> to_cairo_region(const Region& region)
{
    std::vector<Cairo::RectangleInt> rects;
    rects.reserve(region.rects().size());
    for (const Rect& r : region.rects())
        rects.push_back({ r.left, r.top, r.width(), r.height() });
    // With no rectangles, create() gives an empty region.
    if (rects.empty())
        return Cairo::Region::create();
    return Cairo::Region::create(rects.data(), static_cast<int>(rects.size()));
}

}
