/*
 * Assertion helpers shared by the decoder tests. They decode through decode_picture and compare
 * the result with fixture pixels, or they build altered copies of fixture bytes. still_image and
 * expect_pixels are meant to be used together: the first yields the single frame, and the second
 * checks that frame pixel by pixel.
 */
#include "PictureChecks.h"

#include "platform/PictureDecoder.h"

#include <gtest/gtest.h>

#include <cstdlib>

using platform::decode_picture;

namespace testing_support {

platform::Image still_image(const Bytes& bytes, int box_width, int box_height)
{
    auto picture = decode_picture(bytes, box_width, box_height);
    // A missing picture returns an empty Image, so a following expect_pixels fails on the size
    // check instead of reading absent frames.
    EXPECT_TRUE(picture.has_value()) << "no picture";
    if (!picture)
        return {};
    EXPECT_EQ(picture->frames.size(), 1u);
    EXPECT_FALSE(picture->animated());
    EXPECT_EQ(picture->frames.front().delay_ms, 0);
    return std::move(picture->frames.front().image);
}

bool near(uint8_t a, uint8_t b, int tolerance)
{
    return std::abs(int(a) - int(b)) <= tolerance;
}

void expect_pixels(const platform::Image& image, const Pixels& expected, int tolerance)
{
    ASSERT_EQ(image.width, expected.width);
    ASSERT_EQ(image.height, expected.height);
    // ASSERT stops the function here, so the loop below only runs on a buffer of exactly width ×
    // height × 4 bytes.
    ASSERT_EQ(image.rgba.size(), size_t(image.width) * image.height * 4);
    int wrong = 0;
    for (int y = 0; y < expected.height; ++y) {
        for (int x = 0; x < expected.width; ++x) {
            Rgba got = pixel_at(image, x, y), want = expected.at(x, y);
            bool same = near(got.r, want.r, tolerance) && near(got.g, want.g, tolerance)
                && near(got.b, want.b, tolerance) && got.a == want.a;
            // Only the first five mismatches are reported, but wrong keeps counting so the final
            // check still fails. With tolerance 2, an r of 250 against 252 passes, while an alpha
            // of 254 against 255 fails.
            if (!same && ++wrong <= 5)
                ADD_FAILURE() << "at (" << x << ", " << y << ") got " << got << ", want " << want;
        }
    }
    EXPECT_EQ(wrong, 0) << "pixels differ";
}

Pixels opaque(Pixels pixels)
{
    for (Rgba& c : pixels.colours)
        c.a = 255;
    return pixels;
}

void expect_no_picture(const std::vector<BadCase>& cases)
{
    for (const BadCase& c : cases)
        EXPECT_FALSE(decode_picture(c.bytes, c.box_width, c.box_height).has_value()) << c.name;
}

Bytes changed(Bytes bytes, const std::function<void(Bytes&)>& change)
{
    change(bytes);
    return bytes;
}

Bytes cut(Bytes bytes, size_t size)
{
    bytes.resize(size);
    return bytes;
}


}
