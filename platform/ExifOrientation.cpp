/*
 * Looks up the orientation entry of the first directory and accepts it only as a single SHORT
 * value; anything else reads as upright.
 */
#include "platform/ExifOrientation.h"

#include "platform/TiffTags.h"

namespace platform {

Orientation read_exif_orientation(std::span<const uint8_t> exif)
{
    constexpr uint16_t orientation_tag = 0x0112;
    const auto entry = find_tiff_entry(exif, orientation_tag);
    if (!entry || entry->type != tiff_short || entry->count != 1)
        return Orientation::Upright;
    return orientation_from_tag(entry->value);
}

}
