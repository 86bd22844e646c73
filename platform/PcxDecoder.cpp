#include "platform/PcxDecoder.h"

#include "platform/ImageReducer.h"
#include "platform/LittleEndian.h"
#include "platform/PictureLimits.h"

#include <algorithm>

namespace platform {

namespace {

constexpr size_t header_size = 128;
constexpr size_t palette_size = 768;
constexpr uint8_t palette_marker = 0x0C;

// Run-length data: a byte with both top bits set repeats the next byte (its low six
// bits) times; any other byte stands for itself. Runs may cross scanlines.
class RunLengthReader {
public:
    explicit RunLengthReader(std::span<const uint8_t> data)
        : m_data(data)
    {
    }

    // Fills `out` completely, or returns false when the data ends first.
    bool read(std::span<uint8_t> out)
    {
        size_t filled = 0;
        while (filled < out.size()) {
            if (m_run_left > 0) {
                size_t take = std::min<size_t>(m_run_left, out.size() - filled);
                std::fill_n(out.begin() + filled, take, m_run_value);
                filled += take;
                m_run_left -= take;
                continue;
            }
            if (m_at >= m_data.size())
                return false;
            uint8_t byte = m_data[m_at++];
            if ((byte & 0xC0) == 0xC0) {
                if (m_at >= m_data.size())
                    return false;
                m_run_left = byte & 0x3F;
                m_run_value = m_data[m_at++];
            } else {
                out[filled++] = byte;
            }
        }
        return true;
    }

private:
    std::span<const uint8_t> m_data;
    size_t m_at { 0 };
    size_t m_run_left { 0 };
    uint8_t m_run_value { 0 };
};

// One line of pixels as RGBA: palette indices with a palette, else bits.
void line_to_rgba(std::span<const uint8_t> line, std::span<const uint8_t> palette, std::span<uint8_t> rgba)
{
    uint8_t* out = rgba.data();
    for (size_t x = 0; x < rgba.size() / 4; ++x, out += 4) {
        if (!palette.empty()) {
            const uint8_t* colour = &palette[line[x] * 3];
            out[0] = colour[0];
            out[1] = colour[1];
            out[2] = colour[2];
        } else {
            // Without a palette a set bit is white.
            uint8_t level = (line[x / 8] >> (7 - x % 8)) & 1 ? 255 : 0;
            out[0] = out[1] = out[2] = level;
        }
        out[3] = 255;
    }
}

}

std::optional<Image> decode_pcx(std::span<const uint8_t> bytes, int box_width, int box_height)
{
    if (bytes.size() < header_size || bytes[0] != 0x0A || bytes[2] != 1)
        return std::nullopt;
    const int bits_per_pixel = bytes[3];
    const int planes = bytes[65];
    if ((bits_per_pixel != 8 && bits_per_pixel != 1) || planes != 1)
        return std::nullopt;

    const int x_min = read_le16(bytes, 4), y_min = read_le16(bytes, 6);
    const int x_max = read_le16(bytes, 8), y_max = read_le16(bytes, 10);
    const int64_t width = int64_t { x_max } - x_min + 1;
    const int64_t height = int64_t { y_max } - y_min + 1;
    const size_t bytes_per_line = read_le16(bytes, 66);
    if (!fits_picture_budget(width, height) || bytes_per_line < static_cast<size_t>((width * bits_per_pixel + 7) / 8))
        return std::nullopt;

    std::span<const uint8_t> data = bytes.subspan(header_size);
    std::span<const uint8_t> palette;
    if (bits_per_pixel == 8) {
        if (bytes.size() < header_size + 1 + palette_size || bytes[bytes.size() - palette_size - 1] != palette_marker)
            return std::nullopt;
        palette = bytes.last(palette_size);
        data = bytes.subspan(header_size, bytes.size() - header_size - palette_size - 1);
    }

    // Each line is turned into one row of pixels and handed on to the reducer: what a
    // header claims costs nothing until the data is there.
    std::vector<uint8_t> line(bytes_per_line);
    std::vector<uint8_t> row(static_cast<size_t>(width) * 4);
    ImageReducer reducer(static_cast<int>(width), static_cast<int>(height), box_width, box_height);
    RunLengthReader reader(data);
    for (int64_t y = 0; y < height; ++y) {
        if (!reader.read(line))
            return std::nullopt;
        if (reducer.takes_next_row())
            line_to_rgba(line, palette, row);
        reducer.add_row(row.data());
    }
    return reducer.finish();
}

}
