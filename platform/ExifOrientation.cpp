#include "platform/ExifOrientation.h"

#include <algorithm>
#include <array>

namespace platform {

namespace {

constexpr uint16_t orientation_tag = 0x0112;
constexpr uint16_t type_short = 3;
constexpr size_t directory_entry_size = 12;

// Fields of a TIFF structure in the byte order its header names.
class TiffReader {
public:
    TiffReader(std::span<const uint8_t> bytes, bool big_endian)
        : m_bytes(bytes)
        , m_big_endian(big_endian)
    {
    }

    bool has(size_t at, size_t length) const { return at <= m_bytes.size() && length <= m_bytes.size() - at; }

    uint16_t u16(size_t at) const
    {
        return m_big_endian ? static_cast<uint16_t>(m_bytes[at] << 8 | m_bytes[at + 1])
                            : static_cast<uint16_t>(m_bytes[at] | m_bytes[at + 1] << 8);
    }

    uint32_t u32(size_t at) const
    {
        const uint32_t high = u16(m_big_endian ? at : at + 2);
        const uint32_t low = u16(m_big_endian ? at + 2 : at);
        return high << 16 | low;
    }

private:
    std::span<const uint8_t> m_bytes;
    bool m_big_endian;
};

}

Orientation read_exif_orientation(std::span<const uint8_t> exif)
{
    static constexpr std::array<uint8_t, 6> heading { 'E', 'x', 'i', 'f', 0, 0 };
    if (exif.size() >= heading.size() && std::equal(heading.begin(), heading.end(), exif.begin()))
        exif = exif.subspan(heading.size());
    if (exif.size() < 8)
        return Orientation::Upright;

    bool big_endian = false;
    if (exif[0] == 'M' && exif[1] == 'M')
        big_endian = true;
    else if (exif[0] != 'I' || exif[1] != 'I')
        return Orientation::Upright;
    const TiffReader tiff(exif, big_endian);
    if (tiff.u16(2) != 42)
        return Orientation::Upright;

    const size_t directory = tiff.u32(4);
    if (!tiff.has(directory, 2))
        return Orientation::Upright;
    const size_t entries = tiff.u16(directory);
    for (size_t i = 0; i < entries; ++i) {
        const size_t entry = directory + 2 + i * directory_entry_size;
        if (!tiff.has(entry, directory_entry_size))
            break;
        if (tiff.u16(entry) != orientation_tag)
            continue;
        // One SHORT, held in the first half of the value field.
        if (tiff.u16(entry + 2) != type_short || tiff.u32(entry + 4) != 1)
            return Orientation::Upright;
        return orientation_from_tag(tiff.u16(entry + 8));
    }
    return Orientation::Upright;
}

}
