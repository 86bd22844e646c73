/*
 * Checks a BMP file's headers before the loader sees it. It reads the file header and either the
 * 12-byte core header or a known info header. It then rejects compressed files, depths outside the
 * shown set and sizes outside the picture budget. The palette must fit before the pixel offset,
 * and every row of the pixel array must fit in the buffer.
 */
#include "platform/BmpHeader.h"

#include "platform/LittleEndian.h"
#include "platform/PictureLimits.h"

namespace platform {

namespace {

constexpr size_t file_header_size = 14;
constexpr uint32_t core_header_size = 12; // the OS/2 header: 16-bit sizes, 3-byte palette entries

bool is_shown_depth(int bits)
{
    return bits == 1 || bits == 4 || bits == 8 || bits == 24 || bits == 32;
}

// The info header sizes that the loader knows.
bool is_known_info_header(uint32_t size)
{
    return size == 40 || size == 64 || size == 108 || size == 124;
}

}

bool is_decodable_bmp(std::span<const uint8_t> bytes)
{
    // Requiring 18 bytes makes the header-size read at offset 14 safe; the next check then covers
    // every field read from that header.
    if (bytes.size() < file_header_size + 4 || bytes[0] != 'B' || bytes[1] != 'M')
        return false;
    const uint64_t pixels_offset = read_le32(bytes, 10);
    const uint32_t header_size = read_le32(bytes, 14);
    if (header_size != core_header_size && !is_known_info_header(header_size))
        return false;
    if (bytes.size() < file_header_size + header_size)
        return false;

    int64_t width, height;
    int bits;
    uint64_t colours_used;
    if (header_size == core_header_size) {
        // Signed, as the loader reads them.
        width = static_cast<int16_t>(read_le16(bytes, 18));
        height = static_cast<int16_t>(read_le16(bytes, 20));
        // Width and height are 16-bit in this header, so the depth sits at 24 rather than 28.
        bits = read_le16(bytes, 24);
        colours_used = 0;
    } else {
        width = read_le32_signed(bytes, 18);
        height = read_le32_signed(bytes, 22);
        bits = read_le16(bytes, 28);
        const uint32_t compression = read_le32(bytes, 30);
        // Only uncompressed (BI_RGB) files pass.
        if (compression != 0)
            return false;
        colours_used = read_le32(bytes, 46);
    }
    // height is 64-bit, so negating even the lowest 32-bit value cannot overflow.
    if (height < 0)
        height = -height; // rows stored top-down
    if (!is_shown_depth(bits) || !fits_picture_budget(width, height))
        return false;

    uint64_t palette_bytes = 0;
    if (bits <= 8) {
        // A colour count above 2^bits is rejected. For example, an 8-bit file with colours_used 0
        // takes 256 entries: 1024 bytes, or 768 with the core header's 3-byte entries.
        const uint64_t most_colours = uint64_t { 1 } << bits;
        if (colours_used > most_colours)
            return false;
        const uint64_t colours = colours_used ? colours_used : most_colours;
        palette_bytes = colours * (header_size == core_header_size ? 3 : 4);
    }
    if (pixels_offset < file_header_size + header_size + palette_bytes)
        return false;

    // Rows are padded to 4 bytes: width 3 at 24 bits gives (72 + 31) / 32 × 4 = 12 bytes.
    const uint64_t row_bytes = (static_cast<uint64_t>(width) * bits + 31) / 32 * 4;
    // The offset is 64-bit, so the sum is checked against the buffer size without wrapping.
    return pixels_offset + row_bytes * static_cast<uint64_t>(height) <= bytes.size();
}

}
