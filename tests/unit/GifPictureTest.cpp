/*
 * Checks GIF decoding: frame order and delays, drawing of each frame over the previous screen with
 * transparency and disposal, the frame-count limit, and refusal of broken or oversized files.
 * Files come from gif_file in the fixtures. Expected screens are written as palette indices
 * through gif_pixels.
 */
#include "PictureChecks.h"
#include "PictureFixtures.h"

#include "platform/PictureDecoder.h"
#include "platform/PictureLimits.h"

#include <gtest/gtest.h>

using namespace testing_support;
using platform::decode_picture;

namespace {

// Four distinct colours, so any wrong index shows up in the comparison.
const std::array<Rgba, 4> gif_palette { { { 255, 0, 0 }, { 0, 160, 0 }, { 10, 20, 250 }, { 250, 250, 250 } } };
constexpr Rgba clear { 0, 0, 0, 0 };

// Indices are read row by row, y * width + x. An index of -1 stands for a transparent pixel.
Pixels gif_pixels(int width, int height, const std::vector<int>& indices)
{
    return make_pixels(width, height, [&](int x, int y) {
        int i = indices[static_cast<size_t>(y) * width + x];
        return i < 0 ? clear : gif_palette[i];
    });
}

// A full 3×2 first frame and a 1×1 second frame at (1, 1), used as the valid base that refused
// cases cut.
Bytes two_frame_gif()
{
    return gif_file(3, 2, gif_palette, {
        { 0, 0, 3, 2, { 0, 1, 0, 1, 0, 1 }, 5 },
        { 1, 1, 1, 1, { 2 }, 8 },
    });
}

}

TEST(PictureDecoderGif, PlaysFramesInOrderWithTheLoadersDelays)
{
    // Each frame lists left, top, width, height, indices and a delay in hundredths of a second.
    // The optional fields that follow are a transparent index (-1 for none) and a disposal mode.
    const Bytes gif = gif_file(3, 2, gif_palette, {
        { 0, 0, 3, 2, { 0, 1, 0, 1, 0, 1 }, 5 },
        { 1, 1, 1, 1, { 2 }, 0, -1, 2 }, // a delay of 0 plays as 100 ms; cleared after showing
        { 0, 0, 2, 1, { 3, 2 }, 1, 3 }, // faster than 20 ms plays as 20 ms; index 3 is transparent
    });
    auto picture = decode_picture(gif);
    ASSERT_TRUE(picture.has_value());
    ASSERT_EQ(picture->frames.size(), 3u);
    EXPECT_TRUE(picture->animated());

    // A delay of 5 hundredths plays as 50 ms.
    EXPECT_EQ(picture->frames[0].delay_ms, 50);
    EXPECT_EQ(picture->frames[1].delay_ms, 100);
    EXPECT_EQ(picture->frames[2].delay_ms, 20);

    // Each frame is drawn over what the frames before it left.
    expect_pixels(picture->frames[0].image, gif_pixels(3, 2, { 0, 1, 0, 1, 0, 1 }));
    // The 1×1 frame at (1, 1) lands on index 1 * 3 + 1 = 4, which turns from 0 to 2.
    expect_pixels(picture->frames[1].image, gif_pixels(3, 2, { 0, 1, 0, 1, 2, 1 }));
    // Frame 1 was cleared after showing, so position 4 becomes transparent. Then frame 2's index 3
    // is transparent and keeps the 0 below it, and its 2 replaces position 1.
    expect_pixels(picture->frames[2].image, gif_pixels(3, 2, { 0, 2, 0, 1, -1, 1 }));
}

TEST(PictureDecoderGif, OneFrameIsAStillPicture)
{
    // Where the frame does not reach, the screen is transparent.
    const Bytes gif = gif_file(3, 2, gif_palette, { { 1, 0, 2, 1, { 2, 3 }, 10 } });
    // The 2×1 frame at (1, 0) covers positions 1 and 2 only. Every other position is transparent.
    expect_pixels(still_image(gif), gif_pixels(3, 2, { -1, 2, 3, -1, -1, -1 }));
}

TEST(PictureDecoderGif, KeepsFramesUpToTheFrameLimit)
{
    // Every frame is the same 1×1 dot, so only the frame count differs between the two files.
    auto tiny_frames = [](int count) {
        std::vector<GifFrame> frames(count, GifFrame { 0, 0, 1, 1, { 1 }, 2 });
        return gif_file(1, 1, gif_palette, frames);
    };
    auto picture = decode_picture(tiny_frames(platform::max_animation_frames));
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->frames.size(), size_t(platform::max_animation_frames));
    EXPECT_EQ(pixel_at(picture->frames.back().image, 0, 0), gif_palette[1]);

    // One frame over the limit refuses the whole file rather than keeping the first frames.
    EXPECT_FALSE(decode_picture(tiny_frames(platform::max_animation_frames + 1)).has_value());
}

TEST(PictureDecoderGif, RefusesBrokenOrOversizedFiles)
{
    const Bytes good = two_frame_gif();
    auto screen = [](int width, int height, std::vector<GifFrame> frames) {
        return gif_file(width, height, gif_palette, frames);
    };
    // A 1×1 frame that fits any screen. "Past the right edge" puts a 2-wide frame at x 2 of a
    // 3-wide screen, reaching x 4, and "past the bottom edge" puts a 2-tall frame at y 1 of a
    // 2-tall screen.
    const GifFrame dot { 0, 0, 1, 1, { 1 }, 2 };
    // Five 4096 × 4096 frames total 83,886,080 pixels. The 13 kept bytes are the 6-byte signature
    // plus the 7-byte screen descriptor. Byte 10 is that descriptor's flags, so clearing it
    // removes the global colour table.
    expect_no_picture({
        { "no trailer", gif_file(3, 2, gif_palette, { { 0, 0, 3, 2, { 0, 1, 0, 1, 0, 1 }, 5 } }, false) },
        { "cut inside the second frame", cut(good, good.size() - 4) },
        { "header only", cut(good, 13) },
        { "no frames", screen(3, 2, {}) },
        { "zero-width screen", screen(0, 2, { dot }) },
        { "65535 × 65535 screen", screen(65535, 65535, { dot }) },
        { "frames beyond the animation budget", screen(4096, 4096, std::vector<GifFrame>(5, dot)) },
        { "frame past the right edge", screen(3, 2, { { 2, 0, 2, 1, { 1, 1 }, 2 } }) },
        { "frame past the bottom edge", screen(3, 2, { { 0, 1, 1, 2, { 1, 1 }, 2 } }) },
        // The loader would clear the frame's area after showing it, writing far out of bounds.
        { "frame far outside, then cleared", screen(3, 2, { dot, { 60000, 0, 1, 1, { 1 }, 2, -1, 2 }, dot }) },
        { "frame partly outside, then put back", screen(3, 2, { dot, { 2, 1, 2, 2, { 1, 1, 1, 1 }, 2, -1, 3 }, dot }) },
        { "zero-width frame", screen(3, 2, { dot, { 1, 1, 0, 1, {}, 2 } }) },
        { "no colour table at all", changed(good, [](Bytes& b) { b[10] = 0; }) },
    });
}
