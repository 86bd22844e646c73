/*
 * Reduces an ICO or CUR file to the single image that shows best. read_image checks each directory
 * entry's 40-byte header, depth, size and palette against the file length. shows_better ranks the
 * images by pixel count, then by depth. single_image_icon copies the chosen entry, header, palette
 * and pixel rows into a new one-entry file, with the image placed right after the directory.
 */
#include "platform/IconFile.h"

#include "platform/LittleEndian.h"
#include "platform/PictureLimits.h"

#include <algorithm>

namespace platform {

namespace {

constexpr size_t directory_header_size = 6;
constexpr size_t entry_size = 16;
constexpr size_t dib_header_size = 40;

// Offsets into the source bytes, plus the sizes needed to copy the image out.
struct IconImage {
    size_t entry_at = 0;
    size_t dib_at = 0;
    int64_t width = 0;
    int64_t height = 0; // of the image; the DIB's height counts the mask rows too
    int bits = 0;
    uint64_t palette_colours = 0; // as stored
    uint64_t pixel_bytes = 0; // colour rows then mask rows
};

bool is_icon_depth(int bits)
{
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

// Rows are padded to 4 bytes. A width of 10 at 4 bits takes 40 bits, rounded up to 64 bits, which
// is 8 bytes; its 1-bit mask row takes 4 bytes.
uint64_t row_bytes(int64_t width, int bits)
{
    return (static_cast<uint64_t>(width) * bits + 31) / 32 * 4;
}

std::optional<IconImage> read_image(std::span<const uint8_t> bytes, size_t entry_at)
{
    IconImage image;
    image.entry_at = entry_at;
    // Offset 12 of a directory entry holds the image's offset in the file.
    image.dib_at = read_le32(bytes, entry_at + 12);
    // The offset is compared with the file size before it is subtracted from it, so the
    // subtraction cannot wrap.
    if (image.dib_at > bytes.size() || bytes.size() - image.dib_at < dib_header_size)
        return std::nullopt;
    const size_t at = image.dib_at;
    // The loader reads a 40-byte header and takes the palette to follow it (PNG images
    // start differently and are not decoded by it).
    if (read_le32(bytes, at) != dib_header_size || read_le32(bytes, at + 16) != 0)
        return std::nullopt;
    image.width = read_le32_signed(bytes, at + 4);
    // Halved because the DIB height counts both colour and mask rows: 64 stored means a 32-row
    // image.
    image.height = read_le32_signed(bytes, at + 8) / 2;
    image.bits = read_le16(bytes, at + 14);
    if (!is_icon_depth(image.bits) || !fits_picture_budget(image.width, image.height))
        return std::nullopt;

    image.palette_colours = read_le32(bytes, at + 32);
    // Depths up to 8 may store up to 2^bits colours, deeper images up to 256: an 8-bit image
    // claiming 300 is refused.
    if (image.bits <= 8 ? image.palette_colours > (uint64_t { 1 } << image.bits) : image.palette_colours > 256)
        return std::nullopt;
    // A stored 0 means the full 2^bits table for paletted depths.
    if (image.bits <= 8 && image.palette_colours == 0)
        image.palette_colours = uint64_t { 1 } << image.bits;

    const uint64_t rows = static_cast<uint64_t>(image.height);
    // Each image row has a colour row and a 1-bit mask row: 32×32 at 32 bits gives (128 + 4) × 32
    // = 4224 bytes.
    image.pixel_bytes = (row_bytes(image.width, image.bits) + row_bytes(image.width, 1)) * rows;
    // The image, with its palette as stored, must end within the file.
    const uint64_t end = at + dib_header_size + image.palette_colours * 4 + image.pixel_bytes;
    if (end > bytes.size())
        return std::nullopt;
    return image;
}

bool shows_better(const IconImage& a, const IconImage& b)
{
    // A 48×48 4-bit image beats a 32×32 32-bit one. At equal size the deeper image wins, and on a
    // full tie the earlier entry is kept.
    const int64_t pixels_a = a.width * a.height, pixels_b = b.width * b.height;
    if (pixels_a != pixels_b)
        return pixels_a > pixels_b;
    return a.bits > b.bits;
}

void write_le32(std::vector<uint8_t>& out, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

}

std::optional<std::vector<uint8_t>> single_image_icon(std::span<const uint8_t> bytes)
{
    if (bytes.size() < directory_header_size)
        return std::nullopt;
    const size_t count = read_le16(bytes, 4);
    // count comes from the 16-bit field at offset 4, and every entry must lie within the file
    // before any entry is read.
    if (count == 0 || bytes.size() < directory_header_size + count * entry_size)
        return std::nullopt;

    std::optional<IconImage> best;
    for (size_t i = 0; i < count; ++i) {
        auto image = read_image(bytes, directory_header_size + i * entry_size);
        // An entry that fails its checks is passed over rather than failing the whole file.
        if (image && (!best || shows_better(*image, *best)))
            best = image;
    }
    if (!best)
        return std::nullopt;

    // Paletted depths always get the full 2^bits table in the output. This matches the colour
    // count of 0 written into the copied header.
    const size_t palette_bytes = best->bits <= 8 ? (size_t { 4 } << best->bits) : 0;
    const size_t image_at = directory_header_size + entry_size;
    const size_t image_size = dib_header_size + palette_bytes + best->pixel_bytes;

    // Zero-initialised, so palette entries past the stored ones stay zero.
    std::vector<uint8_t> out(image_at + image_size, 0);
    std::copy_n(bytes.begin(), 4, out.begin()); // reserved word and type: icon or cursor
    out[4] = 1;
    // The chosen entry is copied whole, then its size (offset 8) and image offset (offset 12) are
    // rewritten. The image starts at byte 22.
    std::copy_n(bytes.begin() + best->entry_at, entry_size, out.begin() + directory_header_size);
    write_le32(out, directory_header_size + 8, static_cast<uint32_t>(image_size));
    write_le32(out, directory_header_size + 12, static_cast<uint32_t>(image_at));

    auto source = bytes.begin() + best->dib_at;
    std::copy_n(source, dib_header_size, out.begin() + image_at);
    write_le32(out, image_at + 32, 0); // all 2^bits palette entries follow, or none
    source += dib_header_size;
    if (best->bits <= 8)
        std::copy_n(source, best->palette_colours * 4, out.begin() + image_at + dib_header_size);
    // The source position moves past the palette as stored, even for depths above 8, where that
    // palette is not copied.
    source += best->palette_colours * 4;
    std::copy_n(source, best->pixel_bytes, out.begin() + image_at + dib_header_size + palette_bytes);
    return out;
}

}
