/*
 * Converts a region into its Cairo counterpart.
 */
#pragma once

#include "platform/Region.h"

#include <cairomm/region.h>

namespace platform {

Cairo::RefPtr<Cairo::Region> to_cairo_region(const Region& region);

}
