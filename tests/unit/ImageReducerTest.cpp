#include "platform/ImageReducer.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

using platform::Image;
using platform::reduce_image;

namespace {

using Rgba = std::array<uint8_t, 4>;

Image make_image(int width, int height, const std::function<Rgba(int, int)>& colour)
{
    Image image { width, height, {} };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Rgba c = colour(x, y);
            image.rgba.insert(image.rgba.end(), c.begin(), c.end());
        }
    return image;
}

Rgba at(const Image& image, int x, int y)
{
    const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
    return { p[0], p[1], p[2], p[3] };
}

}

TEST(ImageReducer, EachPixelIsTheMeanOfTheSourcePixelsOnIt)
{
    // 4 × 4 quadrants for a 1 × 1 box, kept at 2 × 2: each quadrant becomes one pixel of
    // its own colour.
    const Rgba quadrant[] = { { 255, 0, 0, 255 }, { 0, 255, 0, 255 }, { 0, 0, 255, 255 }, { 9, 9, 9, 255 } };
    Image quadrants = reduce_image(make_image(4, 4, [&](int x, int y) { return quadrant[(y / 2) * 2 + x / 2]; }), 1, 1);
    ASSERT_EQ(quadrants.width, 2);
    ASSERT_EQ(quadrants.height, 2);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(at(quadrants, i % 2, i / 2), quadrant[i]) << i;

    // The same far larger, where only some of the source pixels are looked at.
    Image large = reduce_image(make_image(2000, 3000, [&](int x, int y) { return quadrant[(y / 1500) * 2 + x / 1000]; }), 1, 1);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(at(large, i % 2, i / 2), quadrant[i]) << i;

    // Black and white stripes one pixel wide average to mid grey.
    Image stripes = reduce_image(make_image(8, 3, [](int x, int) { return x % 2 ? Rgba { 255, 255, 255, 255 } : Rgba { 0, 0, 0, 255 }; }), 2, 0);
    ASSERT_EQ(stripes.width, 4);
    ASSERT_EQ(stripes.height, 3);
    EXPECT_EQ(at(stripes, 3, 2), (Rgba { 128, 128, 128, 255 }));
}

TEST(ImageReducer, TransparentPixelsLendNoColour)
{
    // Transparent red beside opaque blue: half-transparent blue, not purple.
    Image mixed = reduce_image(make_image(4, 1, [](int x, int) { return x % 2 ? Rgba { 0, 0, 255, 255 } : Rgba { 255, 0, 0, 0 }; }), 1, 1);
    EXPECT_EQ(at(mixed, 0, 0), (Rgba { 0, 0, 255, 128 }));
    Image clear = reduce_image(make_image(4, 4, [](int, int) { return Rgba { 255, 255, 255, 0 }; }), 1, 1);
    EXPECT_EQ(at(clear, 0, 0), (Rgba { 255, 255, 255, 0 }));
}

TEST(ImageReducer, NeverEnlargesAndKeepsWhatFits)
{
    struct Case { int width, height, box_width, box_height, out_width, out_height; };
    const Case cases[] = {
        { 100, 50, 140, 226, 100, 50 },   // fits: unchanged
        { 280, 452, 140, 226, 280, 452 }, // twice the box still fits
        { 1000, 50, 140, 226, 280, 50 },  // too wide only
        { 7, 9000, 140, 226, 7, 452 },    // too tall only
        { 300, 300, 0, 0, 300, 300 },     // no box
        { 300, 300, 140, -1, 280, 300 },  // one side free
    };
    for (const Case& c : cases) {
        Image image = reduce_image(make_image(c.width, c.height, [](int x, int y) { return Rgba { uint8_t(x), uint8_t(y), 7, 255 }; }),
                                   c.box_width, c.box_height);
        EXPECT_EQ(image.width, c.out_width) << c.width << " × " << c.height;
        EXPECT_EQ(image.height, c.out_height) << c.width << " × " << c.height;
        EXPECT_EQ(image.rgba.size(), size_t(c.out_width) * c.out_height * 4);
    }
}
