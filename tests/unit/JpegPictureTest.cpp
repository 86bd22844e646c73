#include "PictureChecks.h"
#include "PictureFixtures.h"

#include "platform/PictureDecoder.h"

#include <gtest/gtest.h>

#include <string>

using namespace testing_support;
using platform::decode_picture;
using platform::Image;

namespace {

Pixels quadrants(Rgba top_left, Rgba top_right, Rgba bottom_left, Rgba bottom_right)
{
    return make_pixels(16, 16, [&](int x, int y) {
        return y < 8 ? (x < 8 ? top_left : top_right) : (x < 8 ? bottom_left : bottom_right);
    });
}

const Pixels colour_quadrants = quadrants({ 250, 10, 10 }, { 10, 200, 30 }, { 20, 30, 240 }, { 128, 128, 128 });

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

TEST(PictureDecoderJpeg, DecodesAtTheSmallestScaleThatCoversTheShownSize)
{
    static const Bytes photo = jpeg_file(make_pixels(2000, 1600, [](int, int) { return Rgba { 90, 140, 200 }; }));
    static const Bytes odd = jpeg_file(make_pixels(1001, 999, [](int, int) { return Rgba { 90, 140, 200 }; }));
    struct Case {
        const Bytes* jpeg;
        int min_width, min_height;
        int width, height;
    };
    const Case cases[] = {
        { &photo, 140, 226, 500, 400 }, // 1/8 gives 250 × 200, too low for 226
        { &photo, 250, 200, 250, 200 },
        { &photo, 251, 200, 500, 400 },
        { &photo, 250, 201, 500, 400 },
        { &photo, 1000, 800, 1000, 800 },
        { &photo, 1001, 1, 1250, 1000 },
        { &photo, 1751, 1, 2000, 1600 },
        { &photo, 2000, 1600, 2000, 1600 },
        { &photo, 4000, 10, 2000, 1600 }, // nothing covers it: full size
        { &photo, 0, 0, 2000, 1600 },
        { &photo, 0, 226, 2000, 1600 },
        { &photo, 140, -1, 2000, 1600 },
        { &odd, 1, 1, 126, 125 }, // sizes round up
        { &odd, 127, 1, 251, 250 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.min_width) + " × " + std::to_string(c.min_height));
        Image image = still_image(*c.jpeg, c.min_width, c.min_height);
        EXPECT_EQ(image.width, c.width);
        EXPECT_EQ(image.height, c.height);
        ASSERT_EQ(image.rgba.size(), size_t(c.width) * c.height * 4);
        EXPECT_TRUE(near(pixel_at(image, c.width / 2, c.height / 2).b, 200, 4));
    }
}

TEST(PictureDecoderJpeg, RefusesCutAndHollowFiles)
{
    const Bytes good = jpeg_file(colour_quadrants);
    const size_t frame = find_jpeg_marker(good, 0xC0);
    const size_t scan = find_jpeg_marker(good, 0xDA);
    ASSERT_NE(frame, std::string::npos);
    ASSERT_NE(scan, std::string::npos);
    const size_t scan_data = scan + 2 + (good[scan + 2] << 8 | good[scan + 3]);

    auto with_size = [&](const Bytes& base, uint16_t width, uint16_t height) {
        return changed(base, [&](Bytes& b) {
            b[frame + 5] = uint8_t(height >> 8);
            b[frame + 6] = uint8_t(height);
            b[frame + 7] = uint8_t(width >> 8);
            b[frame + 8] = uint8_t(width);
        });
    };
    // A header claiming 60000 × 60000 and no image data behind it.
    const Bytes hollow = with_size(cut(good, scan_data), 60000, 60000);
    Bytes hollow_with_end = hollow;
    hollow_with_end.insert(hollow_with_end.end(), { 0xFF, 0xD9 });
    Bytes tables_only = cut(good, frame);
    tables_only.insert(tables_only.end(), { 0xFF, 0xD9 });

    expect_no_picture({
        { "cut in the middle", cut(good, (scan_data + good.size()) / 2) },
        { "end marker missing", cut(good, good.size() - 2) },
        { "no image data", cut(good, scan_data) },
        // Shown small, the hollow header fits the budget at 1/8: refused for its missing data.
        { "huge and hollow", hollow, 140, 226 },
        { "huge and hollow, end marker", hollow_with_end, 140, 226 },
        { "full size beyond the budget", with_size(good, 60000, 60000) },
        { "zero width", with_size(good, 0, 16) },
        { "tables only", tables_only },
        { "signature and noise", { 0xFF, 0xD8, 0x12, 0x34, 0x56, 0x78, 0x9A } },
    });
}
