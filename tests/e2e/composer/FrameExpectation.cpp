/*
 * Keeps one optional colour and a per-channel tolerance for each of the 140 × 226 frame pixels, in
 * row order. The static builders fill it from a photo, a stretched block photo or plain white;
 * with_badges copies it and paints badge pictures on top; mismatches then checks a captured frame
 * against it, and exact_image turns it back into an image when no pixel is uncertain.
 */
#include "tests/e2e/composer/FrameExpectation.h"

#include <cstdlib>
#include <sstream>

namespace composer_e2e {

FrameExpectation FrameExpectation::exactly(const RgbImage& photo)
{
    FrameExpectation expected;
    for (int y = 0; y < frame_height; ++y) {
        // Reads photo at every frame coordinate with tolerance 0, so photo must be at least 140 ×
        // 226.
        for (int x = 0; x < frame_width; ++x)
            expected.at(x, y) = { photo.at(x, y), 0 };
    }
    return expected;
}

FrameExpectation FrameExpectation::stretched(const BlockPhoto& photo, int tolerance)
{
    FrameExpectation expected;
    for (int y = 0; y < frame_height; ++y) {
        for (int x = 0; x < frame_width; ++x)
            expected.at(x, y) = { photo.stretched_at(x, y, frame_width, frame_height), tolerance };
    }
    return expected;
}

FrameExpectation FrameExpectation::white()
{
    FrameExpectation expected;
    for (Pixel& pixel : expected.m_pixels)
        pixel = { Rgb { 255, 255, 255 }, 0 };
    return expected;
}

FrameExpectation FrameExpectation::with_badges(BadgeSet shown) const
{
    FrameExpectation expected = *this;
    // Badges are painted in index order, so where two overlap the later one wins; pixels equal to
    // badge_key leave the pixel beneath, and parts past the right or bottom edge are dropped.
    for (int i = 0; i < badge_count; ++i) {
        if (!shown[i])
            continue;
        const BadgeToggle& badge = badge_toggles[i];
        const testing_support::ScreenImage& picture = badge_picture(badge);
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const int fx = badge.badge_x + x, fy = badge.badge_y + y;
                if (picture.at(x, y) != badge_key && fx < frame_width && fy < frame_height)
                    expected.at(fx, fy) = { picture.at(x, y), 0 };
            }
        }
    }
    return expected;
}

std::string FrameExpectation::mismatches(const RgbImage& frame) const
{
    if (frame.width() != frame_width || frame.height() != frame_height) {
        return "the frame is " + std::to_string(frame.width()) + " x " + std::to_string(frame.height())
            + ", not 140 x 226";
    }
    std::ostringstream report;
    int wrong = 0;
    for (int y = 0; y < frame_height; ++y) {
        for (int x = 0; x < frame_width; ++x) {
            const Pixel& pixel = at(x, y);
            if (!pixel.colour)
                continue;
            const Rgb want = *pixel.colour, got = frame.at(x, y);
            // Each channel is checked on its own: with want 100 and tolerance 8, got 108 passes
            // and 109 fails.
            const bool close = std::abs(want.red - got.red) <= pixel.tolerance
                && std::abs(want.green - got.green) <= pixel.tolerance
                && std::abs(want.blue - got.blue) <= pixel.tolerance;
            if (close)
                continue;
            // Every wrong pixel is counted, but only the first five in row order are listed.
            if (++wrong <= 5)
                report << "  (" << x << ", " << y << ") is " << got << ", expected " << want << " ± " << pixel.tolerance
                       << "\n";
        }
    }
    if (wrong == 0)
        return {};
    return std::to_string(wrong) + " pixels of the frame differ, among them:\n" + report.str();
}

std::optional<RgbImage> FrameExpectation::exact_image() const
{
    RgbImage image(frame_width, frame_height);
    for (int y = 0; y < frame_height; ++y) {
        for (int x = 0; x < frame_width; ++x) {
            const Pixel& pixel = at(x, y);
            // Any unknown or tolerant pixel means no exact image, so the default expectation gives
            // none while white() gives an all-white one.
            if (!pixel.colour || pixel.tolerance != 0)
                return std::nullopt;
            image.at(x, y) = *pixel.colour;
        }
    }
    return image;
}

}
