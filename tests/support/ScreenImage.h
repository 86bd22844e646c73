#pragma once

#include "tests/support/XDisplay.h"

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <vector>

namespace testing_support {

struct Rgb {
    std::uint8_t red { 0 };
    std::uint8_t green { 0 };
    std::uint8_t blue { 0 };

    bool operator==(const Rgb&) const = default;
};

std::ostream& operator<<(std::ostream& out, Rgb colour);

// Pixels read back from the screen, row by row, top to bottom.
class ScreenImage {
public:
    ScreenImage(int width, int height, std::vector<Rgb> pixels);

    int width() const { return m_width; }
    int height() const { return m_height; }
    // Throws std::out_of_range outside the image.
    Rgb at(int x, int y) const;
    // Row by row, top to bottom.
    const std::vector<Rgb>& pixels() const { return m_pixels; }
    // For looking at a failure: writes the image as a PNG file, throws on failure.
    void save_png(const std::filesystem::path& path) const;

private:
    int m_width { 0 };
    int m_height { 0 };
    std::vector<Rgb> m_pixels;
};

// What the screen shows in a rectangle of root coordinates, read with XGetImage on the root
// window; the screen must be 24- or 32-bit TrueColor.
ScreenImage grab(const XDisplay& display, int x, int y, int width, int height);
ScreenImage grab(const XDisplay& display, const WindowGeometry& area);

}
