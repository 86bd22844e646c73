#include "composer/BmpEncoder.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

using composer::encode_bmp24;
using composer::XrgbPixels;

namespace {

uint32_t u32_at(const std::vector<uint8_t>& file, size_t offset)
{
    return file[offset] | file[offset + 1] << 8 | file[offset + 2] << 16
        | static_cast<uint32_t>(file[offset + 3]) << 24;
}

uint16_t u16_at(const std::vector<uint8_t>& file, size_t offset)
{
    return static_cast<uint16_t>(file[offset] | file[offset + 1] << 8);
}

// Pixels as a Cairo image surface holds them, in rows of `stride` bytes; bytes past the
// row's pixels and the unused top byte of each pixel hold junk the encoder must ignore.
struct Surface {
    int width;
    int height;
    int stride;
    std::vector<uint8_t> bytes;

    Surface(int w, int h, int extra_row_bytes = 0)
        : width(w), height(h), stride(4 * w + extra_row_bytes),
          bytes(static_cast<size_t>(stride) * h, 0xA5)
    {
    }

    void set(int x, int y, uint32_t rgb)
    {
        const uint32_t xrgb = 0x5A000000u | rgb;
        std::memcpy(&bytes[static_cast<size_t>(y) * stride + 4 * x], &xrgb, 4);
    }

    XrgbPixels view() const { return { bytes.data(), width, height, stride }; }
};

}

TEST(BmpEncoder, HeadersMatchTheSizeOfEveryPicture)
{
    struct Case { int width, height; uint32_t stride; uint32_t file_size; };
    const Case cases[] = {
        { 140, 226, 420, 94974 },            // the composer frame: no fill bytes
        { 141, 226, 424, 54 + 424 * 226 },   // 423 bytes of pixels, 1 fill byte per row
        { 142, 3, 428, 54 + 428 * 3 },       // 2 fill bytes
        { 143, 2, 432, 54 + 432 * 2 },       // 3 fill bytes
        { 1, 1, 4, 58 },
        { 4, 1, 12, 66 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        Surface surface(c.width, c.height);
        const std::vector<uint8_t> file = encode_bmp24(surface.view());
        ASSERT_EQ(file.size(), c.file_size);
        EXPECT_EQ(composer::bmp24_row_stride(c.width), c.stride);

        EXPECT_EQ(file[0], 'B');
        EXPECT_EQ(file[1], 'M');
        EXPECT_EQ(u32_at(file, 2), c.file_size);          // bfSize
        EXPECT_EQ(u16_at(file, 6), 0);                    // bfReserved1
        EXPECT_EQ(u16_at(file, 8), 0);                    // bfReserved2
        EXPECT_EQ(u32_at(file, 10), 54u);                 // bfOffBits
        EXPECT_EQ(u32_at(file, 14), 40u);                 // biSize
        EXPECT_EQ(u32_at(file, 18), uint32_t(c.width));   // biWidth
        EXPECT_EQ(u32_at(file, 22), uint32_t(c.height));  // biHeight, positive: bottom-up
        EXPECT_EQ(u16_at(file, 26), 1);                   // biPlanes
        EXPECT_EQ(u16_at(file, 28), 24);                  // biBitCount
        EXPECT_EQ(u32_at(file, 30), 0u);                  // biCompression: BI_RGB
        EXPECT_EQ(u32_at(file, 34), c.stride * c.height); // biSizeImage, fill bytes included
        for (size_t offset : { 38, 42, 46, 50 })          // resolution, colours used and important
            EXPECT_EQ(u32_at(file, offset), 0u) << "offset " << offset;
    }
}

TEST(BmpEncoder, RowsRunBottomUpWithPixelsInBlueGreenRedOrder)
{
    // Every pixel distinct, and the source rows padded, so a swapped channel, a top-down
    // row order or a stride mistaken for 4 × width each show up.
    Surface surface(3, 2, 8);
    surface.set(0, 0, 0x102030);
    surface.set(1, 0, 0x405060);
    surface.set(2, 0, 0x708090);
    surface.set(0, 1, 0xA0B0C0);
    surface.set(1, 1, 0xD0E0F0);
    surface.set(2, 1, 0x010203);

    const std::vector<uint8_t> file = encode_bmp24(surface.view());
    ASSERT_EQ(file.size(), 54u + 2 * 12);
    const std::vector<uint8_t> pixels(file.begin() + 54, file.end());
    const std::vector<uint8_t> expected = {
        0xC0, 0xB0, 0xA0, 0xF0, 0xE0, 0xD0, 0x03, 0x02, 0x01, 0, 0, 0, // bottom row first
        0x30, 0x20, 0x10, 0x60, 0x50, 0x40, 0x90, 0x80, 0x70, 0, 0, 0,
    };
    EXPECT_EQ(pixels, expected);
}

TEST(BmpEncoder, FillBytesAreZeroEvenUnderWhitePixels)
{
    for (int width : { 141, 142, 143 }) {
        Surface surface(width, 4);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < width; ++x)
                surface.set(x, y, 0xFFFFFF);
        const std::vector<uint8_t> file = encode_bmp24(surface.view());
        const uint32_t stride = composer::bmp24_row_stride(width);
        ASSERT_EQ(file.size(), 54u + stride * 4);
        for (uint32_t row = 0; row < 4; ++row) {
            const size_t start = 54 + row * stride;
            for (uint32_t i = 0; i < stride; ++i) {
                const uint8_t expected = i < 3u * width ? 0xFF : 0x00;
                ASSERT_EQ(file[start + i], expected) << "width " << width << " row " << row << " byte " << i;
            }
        }
    }
}

TEST(BmpEncoder, RefusesViewsWithoutPixelsOrTooBigForTheFormat)
{
    uint8_t pixel[4] = {};
    struct Case { const char* what; XrgbPixels view; };
    const Case cases[] = {
        { "zero width", { pixel, 0, 1, 4 } },
        { "zero height", { pixel, 1, 0, 4 } },
        { "negative width", { pixel, -1, 1, 4 } },
        { "negative height", { pixel, 1, -5, 4 } },
        { "no data", { nullptr, 1, 1, 4 } },
        { "stride shorter than a row", { pixel, 2, 1, 4 } },
        // The sizes are checked before any pixel is read or any memory is taken.
        { "row longer than 4 GiB", { pixel, INT_MAX, 1, 4LL * INT_MAX } },
        { "image larger than 4 GiB", { pixel, 40000, 40000, 160000 } },
    };
    for (const Case& c : cases)
        EXPECT_TRUE(encode_bmp24(c.view).empty()) << c.what;
}
