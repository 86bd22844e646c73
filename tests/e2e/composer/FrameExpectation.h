#pragma once

#include "tests/e2e/composer/Badges.h"
#include "tests/e2e/composer/RgbImage.h"
#include "tests/e2e/composer/TestPhotos.h"

#include <optional>
#include <string>
#include <vector>

namespace composer_e2e {

inline constexpr int frame_width = 140;
inline constexpr int frame_height = 226;

// What each pixel of the composer frame should show: a colour give or take a tolerance per
// channel, or anything where it cannot be predicted.
class FrameExpectation {
public:
    // Anything at all, until badges are laid over it.
    FrameExpectation() = default;
    // A photo of exactly the frame's size, shown pixel for pixel.
    static FrameExpectation exactly(const RgbImage& photo);
    // A photo of any size stretched over the frame.
    static FrameExpectation stretched(const BlockPhoto& photo, int tolerance);
    // No picture: the frame's white background.
    static FrameExpectation white();

    // The shown badges over it: their pictures exactly, with their grey pixels, and the
    // parts of their rectangles that their pictures do not cover, showing what lies beneath.
    FrameExpectation with_badges(BadgeSet shown) const;

    // Empty when `frame` matches; otherwise where and how it does not.
    std::string mismatches(const RgbImage& frame) const;

    // Every pixel known exactly: the image itself.
    std::optional<RgbImage> exact_image() const;

private:
    struct Pixel {
        std::optional<Rgb> colour;
        int tolerance { 0 };
    };

    Pixel& at(int x, int y) { return m_pixels[static_cast<std::size_t>(y) * frame_width + x]; }
    const Pixel& at(int x, int y) const { return m_pixels[static_cast<std::size_t>(y) * frame_width + x]; }

    std::vector<Pixel> m_pixels = std::vector<Pixel>(frame_width * frame_height);
};

}
