/*
 * Finds one tag's entry in the first image directory of a TIFF structure. find_tiff_entry strips
 * an optional EXIF heading, reads the byte-order mark and the magic number 42, follows the
 * header's offset to the first directory and walks its 12-byte entries. Fields reads each number
 * in the header's byte order, and every offset taken from the file is checked with has() before it
 * is read.
 */
#include "platform/TiffTags.h"

#include <algorithm>
#include <array>

namespace platform {

namespace {

constexpr size_t entry_size = 12;

// Fields in the byte order the header names; the caller checks that they lie inside.
class Fields {
public:
    Fields(std::span<const uint8_t> bytes, bool big_endian)
        : m_bytes(bytes)
        , m_big_endian(big_endian)
    {
    }

    // Checking at <= size first and then comparing length against size - at keeps a huge offset
    // from the file from overflowing a sum.
    bool has(size_t at, size_t length) const { return at <= m_bytes.size() && length <= m_bytes.size() - at; }

    uint16_t u16(size_t at) const
    {
        return m_big_endian ? static_cast<uint16_t>(m_bytes[at] << 8 | m_bytes[at + 1])
                            : static_cast<uint16_t>(m_bytes[at] | m_bytes[at + 1] << 8);
    }

    uint32_t u32(size_t at) const
    {
        // Builds the value from two 16-bit halves picked in the right order: little-endian bytes
        // 01 00 02 00 give low 1 and high 2, so 0x00020001.
        const uint32_t high = u16(m_big_endian ? at : at + 2);
        const uint32_t low = u16(m_big_endian ? at + 2 : at);
        return high << 16 | low;
    }

private:
    std::span<const uint8_t> m_bytes;
    bool m_big_endian;
};

}

std::optional<TiffEntry> find_tiff_entry(std::span<const uint8_t> tiff, uint16_t tag)
{
    static constexpr std::array<uint8_t, 6> heading { 'E', 'x', 'i', 'f', 0, 0 };
    if (tiff.size() >= heading.size() && std::equal(heading.begin(), heading.end(), tiff.begin()))
        tiff = tiff.subspan(heading.size());
    // Two bytes of byte order, two of magic number and four of directory offset.
    if (tiff.size() < 8)
        return std::nullopt;

    bool big_endian = false;
    if (tiff[0] == 'M' && tiff[1] == 'M')
        big_endian = true;
    else if (tiff[0] != 'I' || tiff[1] != 'I')
        return std::nullopt;
    const Fields fields(tiff, big_endian);
    if (fields.u16(2) != 42)
        return std::nullopt;

    const size_t directory = fields.u32(4);
    if (!fields.has(directory, 2))
        return std::nullopt;
    const size_t entries = fields.u16(directory);
    for (size_t i = 0; i < entries; ++i) {
        // Entries follow the two-byte count. A count running past the end stops the walk after the
        // last whole entry, and the tag is then reported as absent.
        const size_t at = directory + 2 + i * entry_size;
        if (!fields.has(at, entry_size))
            break;
        if (fields.u16(at) != tag)
            continue;
        TiffEntry entry { fields.u16(at + 2), fields.u32(at + 4), fields.u32(at + 8) };
        // A single SHORT lies in the first half of the value field.
        if (entry.type == tiff_short && entry.count == 1)
            entry.value = fields.u16(at + 8);
        return entry;
    }
    return std::nullopt;
}

}
