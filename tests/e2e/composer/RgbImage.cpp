/*
 * Keeps pixels as a row-major vector of Rgb and converts to and from testing_support::ScreenImage,
 * which the support library's file reading, PNG saving and comparing work on.
 */
#include "tests/e2e/composer/RgbImage.h"

#include "tests/support/PictureDifference.h"
#include "tests/support/Pixbufs.h"

#include <sstream>
#include <stdexcept>
#include <string>

namespace composer_e2e {

RgbImage::RgbImage(int width, int height, Rgb fill)
    : m_width(width)
    , m_height(height)
    , m_pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill)
{
}

std::size_t RgbImage::index(int x, int y) const
{
    // Every at() call goes through here, so a coordinate outside the image throws, naming the
    // point and the size, instead of reaching past the vector; in a 140 x 226 image, (140, 0)
    // throws.
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        throw std::out_of_range("pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") outside "
                                + std::to_string(m_width) + " x " + std::to_string(m_height));
    // For example, (3, 2) in a 140-wide image is 2 × 140 + 3 = 283.
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x);
}

RgbImage RgbImage::read(const std::filesystem::path& path)
{
    return from_screen(testing_support::read_picture(path));
}

RgbImage RgbImage::from_screen(const testing_support::ScreenImage& screen)
{
    RgbImage image;
    image.m_width = screen.width();
    image.m_height = screen.height();
    image.m_pixels = screen.pixels();
    return image;
}

testing_support::ScreenImage RgbImage::to_screen() const
{
    return testing_support::ScreenImage(m_width, m_height, m_pixels);
}

void RgbImage::save_png(const std::filesystem::path& path) const
{
    to_screen().save_png(path);
}

std::string pixel_difference(const RgbImage& actual, const RgbImage& expected)
{
    // Sizes are checked first, so compare only ever sees two images of the same size.
    if (actual.width() != expected.width() || actual.height() != expected.height())
        return std::to_string(actual.width()) + " x " + std::to_string(actual.height()) + " pixels instead of "
            + std::to_string(expected.width()) + " x " + std::to_string(expected.height());
    const auto difference = testing_support::compare(actual.to_screen(), expected.to_screen(), 0);
    // No differing pixel gives the empty string that callers take as a match.
    if (difference.differing == 0)
        return {};
    std::ostringstream report;
    report << difference;
    return report.str();
}

}
