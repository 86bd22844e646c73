/*
 * Builders of small BMP, icon, cursor, GIF, PCX and JPEG files made from Pixels, plus helpers that
 * find or patch fields in the bytes they produce. The byte formats are written field by field with
 * little-endian appenders. BMP and icon share distinct_colours, row_bytes, dib_row and
 * append_palette, so a paletted pixel's index is the order in which its colour first appears.
 * JPEGs go through JpegWriter, which wraps libjpeg compression into a memory buffer; callers
 * adjust its info between construction and write. find_jpeg_marker walks segment lengths, and
 * jpeg_scan_data_start and jpeg_with_size build on it.
 */
#include "PictureFixtures.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>

#include <jpeglib.h>

namespace testing_support {

std::ostream& operator<<(std::ostream& out, const Rgba& c)
{
    return out << "rgba(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}

Pixels two_colour_pixels(int width, int height)
{
    return make_pixels(width, height, [](int x, int y) {
        // Pixel (x, y) gets the first colour when x + 2y is a multiple of 3, for example (0, 0),
        // (1, 1) and (3, 0); every other pixel gets the second.
        return (x + 2 * y) % 3 == 0 ? Rgba { 250, 240, 10 } : Rgba { 5, 20, 200 };
    });
}

Pixels four_colour_pixels(int width, int height)
{
    static const Rgba colours[] = { { 255, 0, 0 }, { 0, 160, 0 }, { 10, 20, 250 }, { 200, 200, 200 } };
    // Index (x + 3y) % 4 starts each row one colour further round the cycle. Row 0 reads 0, 1, 2,
    // 3, 0, and row 1 starts at index 3.
    return make_pixels(width, height, [](int x, int y) { return colours[(x + y * 3) % 4]; });
}

Pixels masked_pixels(int width, int height)
{
    Pixels pixels = four_colour_pixels(width, height);
    // Index width / 2 falls in row 0, for example column 2 when the width is 5. Index (height - 1)
    // × width is column 0 of the last row, which is 10 for a 5 × 3 picture.
    pixels.colours[width / 2].a = 0;
    pixels.colours[static_cast<size_t>(height - 1) * width].a = 0;
    return pixels;
}

Rgba pixel_at(const platform::Image& image, int x, int y)
{
    // Pixels are stored row-major at 4 bytes each, so (1, 2) in a 5-wide image starts at (2 × 5 +
    // 1) × 4 = 44.
    const uint8_t* p = &image.rgba.at((static_cast<size_t>(y) * image.width + x) * 4);
    return { p[0], p[1], p[2], p[3] };
}

// Writes with .at in place, so a position past the end throws instead of growing the buffer.
void put_le16(Bytes& bytes, size_t at, uint16_t value)
{
    bytes.at(at) = static_cast<uint8_t>(value);
    bytes.at(at + 1) = static_cast<uint8_t>(value >> 8);
}

void put_le32(Bytes& bytes, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes.at(at + i) = static_cast<uint8_t>(value >> (8 * i));
}

namespace {

void append_le16(Bytes& bytes, uint16_t value)
{
    bytes.push_back(static_cast<uint8_t>(value));
    bytes.push_back(static_cast<uint8_t>(value >> 8));
}

void append_le32(Bytes& bytes, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// Alpha is forced to 255 before comparing, so a transparent pixel shares its palette entry with
// the opaque colour. Colours are kept in order of first appearance, row by row.
std::vector<Rgba> distinct_colours(const Pixels& pixels)
{
    std::vector<Rgba> colours;
    for (Rgba c : pixels.colours) {
        c.a = 255;
        if (std::find(colours.begin(), colours.end(), c) == colours.end())
            colours.push_back(c);
    }
    return colours;
}

size_t row_bytes(int width, int bits)
{
    // Rows are padded to a multiple of 4 bytes. Width 5 takes (5 + 31) / 32 × 4 = 4 bytes at 1
    // bit, 8 bytes at 8 bits and (120 + 31) / 32 × 4 = 16 bytes at 24 bits.
    return (static_cast<size_t>(width) * bits + 31) / 32 * 4;
}

// One DIB row: packed palette indices, BGR or BGRA, padded to 4 bytes.
Bytes dib_row(const Pixels& pixels, int y, int bits, const std::vector<Rgba>& palette)
{
    // The row starts zeroed because the paletted path ORs each index into its place.
    Bytes row(row_bytes(pixels.width, bits), 0);
    for (int x = 0; x < pixels.width; ++x) {
        Rgba c = pixels.at(x, y);
        if (bits <= 8) {
            Rgba opaque = c;
            opaque.a = 255;
            // The lookup uses alpha 255 to match distinct_colours, and the index is the colour's
            // position in the palette.
            auto index = static_cast<unsigned>(std::find(palette.begin(), palette.end(), opaque) - palette.begin());
            const int bit = x * bits;
            // The leftmost pixel sits in the high bits. At 4 bits, pixel 1 shifts by 8 - 4 - 4 = 0
            // into the low nibble of byte 0; at 1 bit, pixel 0 shifts by 7.
            row[bit / 8] |= static_cast<uint8_t>(index << (8 - bits - bit % 8));
        } else {
            // Each pixel takes bits / 8 bytes, stored as B, G, R, with alpha added at 32 bits.
            uint8_t* p = &row[static_cast<size_t>(x) * (bits / 8)];
            p[0] = c.b;
            p[1] = c.g;
            p[2] = c.r;
            if (bits == 32)
                p[3] = c.a;
        }
    }
    return row;
}

// Entries past palette.size() are written black, so a full 2^bits palette can come from fewer
// colours. OS/2 core entries are 3 bytes; the others are 4, ending in a zero byte.
void append_palette(Bytes& out, const std::vector<Rgba>& palette, size_t entries, bool three_bytes)
{
    for (size_t i = 0; i < entries; ++i) {
        Rgba c = i < palette.size() ? palette[i] : Rgba { 0, 0, 0 };
        out.insert(out.end(), { c.b, c.g, c.r });
        if (!three_bytes)
            out.push_back(0);
    }
}

}

Bytes bmp_file(const Pixels& pixels, int bits, BmpOptions options)
{
    const auto palette = bits <= 8 ? distinct_colours(pixels) : std::vector<Rgba> {};
    // Throws before writing anything when the distinct colours exceed 2^bits, for example five
    // colours at 2 bits. Above 8 bits the palette is empty, so the check always passes.
    if (palette.size() > (size_t { 1 } << std::min(bits, 16)))
        throw std::logic_error("too many colours for " + std::to_string(bits) + " bits");
    // The OS/2 header has no count of colours: its palette is always full.
    const bool full_palette = options.full_palette || options.core_header;
    // For four colours at 8 bits this gives 4 entries normally, or 256 with a full palette.
    const size_t palette_entries = bits > 8 ? 0 : full_palette ? size_t { 1 } << bits : palette.size();
    const uint32_t header_size = options.core_header ? 12 : 40;
    // The layout is a 14-byte file header, then the info header, then the palette. Four colours
    // with the 40-byte header put the pixels at 14 + 40 + 16 = 70.
    const size_t pixels_offset = 14 + header_size + palette_entries * (options.core_header ? 3 : 4);
    // A 5 × 3 picture at 24 bits has no palette, so the file is 54 + 16 × 3 = 102 bytes.
    const size_t file_size = pixels_offset + row_bytes(pixels.width, bits) * pixels.height;

    Bytes out { 'B', 'M' };
    append_le32(out, static_cast<uint32_t>(file_size));
    append_le32(out, 0);
    append_le32(out, static_cast<uint32_t>(pixels_offset));
    append_le32(out, header_size);
    // A negative stored height marks top-down rows; the loop at the end then writes row 0 first.
    const int height = options.top_down ? -pixels.height : pixels.height;
    if (options.core_header) {
        append_le16(out, static_cast<uint16_t>(pixels.width));
        // The OS/2 header stores width and height in 16 bits, so a negative height is kept as a
        // 16-bit two's-complement value.
        append_le16(out, static_cast<uint16_t>(height));
        append_le16(out, 1);
        append_le16(out, static_cast<uint16_t>(bits));
    } else {
        append_le32(out, static_cast<uint32_t>(pixels.width));
        append_le32(out, static_cast<uint32_t>(height));
        append_le16(out, 1);
        append_le16(out, static_cast<uint16_t>(bits));
        append_le32(out, 0); // uncompressed
        // The image-size field counts the pixel bytes alone.
        append_le32(out, static_cast<uint32_t>(file_size - pixels_offset));
        // These are the two resolution fields.
        append_le32(out, 2835);
        append_le32(out, 2835);
        // With full_palette, colours-used is written as 0, which stands for all 2^bits entries.
        // Otherwise it is the count actually written, which is 0 above 8 bits.
        append_le32(out, options.full_palette ? 0 : static_cast<uint32_t>(palette_entries));
        append_le32(out, 0);
    }
    append_palette(out, palette, palette_entries, options.core_header);
    for (int i = 0; i < pixels.height; ++i) {
        // Rows go bottom-up unless top_down is set, so the first stored row is the picture's last.
        const int y = options.top_down ? i : pixels.height - 1 - i;
        Bytes row = dib_row(pixels, y, bits, palette);
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

Bytes icon_file(uint16_t type, const std::vector<IconImage>& images)
{
    std::vector<Bytes> dibs;
    for (const IconImage& image : images) {
        const Pixels& pixels = image.pixels;
        const auto palette = image.bits <= 8 ? distinct_colours(pixels) : std::vector<Rgba> {};
        Bytes dib;
        append_le32(dib, 40);
        append_le32(dib, static_cast<uint32_t>(pixels.width));
        // The height is doubled because the DIB holds the colour rows followed by as many AND-mask
        // rows.
        append_le32(dib, static_cast<uint32_t>(pixels.height * 2));
        append_le16(dib, 1);
        append_le16(dib, static_cast<uint16_t>(image.bits));
        // Compression, image size and both resolutions are left at 0.
        append_le32(dib, 0);
        append_le32(dib, 0);
        append_le32(dib, 0);
        append_le32(dib, 0);
        // Colours-used counts only the distinct colours, so the palette can be shorter than
        // 2^bits.
        append_le32(dib, static_cast<uint32_t>(palette.size()));
        append_le32(dib, 0);
        append_palette(dib, palette, palette.size(), false);
        for (int y = pixels.height - 1; y >= 0; --y) {
            Bytes row = dib_row(pixels, y, image.bits, palette);
            dib.insert(dib.end(), row.begin(), row.end());
        }
        // After the colour rows comes a 1-bit mask, also bottom-up and padded to 4 bytes. A set
        // bit marks a pixel with alpha 0, with the leftmost pixel in the high bit.
        for (int y = pixels.height - 1; y >= 0; --y) {
            Bytes mask(row_bytes(pixels.width, 1), 0);
            for (int x = 0; x < pixels.width; ++x)
                if (pixels.at(x, y).a == 0)
                    mask[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
            dib.insert(dib.end(), mask.begin(), mask.end());
        }
        dibs.push_back(std::move(dib));
    }

    Bytes out;
    append_le16(out, 0);
    append_le16(out, type);
    append_le16(out, static_cast<uint16_t>(images.size()));
    // The first image's data follows the 6-byte header and one 16-byte entry per image, so it
    // starts at 22 for one image and 38 for two.
    size_t offset = 6 + 16 * images.size();
    for (size_t i = 0; i < images.size(); ++i) {
        const Pixels& pixels = images[i].pixels;
        // Width and height take one byte each in the entry.
        out.push_back(static_cast<uint8_t>(pixels.width));
        out.push_back(static_cast<uint8_t>(pixels.height));
        out.push_back(0);
        out.push_back(0);
        // Cursor entries hold a hot spot of (0, 0) where icon entries hold the planes and bit
        // count.
        if (type == cursor_type) {
            append_le16(out, 0); // hot spot
            append_le16(out, 0);
        } else {
            append_le16(out, 1); // planes
            append_le16(out, static_cast<uint16_t>(images[i].bits));
        }
        // Sizes and offsets are listed in the same order the DIBs are appended below, so each
        // offset points at its own DIB.
        append_le32(out, static_cast<uint32_t>(dibs[i].size()));
        append_le32(out, static_cast<uint32_t>(offset));
        offset += dibs[i].size();
    }
    for (const Bytes& dib : dibs)
        out.insert(out.end(), dib.begin(), dib.end());
    return out;
}

size_t icon_dib_offset(const Bytes& icon, size_t i)
{
    const size_t at = icon_entry_offset(i) + 12;
    // Reads the little-endian 32-bit offset at byte 12 of entry i. The top byte is widened to
    // size_t before it is shifted.
    return icon.at(at) | icon.at(at + 1) << 8 | icon.at(at + 2) << 16 | static_cast<size_t>(icon.at(at + 3)) << 24;
}

namespace {

// LZW data that a decoder reads back as `indices`: every pair of literal codes follows a
// clear code, so the code table never grows and the codes stay 3 bits wide.
Bytes gif_lzw_blocks(const std::vector<uint8_t>& indices)
{
    // With a minimum code size of 2, the palette indices are codes 0 to 3, clear is 4 and end is
    // 5, and 3 bits hold all six.
    constexpr unsigned clear = 4, end = 5, width = 3;
    std::vector<unsigned> codes;
    // For example, indices 0 1 2 3 0 1 become the codes 4 0 1 4 2 3 4 0 1 5.
    for (size_t i = 0; i < indices.size(); ++i) {
        if (i % 2 == 0)
            codes.push_back(clear);
        codes.push_back(indices[i]);
    }
    codes.push_back(end);

    Bytes packed;
    unsigned bits = 0, pending = 0;
    // Codes are packed least significant bit first. Codes 4 and 0 fill bits 0–2 and 3–5 of the
    // first byte, giving 4 | 0 << 3 = 4.
    for (unsigned code : codes) {
        pending |= code << bits;
        bits += width;
        while (bits >= 8) {
            packed.push_back(static_cast<uint8_t>(pending));
            pending >>= 8;
            bits -= 8;
        }
    }
    // Any leftover bits go into one final partial byte.
    if (bits > 0)
        packed.push_back(static_cast<uint8_t>(pending));

    Bytes blocks { 2 }; // minimum code size
    // The data is split into sub-blocks of at most 255 bytes, each prefixed by its length; a
    // zero-length block ends the image data.
    for (size_t at = 0; at < packed.size(); at += 255) {
        size_t length = std::min<size_t>(255, packed.size() - at);
        blocks.push_back(static_cast<uint8_t>(length));
        blocks.insert(blocks.end(), packed.begin() + at, packed.begin() + at + length);
    }
    blocks.push_back(0);
    return blocks;
}

}

Bytes gif_file(int width, int height, const std::array<Rgba, 4>& palette, const std::vector<GifFrame>& frames,
               bool trailer)
{
    Bytes out { 'G', 'I', 'F', '8', '9', 'a' };
    append_le16(out, static_cast<uint16_t>(width));
    append_le16(out, static_cast<uint16_t>(height));
    out.insert(out.end(), { 0x81, 0, 0 }); // global palette of 2^(1 + 1) colours
    for (Rgba c : palette)
        out.insert(out.end(), { c.r, c.g, c.b });
    // The looping application extension is written only when there is more than one frame. It
    // holds a 3-byte sub-block of 1 followed by a loop count of 0.
    if (frames.size() > 1) {
        const char* loop = "NETSCAPE2.0";
        out.insert(out.end(), { 0x21, 0xFF, 11 });
        out.insert(out.end(), loop, loop + 11);
        out.insert(out.end(), { 3, 1, 0, 0, 0 });
    }
    for (const GifFrame& frame : frames) {
        const bool transparent = frame.transparent_index >= 0;
        // Each frame gets a graphic control extension with the disposal in bits 2–4 and the
        // transparency flag in bit 0. For example, disposal 2 with transparency gives 0x09.
        out.insert(out.end(), { 0x21, 0xF9, 4, static_cast<uint8_t>(frame.disposal << 2 | (transparent ? 1 : 0)) });
        append_le16(out, static_cast<uint16_t>(frame.delay_centiseconds));
        // Next come the transparent index byte and then the extension's zero terminator.
        out.insert(out.end(), { static_cast<uint8_t>(transparent ? frame.transparent_index : 0), 0 });
        out.push_back(',');
        append_le16(out, static_cast<uint16_t>(frame.x));
        append_le16(out, static_cast<uint16_t>(frame.y));
        append_le16(out, static_cast<uint16_t>(frame.width));
        append_le16(out, static_cast<uint16_t>(frame.height));
        // The image descriptor's flag byte is 0, so the frame has no local palette and is not
        // interlaced.
        out.push_back(0);
        Bytes data = gif_lzw_blocks(frame.indices);
        out.insert(out.end(), data.begin(), data.end());
    }
    if (trailer)
        out.push_back(';');
    return out;
}

Bytes pcx_file(int version, int bits, int width, int height, int bytes_per_line, const Bytes& lines,
               const std::vector<Rgba>& palette)
{
    // The 128-byte header starts as zeros and is filled by offset. The window runs from (0, 0) to
    // (width - 1, height - 1).
    Bytes out(128, 0);
    out[0] = 0x0A;
    out[1] = static_cast<uint8_t>(version);
    out[2] = 1;
    out[3] = static_cast<uint8_t>(bits);
    put_le16(out, 4, 0);
    put_le16(out, 6, 0);
    put_le16(out, 8, static_cast<uint16_t>(width - 1));
    put_le16(out, 10, static_cast<uint16_t>(height - 1));
    out[pcx_planes_field] = 1;
    put_le16(out, 66, static_cast<uint16_t>(bytes_per_line));
    put_le16(out, 68, 1);

    // All lines are encoded as one stream. A run holds at most 63 repeats because the count lives
    // in the low 6 bits of a 0xC0 byte. A single byte with both top bits set also needs a count of
    // 1, or it would be read as a count; so 1, 1, 1 becomes C3 01 and 200 (0xC8) becomes C1 C8.
    for (size_t at = 0; at < lines.size();) {
        size_t run = 1;
        while (at + run < lines.size() && lines[at + run] == lines[at] && run < 63)
            ++run;
        if (run > 1 || (lines[at] & 0xC0) == 0xC0)
            out.push_back(static_cast<uint8_t>(0xC0 | run));
        out.push_back(lines[at]);
        at += run;
    }
    // All 256 entries are always written, black past palette.size(), after the 0x0C byte, so the
    // palette fills the last 769 bytes of the file.
    if (bits == 8) {
        out.push_back(0x0C);
        for (size_t i = 0; i < 256; ++i) {
            Rgba c = i < palette.size() ? palette[i] : Rgba { 0, 0, 0 };
            out.insert(out.end(), { c.r, c.g, c.b });
        }
    }
    return out;
}

namespace {

// Owns a libjpeg compressor that writes to memory. jpeg_mem_dest fills buffer and size during
// compression, and the destructor frees both the compressor and the buffer. The constructor has
// already applied the defaults, so callers can change info before calling write.
struct JpegWriter {
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;

    JpegWriter(const Pixels& pixels, JpegKind kind)
    {
        info.err = jpeg_std_error(&errors);
        jpeg_create_compress(&info);
        jpeg_mem_dest(&info, &buffer, &size);
        info.image_width = static_cast<JDIMENSION>(pixels.width);
        info.image_height = static_cast<JDIMENSION>(pixels.height);
        const bool four = kind == JpegKind::Cmyk || kind == JpegKind::Ycck;
        info.input_components = kind == JpegKind::Grey ? 1 : four ? 4 : 3;
        info.in_color_space = kind == JpegKind::Grey ? JCS_GRAYSCALE : four ? JCS_CMYK : JCS_RGB;
        // jpeg_set_defaults reads in_color_space, so it must come after that field is set.
        jpeg_set_defaults(&info);
        if (kind == JpegKind::Ycck)
            jpeg_set_colorspace(&info, JCS_YCCK);
        jpeg_set_quality(&info, 100, TRUE);
        // A sampling factor of 1 for every component means no chroma subsampling.
        for (int i = 0; i < info.num_components; ++i)
            info.comp_info[i].h_samp_factor = info.comp_info[i].v_samp_factor = 1;
    }

    Bytes write(const Pixels& pixels)
    {
        jpeg_start_compress(&info, TRUE);
        std::vector<JSAMPLE> row(static_cast<size_t>(pixels.width) * info.input_components);
        for (int y = 0; y < pixels.height; ++y) {
            for (int x = 0; x < pixels.width; ++x) {
                Rgba c = pixels.at(x, y);
                // Grey takes only r, colour takes r, g and b, and the four-component kinds take
                // all of r, g, b and a.
                const uint8_t samples[] = { c.r, c.g, c.b, c.a };
                std::copy_n(samples, info.input_components, &row[static_cast<size_t>(x) * info.input_components]);
            }
            JSAMPROW rows[] = { row.data() };
            jpeg_write_scanlines(&info, rows, 1);
        }
        jpeg_finish_compress(&info);
        // The output is copied out of libjpeg's buffer, because the destructor frees that buffer.
        return Bytes(buffer, buffer + size);
    }

    ~JpegWriter()
    {
        jpeg_destroy_compress(&info);
        free(buffer);
    }
};

}

Bytes jpeg_file(const Pixels& pixels, JpegOptions options)
{
    JpegWriter writer(pixels, options.kind);
    // adobe_marker is applied only to the four-component kinds; the others keep the value set by
    // the constructor.
    if (options.kind == JpegKind::Cmyk || options.kind == JpegKind::Ycck)
        writer.info.write_Adobe_marker = options.adobe_marker;
    // Called after the constructor's jpeg_set_defaults, so the scan script it sets is kept.
    if (options.progressive)
        jpeg_simple_progression(&writer.info);
    writer.info.arith_code = options.arithmetic;
    return writer.write(pixels);
}

Bytes flat_jpeg(int width, int height, Rgba colour)
{
    JpegWriter writer(Pixels { width, height, {} }, JpegKind::Colour);
    // Quality 90 replaces the constructor's 100. The Pixels passed in carry only the size.
    jpeg_set_quality(&writer.info, 90, TRUE);
    jpeg_start_compress(&writer.info, TRUE);
    std::vector<JSAMPLE> row;
    // One row is built once and fed height times, so memory stays at one row whatever the height.
    for (int x = 0; x < width; ++x)
        row.insert(row.end(), { colour.r, colour.g, colour.b });
    for (int y = 0; y < height; ++y) {
        JSAMPROW rows[] = { row.data() };
        jpeg_write_scanlines(&writer.info, rows, 1);
    }
    jpeg_finish_compress(&writer.info);
    return Bytes(writer.buffer, writer.buffer + writer.size);
}

Bytes finely_progressive_jpeg(const Pixels& pixels, bool two_steps)
{
    JpegWriter writer(pixels, JpegKind::Colour);
    std::vector<jpeg_scan_info> scans;
    // The first scan sends the DC of all three components, with Ss = Se = 0 and no successive
    // approximation.
    scans.push_back({ 3, { 0, 1, 2, 0 }, 0, 0, 0, 0 });
    for (int component = 0; component < 3; ++component) {
        // Then each AC coefficient k of each component gets a scan of its own, giving 1 + 3 × 63 =
        // 190 scans. With two_steps, each coefficient gets a first pass at Al = 1 and then a
        // refinement at Ah = 1, Al = 0, giving 1 + 3 × 126 = 379.
        for (int k = 1; k < 64; ++k) {
            if (two_steps) {
                scans.push_back({ 1, { component }, k, k, 0, 1 });
                scans.push_back({ 1, { component }, k, k, 1, 0 });
            } else {
                scans.push_back({ 1, { component }, k, k, 0, 0 });
            }
        }
    }
    // scans stays alive until write returns, and libjpeg reads scan_info during that call.
    writer.info.scan_info = scans.data();
    writer.info.num_scans = static_cast<int>(scans.size());
    return writer.write(pixels);
}

size_t jpeg_scan_data_start(const Bytes& jpeg)
{
    const size_t scan = find_jpeg_marker(jpeg, 0xDA);
    // Skips the 2-byte SOS marker and its segment, whose big-endian length counts its own two
    // bytes. A length of 12 at offset s gives s + 14.
    return scan + 2 + (jpeg[scan + 2] << 8 | jpeg[scan + 3]);
}

Bytes jpeg_with_size(const Bytes& jpeg, uint16_t width, uint16_t height)
{
    // Baseline, progressive or arithmetic-coded frame header, whichever the file has.
    size_t frame = std::string::npos;
    // The smallest offset found wins; npos from a code that is absent loses to any code that is
    // found.
    for (uint8_t code : { 0xC0, 0xC2, 0xC9, 0xCA })
        frame = std::min(frame, find_jpeg_marker(jpeg, code));
    Bytes out = jpeg;
    // The frame header has the marker at 0–1, the length at 2–3 and the precision at 4, then a
    // big-endian height at 5–6 and width at 7–8.
    out[frame + 5] = uint8_t(height >> 8);
    out[frame + 6] = uint8_t(height);
    out[frame + 7] = uint8_t(width >> 8);
    out[frame + 8] = uint8_t(width);
    return out;
}

size_t find_jpeg_marker(const Bytes& jpeg, uint8_t code)
{
    // Starts after the 2-byte SOI and hops from segment to segment by their lengths. It stops at
    // the first byte that is not 0xFF, so no marker past the first scan's entropy data is reached.
    size_t at = 2;
    while (at + 4 <= jpeg.size() && jpeg[at] == 0xFF) {
        if (jpeg[at + 1] == code)
            return at;
        at += 2 + (jpeg[at + 2] << 8 | jpeg[at + 3]);
    }
    return std::string::npos;
}

}
