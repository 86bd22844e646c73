/*
 * Captures rectangles of the X screen as row-major Rgb pixels and lets tests read them back. grab
 * asks XGetImage for part of the root window and turns each raw pixel into 8-bit channels with
 * channel and the image's colour masks. It then hands the row-by-row list to the ScreenImage
 * constructor, which checks that the count fits the size. at is the bounds-checked reader, and
 * save_png rebuilds a pixbuf through at to write the file.
 */
#include "tests/support/ScreenImage.h"

#include "tests/support/Pixbufs.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <bit>
#include <stdexcept>
#include <string>

namespace testing_support {

namespace {

// Scales the bits under mask to 0..255: for mask 0xFF0000 and pixel 0x804020 the value is 0x80 =
// 128 and max is 255, giving 128; a 5-bit field holding 31 would give 255.
std::uint8_t channel(unsigned long pixel, unsigned long mask)
{
    // With a zero mask the shift count would be the full width of the type, so it yields 0
    // instead.
    if (!mask)
        return 0;
    unsigned long value = (pixel & mask) >> std::countr_zero(mask);
    unsigned long max = mask >> std::countr_zero(mask);
    return static_cast<std::uint8_t>(value * 255 / max);
}

}

std::ostream& operator<<(std::ostream& out, Rgb c)
{
    return out << "rgb(" << int(c.red) << ", " << int(c.green) << ", " << int(c.blue) << ")";
}

ScreenImage::ScreenImage(int width, int height, std::vector<Rgb> pixels)
    : m_width(width)
    , m_height(height)
    , m_pixels(std::move(pixels))
{
    // Signs are checked before the casts, and the product is taken in size_t so it cannot overflow
    // int; at relies on this match for its indexing.
    if (width < 0 || height < 0 || m_pixels.size() != std::size_t(width) * std::size_t(height))
        throw std::invalid_argument("ScreenImage: pixel count does not match its size");
}

Rgb ScreenImage::at(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        throw std::out_of_range("ScreenImage::at(" + std::to_string(x) + ", " + std::to_string(y) + ") outside "
                                + std::to_string(m_width) + " x " + std::to_string(m_height));
    // Row-major: in a 4-wide image, (1, 2) is element 2 × 4 + 1 = 9.
    return m_pixels[std::size_t(y) * std::size_t(m_width) + std::size_t(x)];
}

void ScreenImage::save_png(const std::filesystem::path& path) const
{
    if (m_width == 0 || m_height == 0)
        throw std::runtime_error("save_png: empty image");
    save_pixbuf(make_pixbuf(m_width, m_height, [this](int x, int y) { return at(x, y); }).get(), path, "png");
}

ScreenImage grab(const XDisplay& display, int x, int y, int width, int height)
{
    Display* dpy = display.get();
    Visual* visual = DefaultVisual(dpy, DefaultScreen(dpy));
    int depth = DefaultDepth(dpy, DefaultScreen(dpy));
    // Only TrueColor at depth 24 or 32 has red, green and blue masks that channel can read
    // directly.
    if (visual->c_class != TrueColor || (depth != 24 && depth != 32))
        throw std::runtime_error("grab: the screen is not 24/32-bit TrueColor (depth " + std::to_string(depth) + ")");
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("grab: empty rectangle");

    XImage* image = XGetImage(dpy, display.root(), x, y, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (!image)
        throw std::runtime_error("grab: XGetImage failed for " + std::to_string(width) + " x " + std::to_string(height)
                                 + " at " + std::to_string(x) + ", " + std::to_string(y) + " (off screen?)");
    std::vector<Rgb> pixels;
    pixels.reserve(std::size_t(width) * std::size_t(height));
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            unsigned long pixel = XGetPixel(image, column, row);
            pixels.push_back({ channel(pixel, image->red_mask), channel(pixel, image->green_mask),
                               channel(pixel, image->blue_mask) });
        }
    }
    XDestroyImage(image);
    return ScreenImage(width, height, std::move(pixels));
}

ScreenImage grab(const XDisplay& display, const WindowGeometry& area)
{
    return grab(display, area.x, area.y, area.width, area.height);
}

}
