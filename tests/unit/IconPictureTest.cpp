/*
 * Checks decoding of icon and cursor files. Every supported depth must decode with its
 * transparency mask, or with its alpha channel at 32 bits. The image with the most pixels, then
 * the most bits, is shown, and unreadable images are passed over. Files with no usable image must
 * give no picture. Files come from icon_file, and refused cases overwrite directory or bitmap
 * header fields in a valid one.
 */
#include "PictureChecks.h"
#include "PictureFixtures.h"

#include "platform/PictureDecoder.h"

#include <gtest/gtest.h>

#include <string>

using namespace testing_support;
using platform::decode_picture;

namespace {

// The 1-bit loader shows bits as black and white whatever the palette; icons use those two.
Pixels black_and_white_pixels(int width, int height)
{
    // A checkerboard: pixels whose x + y is even are black.
    return make_pixels(width, height, [](int x, int y) {
        return (x + y) % 2 == 0 ? Rgba { 0, 0, 0 } : Rgba { 255, 255, 255 };
    });
}

}

TEST(PictureDecoderIcon, DecodesEachDepthWithItsMask)
{
    struct Case {
        int bits;
        Pixels pixels;
    };
    // Two alpha values are changed so the comparison shows that the alpha channel decides
    // transparency.
    Pixels alpha_channel = four_colour_pixels(5, 3);
    alpha_channel.colours[1].a = 0;
    alpha_channel.colours[7].a = 128;
    // Each case holds one image, so that image is the one the decoder must show.
    const Case cases[] = {
        { 1, black_and_white_pixels(5, 3) },
        { 4, masked_pixels(5, 3) },
        { 8, masked_pixels(5, 3) },
        { 24, masked_pixels(5, 3) },
        { 32, alpha_channel }, // the alpha channel is used, the mask is not
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.bits) + " bits");
        // The palettes of 4 and 8 bits hold only the colours used: the pixels follow at once.
        expect_pixels(still_image(icon_file(icon_type, { { c.pixels, c.bits } })), c.pixels);
    }
}

// Candidates hold 4, 12, 12 and 9 pixels. The two 12-pixel images tie, and 24 bits beats 4, so big
// is shown.
TEST(PictureDecoderIcon, ShowsTheImageWithTheMostPixelsThenTheMostBits)
{
    const Pixels big = masked_pixels(4, 3);
    const Bytes icon = icon_file(icon_type, {
        { four_colour_pixels(2, 2), 32 },
        { big, 24 },
        { four_colour_pixels(4, 3), 4 },
        { four_colour_pixels(3, 3), 32 },
    });
    expect_pixels(still_image(icon), big);
}

TEST(PictureDecoderIcon, CursorsDecodeLikeIcons)
{
    const Pixels pixels = masked_pixels(6, 4);
    // The 6×4 image has more pixels than the 2×2 one, so a cursor is chosen the same way as an
    // icon.
    expect_pixels(still_image(icon_file(cursor_type, { { four_colour_pixels(2, 2), 8 }, { pixels, 8 } })), pixels);
}

TEST(PictureDecoderIcon, PassesOverImagesThatCannotBeShown)
{
    const Pixels small = masked_pixels(2, 2);
    Bytes icon = icon_file(icon_type, { { small, 24 }, { four_colour_pixels(8, 8), 24 } });
    // The 8×8 image would win on pixels. With its data cut it must be skipped for the 2×2 one, not
    // end the decoding.
    icon.resize(icon.size() - 1); // the big image's last mask row is cut
    expect_pixels(still_image(icon), small);
}

TEST(PictureDecoderIcon, RefusesIconsWithNoImageToShow)
{
    const Bytes good = icon_file(icon_type, { { masked_pixels(5, 3), 8 } });
    // Where the first image's bitmap header starts. Offsets from there follow the 40-byte BMP info
    // header: 4 width, 8 height, 14 bit count, 16 compression, 32 colours used.
    const size_t dib = icon_dib_offset(good, 0);
    auto dib_field = [&](size_t at, uint32_t value) {
        return changed(good, [&](Bytes& b) { put_le32(b, dib + at, value); });
    };
    // Icon heights count the image and its mask together. A height of 1 therefore leaves no whole
    // row, and 65535 rows are written as 2 × 65535. File offset 4 holds the image count, and 108
    // is the size of a larger bitmap header that is refused.
    expect_no_picture({
        { "one byte short", cut(good, good.size() - 1) },
        { "directory only", cut(good, dib) },
        { "directory longer than the file", changed(good, [](Bytes& b) { put_le16(b, 4, 0xFFFF); }) },
        { "image starts past the end", changed(good, [&](Bytes& b) {
              // Offset 12 of a directory entry says where that image's data starts.
              put_le32(b, icon_entry_offset(0) + 12, static_cast<uint32_t>(good.size()));
          }) },
        { "image starts at 4 GiB", changed(good, [](Bytes& b) { put_le32(b, icon_entry_offset(0) + 12, 0xFFFFFFF0u); }) },
        { "zero width", dib_field(4, 0) },
        { "negative width", dib_field(4, static_cast<uint32_t>(-5)) },
        { "lowest width", dib_field(4, 0x80000000u) },
        { "height of one row, mask included", dib_field(8, 1) },
        { "65535 × 65535", changed(good, [&](Bytes& b) {
              put_le32(b, dib + 4, 65535);
              put_le32(b, dib + 8, 2 * 65535);
          }) },
        { "compressed", dib_field(16, 1) },
        { "header of 108 bytes", dib_field(0, 108) },
        { "2 bits", changed(good, [&](Bytes& b) { put_le16(b, dib + 14, 2); }) },
        { "more colours than 8 bits hold", dib_field(32, 257) },
        { "a PNG image", changed(good, [&](Bytes& b) {
              // The eight-byte PNG signature in place of the bitmap header. Such an image is not
              // decoded, so the icon has nothing to show.
              const uint8_t png[] = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n' };
              std::copy(std::begin(png), std::end(png), b.begin() + dib);
          }) },
    });
}
