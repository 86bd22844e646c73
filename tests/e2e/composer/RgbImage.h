#pragma once

#include "tests/support/ScreenImage.h"

#include <filesystem>
#include <string>
#include <vector>

namespace composer_e2e {

using testing_support::Rgb;

// Pixels held by the test: a photo it made, a picture file it read, a screen it grabbed.
class RgbImage {
public:
    RgbImage() = default;
    RgbImage(int width, int height, Rgb fill = {});

    // Any file gdk-pixbuf reads; throws when it cannot.
    static RgbImage read(const std::filesystem::path& path);
    static RgbImage from_screen(const testing_support::ScreenImage& screen);
    testing_support::ScreenImage to_screen() const;

    int width() const { return m_width; }
    int height() const { return m_height; }
    Rgb at(int x, int y) const { return m_pixels[index(x, y)]; }
    Rgb& at(int x, int y) { return m_pixels[index(x, y)]; }

    bool operator==(const RgbImage&) const = default;

    // For looking at a failure.
    void save_png(const std::filesystem::path& path) const;

private:
    std::size_t index(int x, int y) const;

    int m_width { 0 };
    int m_height { 0 };
    std::vector<Rgb> m_pixels;
};

// Empty when the two are the same size with the same pixels; else how many pixels differ,
// by how much at most, and where the first one is.
std::string pixel_difference(const RgbImage& actual, const RgbImage& expected);

}
