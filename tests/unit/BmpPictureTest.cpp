/*
 * Checks the picture decoder against BMP files built in memory by the fixtures. Every supported
 * depth and row order must decode back to the pixels the file was built from. Files with
 * unsupported encodings, impossible sizes or offsets outside the data must give no picture. Each
 * case builds bytes with bmp_file, may overwrite header fields with put_le16 or put_le32, and
 * passes the result to still_image and expect_pixels or to expect_no_picture.
 */
#include "PictureChecks.h"
#include "PictureFixtures.h"

#include "platform/PictureDecoder.h"

#include <gtest/gtest.h>

using namespace testing_support;
using platform::decode_picture;

TEST(PictureDecoderBmp, DecodesEveryShownDepth)
{
    // Five pixels wide, so that every row is padded.
    struct Case {
        const char* name;
        int bits;
        Pixels pixels;
        BmpOptions options;
    };
    // A five-pixel row at 24 bits holds 15 bytes and is padded to 16. At 8 bits its 5 bytes become
    // 8, and at 4 bits its 3 bytes become 4.
    const Case cases[] = {
        { "1 bit", 1, two_colour_pixels(5, 3), {} },
        { "4 bits", 4, four_colour_pixels(5, 3), {} },
        { "4 bits, full palette", 4, four_colour_pixels(5, 3), { .full_palette = true } },
        { "8 bits", 8, four_colour_pixels(5, 3), {} },
        { "8 bits, full palette", 8, four_colour_pixels(5, 3), { .full_palette = true } },
        { "24 bits", 24, four_colour_pixels(5, 3), {} },
        { "32 bits", 32, four_colour_pixels(5, 3), {} },
        { "24 bits, top-down", 24, four_colour_pixels(5, 3), { .top_down = true } },
        { "8 bits, top-down", 8, four_colour_pixels(5, 3), { .top_down = true } },
        { "OS/2 header, 8 bits", 8, four_colour_pixels(5, 3), { .core_header = true } },
        { "OS/2 header, 24 bits", 24, four_colour_pixels(5, 3), { .core_header = true } },
    };
    for (const Case& c : cases) {
        // Every case reaches the same assertion, so the trace is what names the failing case.
        SCOPED_TRACE(c.name);
        expect_pixels(still_image(bmp_file(c.pixels, c.bits, c.options)), c.pixels);
    }
}

TEST(PictureDecoderBmp, ThirtyTwoBitPixelsAreOpaque)
{
    // Without bit fields the fourth byte is unused, whatever it holds.
    Pixels pixels = four_colour_pixels(3, 2);
    for (Rgba& c : pixels.colours)
        c.a = 0;
    // The expected picture is the same pixels made opaque. A decoder that took the zeroed fourth
    // bytes as alpha would show every pixel as clear.
    expect_pixels(still_image(bmp_file(pixels, 32)), opaque(pixels));
}

TEST(PictureDecoderBmp, RefusesWhatIsNotShown)
{
    // Every refused file starts from one of these valid files and changes one thing, so a refusal
    // can come only from that change. 14 + 40 is the BMP file header plus the 40-byte info header.
    // The "headers only" cut therefore leaves no palette or pixels, and 14 + 40 + 4 lands just
    // after the first 4-byte palette entry.
    const Bytes good = bmp_file(four_colour_pixels(5, 3), 8);
    // A 24-bit row of 9000 * 9000 pixels, which is 81,000,000, needs 243,000,000 bytes for that
    // one row alone.
    const Bytes good24 = bmp_file(four_colour_pixels(5, 3), 24);
    // Because base is const, changed edits a copy, so the valid files stay the same for every
    // later case.
    auto field = [&](size_t at, uint32_t value, const Bytes& base) {
        return changed(base, [&](Bytes& b) { put_le32(b, at, value); });
    };
    expect_no_picture({
        { "run-length 8", field(bmp_compression_field, 1, good) },
        { "run-length 4", field(bmp_compression_field, 2, good) },
        { "bit fields", changed(good24, [](Bytes& b) {
              // A 32-bit depth with compression 3, the BMP bit-field mode, must be refused like
              // the other compressed modes.
              put_le16(b, bmp_bits_field, 32);
              put_le32(b, bmp_compression_field, 3);
          }) },
        { "16 bits", changed(good24, [](Bytes& b) { put_le16(b, bmp_bits_field, 16); }) },
        { "2 bits", changed(good, [](Bytes& b) { put_le16(b, bmp_bits_field, 2); }) },
        { "one byte short", cut(good, good.size() - 1) },
        { "headers only", cut(good, 14 + 40) },
        { "pixels start past the end", field(bmp_pixels_offset_field, static_cast<uint32_t>(good.size()), good) },
        { "pixels start inside the palette", field(bmp_pixels_offset_field, 14 + 40 + 4, good) },
        { "pixels start inside the header", field(bmp_pixels_offset_field, 20, good24) },
        { "more colours than 8 bits hold", field(bmp_colours_used_field, 257, good) },
        { "zero width", field(bmp_width_field, 0, good) },
        { "zero height", field(bmp_height_field, 0, good) },
        { "negative width", field(bmp_width_field, static_cast<uint32_t>(-5), good) },
        { "lowest height", field(bmp_height_field, 0x80000000u, good) },
        { "65535 × 65535", changed(good, [](Bytes& b) {
              // At 8 bits each row is 65535 bytes padded to 65536, so 65535 rows come to
              // 4,294,901,760 bytes of pixel data.
              put_le32(b, bmp_width_field, 65535);
              put_le32(b, bmp_height_field, 65535);
          }) },
        { "wider than the budget, one row", field(bmp_width_field, 9000 * 9000, good24) },
        { "unknown header size", field(14, 20, good) },
        { "header longer than the file", changed(cut(good, 40), [](Bytes& b) { put_le32(b, 14, 124); }) },
        { "only the signature", cut(good, 6) },
    });
}
