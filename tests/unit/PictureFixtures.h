#pragma once

// Builders of small image files for the picture decoder tests, written byte by byte (or,
// for JPEG, with libjpeg) so that each test shows exactly what its file holds.

#include "platform/Image.h"

#include <array>
#include <cstdint>
#include <ostream>
#include <vector>

namespace testing_support {

using Bytes = std::vector<uint8_t>;

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Rgba&) const = default;
};
std::ostream& operator<<(std::ostream&, const Rgba&);

// A picture to write, rows top-down.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<Rgba> colours;

    Rgba at(int x, int y) const { return colours[static_cast<size_t>(y) * width + x]; }
};

// A width × height picture whose pixel (x, y) is colour_of(x, y).
template<typename ColourOf>
Pixels make_pixels(int width, int height, ColourOf colour_of)
{
    Pixels pixels { width, height, {} };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.colours.push_back(colour_of(x, y));
    return pixels;
}

// A few distinct colours, at most 2 of them in pictures written with 1 bit per pixel.
Pixels two_colour_pixels(int width, int height);
Pixels four_colour_pixels(int width, int height);

// Four colours, with the middle pixel of the top row and the bottom-left one transparent.
Pixels masked_pixels(int width, int height);

Rgba pixel_at(const platform::Image& image, int x, int y);

// --- BMP ---
struct BmpOptions {
    bool top_down = false;
    bool core_header = false; // the 12-byte OS/2 header instead of the 40-byte one, with a full palette
    bool full_palette = false; // colours-used 0 and all 2^bits entries, instead of only the colours used
};
// Uncompressed; for 8 bits and fewer the palette holds the picture's colours in the order they appear.
Bytes bmp_file(const Pixels& pixels, int bits, BmpOptions options = {});

// Offsets of fields of a BMP with the 40-byte header.
inline constexpr size_t bmp_pixels_offset_field = 10;
inline constexpr size_t bmp_width_field = 18;
inline constexpr size_t bmp_height_field = 22;
inline constexpr size_t bmp_bits_field = 28;
inline constexpr size_t bmp_compression_field = 30;
inline constexpr size_t bmp_colours_used_field = 46;

// --- icons and cursors ---
struct IconImage {
    Pixels pixels; // alpha 0 marks the pixels the mask makes transparent
    int bits = 24;
};
inline constexpr uint16_t icon_type = 1;
inline constexpr uint16_t cursor_type = 2;
Bytes icon_file(uint16_t type, const std::vector<IconImage>& images);

// Offset of the directory entry of image i, and of its DIB header in a file made by icon_file.
inline size_t icon_entry_offset(size_t i) { return 6 + 16 * i; }
size_t icon_dib_offset(const Bytes& icon, size_t i);

// --- GIF ---
struct GifFrame {
    int x = 0, y = 0, width = 0, height = 0;
    std::vector<uint8_t> indices; // into the four-colour global palette, rows top-down
    int delay_centiseconds = 0;
    int transparent_index = -1;
    int disposal = 0; // 2: cleared to transparent after showing, 3: put back as it was
};
// A GIF89a file with a global palette of four colours; with trailer = false it stops short of its final ';'.
Bytes gif_file(int width, int height, const std::array<Rgba, 4>& palette, const std::vector<GifFrame>& frames,
               bool trailer = true);

// --- PCX ---
// `lines` holds height × bytes_per_line bytes, already packed; run-length encoded as one
// stream, so runs cross scanlines. A 256-colour file gets the palette appended after 0x0C.
Bytes pcx_file(int version, int bits, int width, int height, int bytes_per_line, const Bytes& lines,
               const std::vector<Rgba>& palette = {});
inline constexpr size_t pcx_planes_field = 65;

// --- JPEG ---
enum class JpegKind { Grey, Colour, Cmyk, Ycck };
struct JpegOptions {
    JpegKind kind = JpegKind::Colour;
    bool adobe_marker = true; // for the four-component kinds
    bool progressive = false;
    bool arithmetic = false; // arithmetic coding instead of Huffman tables
};
// Quality 100, no chroma subsampling. For the four-component kinds each pixel's r, g, b, a
// are written as the C, M, Y, K samples, as they are to be stored.
Bytes jpeg_file(const Pixels& pixels, JpegOptions options = {});
// A progressive colour JPEG that sends every coefficient in a scan of its own: 190 scans,
// or 379 when each is sent in two steps of successive approximation.
Bytes finely_progressive_jpeg(const Pixels& pixels, bool two_steps);

// A width × height colour JPEG of one flat colour, written row by row: pictures of any
// size without holding them.
Bytes flat_jpeg(int width, int height, Rgba colour);

// Where a marker segment (FF code) starts, walking the segments from the start; npos if absent.
size_t find_jpeg_marker(const Bytes& jpeg, uint8_t code);
// Where the entropy-coded data of the first scan starts.
size_t jpeg_scan_data_start(const Bytes& jpeg);
// The file with its frame header claiming another size.
Bytes jpeg_with_size(const Bytes& jpeg, uint16_t width, uint16_t height);

// --- plain bytes ---
void put_le16(Bytes& bytes, size_t at, uint16_t value);
void put_le32(Bytes& bytes, size_t at, uint32_t value);

}
