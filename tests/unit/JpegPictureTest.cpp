/*
 * Exercises decode_picture on JPEG files built in memory by the fixture helpers: colour, grey,
 * four-component and progressive files, files cut short, and headers rewritten to claim other
 * sizes. still_image decodes and unwraps a single picture, optionally for a box, and expect_pixels
 * compares it with the pixels the file was written from. expect_no_picture takes named cases, some
 * with a box, that must all decode to nothing. The box cases pin down how the decode scale and the
 * final size follow from the box.
 */
#include "PictureChecks.h"
#include "PictureFixtures.h"

#include "platform/PictureDecoder.h"

#include <gtest/gtest.h>

#include <string>

using namespace testing_support;
using platform::decode_picture;
using platform::Image;

namespace {

// Each quarter is 8 × 8 of a 16 × 16 picture, chosen by row, then column: (10, 3) is top_right,
// (3, 12) is bottom_left.
Pixels quadrants(Rgba top_left, Rgba top_right, Rgba bottom_left, Rgba bottom_right)
{
    return make_pixels(16, 16, [&](int x, int y) {
        return y < 8 ? (x < 8 ? top_left : top_right) : (x < 8 ? bottom_left : bottom_right);
    });
}

const Pixels colour_quadrants = quadrants({ 250, 10, 10 }, { 10, 200, 30 }, { 20, 30, 240 }, { 128, 128, 128 });

// Copies red into green and blue, so a colour given only a red value, such as { 60 }, comes out as
// the grey 60, 60, 60.
Pixels grey(const Pixels& pixels)
{
    Pixels out = pixels;
    for (Rgba& c : out.colours)
        c.g = c.b = c.r;
    return out;
}

}

TEST(PictureDecoderJpeg, DecodesColourAndGreyImages)
{
    expect_pixels(still_image(jpeg_file(colour_quadrants)), colour_quadrants, 4);

    const Pixels greys = grey(quadrants({ 0 }, { 60 }, { 200 }, { 255 }));
    expect_pixels(still_image(jpeg_file(greys, { .kind = JpegKind::Grey })), greys, 3);
}

TEST(PictureDecoderJpeg, ConvertsFourComponentImagesToRgb)
{
    // Inks C, M, Y, K in stripes of 8 pixels: red, blue, and grey from black ink alone.
    const Rgba inks[] = { { 0, 255, 255, 0 }, { 255, 255, 0, 0 }, { 0, 0, 0, 128 } };
    const Pixels expected = make_pixels(24, 8, [](int x, int) {
        const Rgba rgb[] = { { 255, 0, 0 }, { 0, 0, 255 }, { 127, 127, 127 } };
        return rgb[x / 8];
    });
    // The inks as written into the file. Inverted, each of the four channels becomes 255 minus the
    // ink: cyan 0 is stored as 255 and black 128 as 127.
    auto stored = [&](bool inverted) {
        return make_pixels(24, 8, [&](int x, int) {
            Rgba c = inks[x / 8];
            if (inverted)
                c = { uint8_t(255 - c.r), uint8_t(255 - c.g), uint8_t(255 - c.b), uint8_t(255 - c.a) };
            return c;
        });
    };
    struct Case {
        const char* name;
        JpegOptions options;
        bool inverted;
    };
    // Each case pairs a file kind with the ink storage it needs, so the same expected stripes must
    // come out of all three.
    const Case cases[] = {
        { "CMYK with an Adobe marker stores inverted inks", { .kind = JpegKind::Cmyk, .adobe_marker = true }, true },
        { "CMYK without one stores plain inks", { .kind = JpegKind::Cmyk, .adobe_marker = false }, false },
        { "YCCK (always with the marker)", { .kind = JpegKind::Ycck, .adobe_marker = true }, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expect_pixels(still_image(jpeg_file(stored(c.inverted), c.options)), expected, 4);
    }
}

TEST(PictureDecoderJpeg, DecodesProgressiveImagesUpToTheScanLimit)
{
    expect_pixels(still_image(jpeg_file(colour_quadrants, { .progressive = true })), colour_quadrants, 4);
    expect_pixels(still_image(finely_progressive_jpeg(colour_quadrants, false)), colour_quadrants, 4);
    // 379 scans, each revisiting the whole image: refused.
    EXPECT_FALSE(decode_picture(finely_progressive_jpeg(colour_quadrants, true)).has_value());
}

TEST(PictureDecoderJpeg, ComesBackNoLargerThanTwiceTheBoxItIsShownIn)
{
    static const Bytes photo = jpeg_file(make_pixels(2000, 1600, [](int, int) { return Rgba { 90, 140, 200 }; }));
    static const Bytes odd = jpeg_file(make_pixels(1001, 999, [](int, int) { return Rgba { 90, 140, 200 }; }));
    struct Case {
        const Bytes* jpeg;
        int box_width, box_height;
        int width, height;
    };
    // Worked case: for a 1001 × 1 box, 1/8 gives 250 and 4/8 gives 1000, both narrower than 1001,
    // so 5/8 gives 1250 × 1000, and twice the box (2002 × 2) then cuts only the height, to 2. For
    // the 1001 × 999 picture the scaled size rounds up: 2/8 of 1001 is 251, which covers 127.
    const Case cases[] = {
        // Decoded at the smallest scale that covers the box (here 2/8: 500 × 400), then
        // kept at up to twice the box.
        { &photo, 140, 226, 280, 400 },
        { &photo, 250, 200, 250, 200 },
        { &photo, 1001, 1, 1250, 2 },
        { &photo, 2000, 1600, 2000, 1600 },
        { &photo, 4000, 10, 2000, 20 }, // never enlarged
        { &photo, 0, 0, 2000, 1600 },
        { &photo, 0, 226, 2000, 452 },
        { &photo, 140, -1, 280, 1600 },
        { &odd, 127, 1, 251, 2 },
        { &odd, 1001, 999, 1001, 999 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.box_width) + " × " + std::to_string(c.box_height));
        Image image = still_image(*c.jpeg, c.box_width, c.box_height);
        EXPECT_EQ(image.width, c.width);
        EXPECT_EQ(image.height, c.height);
        ASSERT_EQ(image.rgba.size(), size_t(c.width) * c.height * 4);
        // Only the centre pixel's blue is checked, since the photo is one flat colour at any
        // scale.
        EXPECT_TRUE(near(pixel_at(image, c.width / 2, c.height / 2).b, 200, 4));
    }
}

TEST(PictureDecoderJpeg, FilesCutShortShowWhatTheyHold)
{
    // Top half red, bottom half blue: cut in the bottom half, the red half is all there.
    const Pixels halves = make_pixels(64, 64, [](int, int y) { return y < 32 ? Rgba { 230, 20, 20 } : Rgba { 20, 20, 230 }; });
    const Bytes good = jpeg_file(halves);
    expect_pixels(still_image(cut(good, good.size() - 2)), halves, 4); // no end marker

    // The cut falls three quarters of the way through the bytes after the scan data starts. The
    // checked rows 0, 7, 14, 21 and 28 all lie in the red top half.
    const Image cut_short = still_image(cut(good, jpeg_scan_data_start(good) + (good.size() - jpeg_scan_data_start(good)) * 3 / 4));
    ASSERT_EQ(cut_short.width, 64);
    ASSERT_EQ(cut_short.height, 64);
    for (int y = 0; y < 32; y += 7)
        EXPECT_TRUE(near(pixel_at(cut_short, 10, y).r, 230, 4)) << "row " << y;
}

TEST(PictureDecoderJpeg, RefusesHeadersWithoutDataAndImagesBeyondTheBudgets)
{
    const Bytes good = jpeg_file(colour_quadrants);
    // The tables-only file keeps just the bytes before the frame marker (0xC0) and then ends with
    // an end marker, so it has neither a frame nor a scan.
    const size_t frame = find_jpeg_marker(good, 0xC0);
    ASSERT_NE(frame, std::string::npos);
    ASSERT_NE(find_jpeg_marker(good, 0xDA), std::string::npos);
    Bytes tables_only = cut(good, frame);
    tables_only.insert(tables_only.end(), { 0xFF, 0xD9 });

    expect_no_picture({
        { "cut before its scan", cut(good, find_jpeg_marker(good, 0xDA)) },
        // Beyond the budget of source pixels, however small it is shown.
        { "huge and hollow", jpeg_with_size(cut(good, jpeg_scan_data_start(good)), 60000, 60000), 140, 226 },
        { "beyond the budget", jpeg_with_size(good, 60000, 60000) },
        // Within the budget of a JPEG's own size, but too large to keep whole.
        { "kept whole beyond the budget", jpeg_with_size(good, 8192, 8192) },
        { "zero width", jpeg_with_size(good, 0, 16) },
        { "tables only", tables_only },
        { "signature and noise", { 0xFF, 0xD8, 0x12, 0x34, 0x56, 0x78, 0x9A } },
    });
}

// The same 8192 × 8192 header refused when kept whole decodes once a box lets it be reduced, here
// to twice the 140 × 226 box.
TEST(PictureDecoderJpeg, APictureTooLargeToKeepWholeDecodesForABox)
{
    const Bytes large = jpeg_with_size(jpeg_file(colour_quadrants), 8192, 8192);
    const Image shown = still_image(large, 140, 226);
    EXPECT_EQ(shown.width, 280);
    EXPECT_EQ(shown.height, 452);
}

TEST(PictureDecoderJpeg, ProgressiveWorkAndMemoryAreBounded)
{
    // 190 scans, each of which visits every block of the size the header claims.
    const Bytes scans = finely_progressive_jpeg(colour_quadrants, false);
    // 8 Mi pixels × 190 scans stays within the work budget, 16 Mi × 190 does not.
    EXPECT_TRUE(decode_picture(jpeg_with_size(scans, 4096, 2048), 140, 226).has_value());
    // Both cases are refused even with a small box, so reducing the output does not lift these
    // limits.
    expect_no_picture({
        { "16 Mi pixels in 190 scans", jpeg_with_size(scans, 4096, 4096), 140, 226 },
        // All coefficients of 64 Mi pixels would take 384 MiB.
        { "coefficients beyond the memory budget", jpeg_with_size(jpeg_file(colour_quadrants, { .progressive = true }), 8192, 8192), 140, 226 },
    });
}
