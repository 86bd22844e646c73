/*
 * Scans a GIF's block stream with a cursor over the byte span, without decoding pixels.
 * read_gif_structure reads the header and logical screen and skips the global colour table. It
 * then loops over extensions and image descriptors until the trailer, counting frames. Each frame
 * is charged a full screen of 4-byte pixels against the animation limits.
 */
#include "platform/GifStructure.h"

#include "platform/LittleEndian.h"
#include "platform/PictureLimits.h"

namespace platform {

namespace {

constexpr size_t header_size = 13;
constexpr uint8_t has_colour_table = 0x80;
constexpr uint8_t image_separator = ',';
constexpr uint8_t extension_introducer = '!';
constexpr uint8_t trailer = ';';
constexpr uint8_t graphic_control_label = 0xF9;
constexpr uint8_t application_label = 0xFF;

// byte does no bounds check, so callers test at_end or left before it; skip refuses to move past
// the end.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> bytes)
        : m_bytes(bytes)
    {
    }

    bool at_end() const { return m_at >= m_bytes.size(); }
    size_t left() const { return m_bytes.size() - m_at; }
    uint8_t byte() { return m_bytes[m_at++]; }
    uint16_t le16()
    {
        uint16_t value = read_le16(m_bytes, m_at);
        m_at += 2;
        return value;
    }

    bool skip(size_t count)
    {
        if (left() < count)
            return false;
        m_at += count;
        return true;
    }

    // One sub-block: a length byte and that many bytes.
    bool skip_block(bool& was_empty)
    {
        if (at_end())
            return false;
        // A length byte of 0 ends a run; skip fails when fewer bytes remain than the length says.
        size_t length = byte();
        was_empty = length == 0;
        return skip(length);
    }

    // Sub-blocks up to and including the empty one that ends them.
    bool skip_blocks()
    {
        bool empty = false;
        while (!empty) {
            if (!skip_block(empty))
                return false;
        }
        return true;
    }

private:
    std::span<const uint8_t> m_bytes;
    size_t m_at { 0 };
};

// Three bytes per entry and 2^(n+1) entries for the low three bits n: flags 0x85 give 3 << 6 = 192
// bytes. Without the table bit there is no table.
size_t colour_table_bytes(uint8_t flags)
{
    return (flags & has_colour_table) ? size_t { 3 } << ((flags & 7) + 1) : 0;
}

}

std::optional<GifStructure> read_gif_structure(std::span<const uint8_t> bytes)
{
    // The 13 bytes cover the 6-byte signature, screen width and height, flags and two skipped
    // bytes, so the reads up to the colour table stay in bounds.
    if (bytes.size() < header_size)
        return std::nullopt;
    Reader reader(bytes);
    reader.skip(6);
    GifStructure gif;
    gif.width = reader.le16();
    gif.height = reader.le16();
    const uint8_t screen_flags = reader.byte();
    reader.skip(2);
    const bool global_colours = screen_flags & has_colour_table;
    // The screen size is checked against the picture budget before anything else uses it.
    if (!fits_picture_budget(gif.width, gif.height) || !reader.skip(colour_table_bytes(screen_flags)))
        return std::nullopt;

    // A 500×400 screen charges 800,000 bytes to each frame.
    const int64_t screen_bytes = int64_t { gif.width } * gif.height * 4;
    int64_t animation_bytes = 0;
    while (true) {
        // Running out of bytes before the trailer means a truncated file, which is refused.
        if (reader.at_end())
            return std::nullopt;
        const uint8_t introducer = reader.byte();
        if (introducer == trailer)
            break;
        if (introducer == extension_introducer) {
            if (reader.at_end())
                return std::nullopt;
            const uint8_t label = reader.byte();
            // The loader takes the first block of these two as data even when it is
            // empty; other extensions are plain runs of blocks.
            bool empty;
            if ((label == graphic_control_label || label == application_label) && !reader.skip_block(empty))
                return std::nullopt;
            if (!reader.skip_blocks())
                return std::nullopt;
            continue;
        }
        if (introducer != image_separator)
            continue; // the loader skips stray bytes between blocks

        // The descriptor after the separator takes 9 bytes: four 16-bit values for position and
        // size, then the flags.
        if (reader.left() < 9)
            return std::nullopt;
        const int64_t x = reader.le16(), y = reader.le16();
        const int64_t width = reader.le16(), height = reader.le16();
        const uint8_t frame_flags = reader.byte();
        // int64_t keeps the sums from overflowing. A frame at x 100 with width 450 on a 500-wide
        // screen ends at 550 and is refused.
        if (width == 0 || height == 0 || x + width > gif.width || y + height > gif.height)
            return std::nullopt;
        // A frame needs either a colour table of its own or the global one.
        if (!(frame_flags & has_colour_table) && !global_colours)
            return std::nullopt;
        // Skipped in order: the frame's own colour table, the one-byte LZW minimum code size, then
        // the data sub-blocks.
        if (!reader.skip(colour_table_bytes(frame_flags)) || !reader.skip(1) || !reader.skip_blocks())
            return std::nullopt;

        // Each frame comes out as a full screen.
        ++gif.frame_count;
        animation_bytes += screen_bytes;
        // The limits are checked after each frame, so an oversized file is refused without walking
        // the rest of it.
        if (gif.frame_count > max_animation_frames || animation_bytes > max_animation_bytes)
            return std::nullopt;
    }
    // A file that reaches its trailer without any image is refused.
    if (gif.frame_count == 0)
        return std::nullopt;
    return gif;
}

}
