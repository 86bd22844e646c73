/*
 * Builds test photos and writes them as files for the program to load. BlockPhoto holds a grid of
 * flat colour blocks laid over a width × height image. Its at maps a pixel to a block through
 * column_of and row_of, image renders every pixel that way, and stretched_at predicts what a
 * scaled frame shows but declines near block edges. colour_blocks fills such a grid from a fixed
 * palette and gradient_photo makes an image whose pixels all differ. write_bmp24 serialises an
 * RgbImage, and write_jpeg saves a BlockPhoto through a pixbuf.
 */
#include "tests/e2e/composer/TestPhotos.h"

#include "tests/support/Files.h"
#include "tests/support/Pixbufs.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <stdexcept>
#include <string>

namespace composer_e2e {

BlockPhoto::BlockPhoto(int width, int height, std::vector<std::vector<Rgb>> blocks)
    : m_width(width)
    , m_height(height)
    , m_blocks(std::move(blocks))
{
    // These checks keep column_of and row_of from dividing by zero and at from indexing an empty
    // grid; m_blocks[0] is read only after empty() has ruled out a missing row.
    if (width <= 0 || height <= 0 || m_blocks.empty() || m_blocks[0].empty())
        throw std::invalid_argument("BlockPhoto: no pixels or no blocks");
    for (const auto& row : m_blocks) {
        // column_of scales by the first row's length, so a shorter row would be indexed past its
        // end.
        if (row.size() != m_blocks[0].size())
            throw std::invalid_argument("BlockPhoto: rows of different lengths");
    }
}

int BlockPhoto::column_of(int x) const
{
    const int64_t columns = static_cast<int64_t>(m_blocks[0].size());
    // Clamping sends coordinates outside the photo to the edge block, and the product is formed in
    // 64 bits so it cannot overflow. Example: width 160, 4 columns, x 100 gives 100 * 4 / 160 = 2.
    return static_cast<int>(std::clamp<int64_t>(x, 0, m_width - 1) * columns / m_width);
}

int BlockPhoto::row_of(int y) const
{
    const int64_t rows = static_cast<int64_t>(m_blocks.size());
    // The same mapping vertically: height 226, 3 rows, y 225 gives 225 * 3 / 226 = 2, the last
    // row.
    return static_cast<int>(std::clamp<int64_t>(y, 0, m_height - 1) * rows / m_height);
}

Rgb BlockPhoto::at(int x, int y) const
{
    // The grid is indexed row first, then column.
    return m_blocks[row_of(y)][column_of(x)];
}

RgbImage BlockPhoto::image() const
{
    // Every pixel comes from at, so the rendered image and the photo's own answers agree by
    // construction.
    RgbImage image(m_width, m_height);
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x)
            image.at(x, y) = at(x, y);
    }
    return image;
}

std::optional<Rgb> BlockPhoto::stretched_at(int x, int y, int frame_width, int frame_height, double margin) const
{
    // The photo's pixels that can reach frame pixel (x, y): its area widened by the margin,
    // and by one more photo pixel each way for interpolation.
    const double sx = static_cast<double>(m_width) / frame_width;
    const double sy = static_cast<double>(m_height) / frame_height;
    // Example: a photo 160 wide over a 320 frame gives sx 0.5; x 10 with margin 1.5 spans
    // floor(8.5 * 0.5) - 1 = 3 to ceil(12.5 * 0.5) = 7, so a colour is given only if photo columns
    // 3 and 7 share a block.
    const int left = static_cast<int>(std::floor((x - margin) * sx)) - 1;
    const int right = static_cast<int>(std::ceil((x + 1 + margin) * sx));
    const int top = static_cast<int>(std::floor((y - margin) * sy)) - 1;
    const int bottom = static_cast<int>(std::ceil((y + 1 + margin) * sy));
    // Blocks are contiguous ranges, so when both ends of the span fall in one block every pixel
    // between them does too. An end of -1 or past the edge is clamped by column_of and row_of.
    if (column_of(left) != column_of(right) || row_of(top) != row_of(bottom))
        return std::nullopt;
    // Any pixel of the span has the block's colour; the top-left end is the one read.
    return at(left, top);
}

BlockPhoto colour_blocks(int width, int height, int columns, int rows)
{
    static const Rgb palette[] = {
        { 200, 30, 30 },  { 30, 160, 60 },  { 40, 70, 200 },   { 230, 200, 40 }, { 150, 60, 170 }, { 20, 170, 170 },
        { 240, 130, 30 }, { 90, 90, 90 },   { 120, 200, 230 }, { 100, 50, 20 },  { 250, 150, 190 }, { 10, 10, 10 },
        { 60, 110, 40 },  { 180, 180, 120 }, { 70, 20, 110 },  { 210, 90, 130 },
    };
    // Colours are handed out row by row and the % cycles through the palette's entries, so any
    // number of blocks gets a colour. Zero rows or zero columns leave the grid empty, and the
    // constructor then throws.
    std::vector<std::vector<Rgb>> blocks(static_cast<std::size_t>(rows));
    std::size_t next = 0;
    for (auto& row : blocks) {
        for (int column = 0; column < columns; ++column)
            row.push_back(palette[next++ % std::size(palette)]);
    }
    return BlockPhoto(width, height, std::move(blocks));
}

RgbImage gradient_photo()
{
    // Red is x + 60, green y + 15 and blue (3x + 5y) mod 256. For x below 140 and y below 226, red
    // stays within 60..199 and green within 15..240, so the (red, green) pair differs at every
    // pixel.
    RgbImage image(140, 226);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.at(x, y) = { static_cast<uint8_t>(x + 60), static_cast<uint8_t>(y + 15),
                               static_cast<uint8_t>((3 * x + 5 * y) % 256) };
    }
    return image;
}

namespace {

void put_u16(std::string& out, std::size_t at, uint16_t value)
{
    // Low byte first: BMP header fields are little-endian.
    out[at] = static_cast<char>(value & 0xff);
    out[at + 1] = static_cast<char>(value >> 8);
}

void put_u32(std::string& out, std::size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out[at + i] = static_cast<char>((value >> (8 * i)) & 0xff);
}

}

void write_bmp24(const std::filesystem::path& path, const RgbImage& image)
{
    // Each pixel row is padded to a multiple of four bytes: width 5 needs 15 bytes, rounded to (15
    // + 3) / 4 * 4 = 16.
    const std::size_t stride = (3 * static_cast<std::size_t>(image.width()) + 3) / 4 * 4;
    // The 54 bytes are a 14-byte file header and a 40-byte info header; the pixel data follows
    // them.
    const std::size_t size = 54 + stride * image.height();
    std::string file(size, '\0');
    file[0] = 'B';
    file[1] = 'M';
    // The offsets hold file size (2), pixel data offset (10), info header size (14), width (18),
    // height (22), planes (26), bits per pixel (28) and image size (34). The fields left unwritten
    // stay zero from the string's fill, which includes compression at 30, meaning none.
    put_u32(file, 2, static_cast<uint32_t>(size));
    put_u32(file, 10, 54);
    put_u32(file, 14, 40);
    put_u32(file, 18, static_cast<uint32_t>(image.width()));
    put_u32(file, 22, static_cast<uint32_t>(image.height()));
    put_u16(file, 26, 1);
    put_u16(file, 28, 24);
    put_u32(file, 34, static_cast<uint32_t>(stride * image.height()));
    for (int y = 0; y < image.height(); ++y) {
        // A positive height means the rows are stored bottom-up, so image row y goes to file row
        // height - 1 - y.
        std::size_t at = 54 + stride * (image.height() - 1 - y);
        for (int x = 0; x < image.width(); ++x, at += 3) {
            const Rgb c = image.at(x, y);
            // Each pixel is stored as blue, green, red.
            file[at] = static_cast<char>(c.blue);
            file[at + 1] = static_cast<char>(c.green);
            file[at + 2] = static_cast<char>(c.red);
        }
    }
    testing_support::write_file(path, file);
}

void write_jpeg(const std::filesystem::path& path, const BlockPhoto& photo)
{
    const auto pixbuf = testing_support::make_pixbuf(photo.width(), photo.height(),
                                                     [&photo](int x, int y) { return photo.at(x, y); });
    // Quality is passed to the pixbuf saver as the string "95".
    testing_support::save_pixbuf(pixbuf.get(), path, "jpeg", "95");
}

}
