#include "tests/e2e/lookup/Pictures.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace lookup_e2e {

using testing_support::Rgb;
using testing_support::ScreenImage;

namespace {

struct PixbufUnref {
    void operator()(GdkPixbuf* pixbuf) const { g_object_unref(pixbuf); }
};
using Pixbuf = std::unique_ptr<GdkPixbuf, PixbufUnref>;

guint8 ramp(int position, int length)
{
    return static_cast<guint8>(length > 1 ? position * 127 / (length - 1) : 0);
}

}

std::string ramp_picture_jpeg(int width, int height, int variant)
{
    Pixbuf pixbuf(gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, width, height));
    if (!pixbuf)
        throw std::runtime_error("ramp_picture_jpeg: out of memory");
    guchar* rows = gdk_pixbuf_get_pixels(pixbuf.get());
    const int stride = gdk_pixbuf_get_rowstride(pixbuf.get());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool light = (x / 7 + y / 7) % 2 == 1;
            const guint8 across = ramp(x, width);
            const guint8 down = ramp(y, height);
            guchar* p = rows + y * stride + x * 3;
            p[0] = static_cast<guchar>((variant ? down : across) + (light ? 128 : 0));
            p[1] = static_cast<guchar>((variant ? across : down) + (light ? 128 : 0));
            p[2] = light ? 200 : 40;
        }
    }
    gchar* buffer = nullptr;
    gsize size = 0;
    GError* error = nullptr;
    if (!gdk_pixbuf_save_to_buffer(pixbuf.get(), &buffer, &size, "jpeg", &error, "quality", "100", nullptr)) {
        std::string why = error ? error->message : "unknown error";
        g_clear_error(&error);
        throw std::runtime_error("ramp_picture_jpeg: " + why);
    }
    std::string bytes(buffer, size);
    g_free(buffer);
    return bytes;
}

ScreenImage decode_jpeg(const std::string& bytes)
{
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type("jpeg", nullptr);
    if (!loader)
        throw std::runtime_error("decode_jpeg: no JPEG loader");
    GError* error = nullptr;
    const bool ok = gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar*>(bytes.data()), bytes.size(), &error)
        && gdk_pixbuf_loader_close(loader, &error);
    Pixbuf pixbuf(ok ? GDK_PIXBUF(g_object_ref(gdk_pixbuf_loader_get_pixbuf(loader))) : nullptr);
    g_object_unref(loader);
    if (!pixbuf) {
        std::string why = error ? error->message : "unknown error";
        g_clear_error(&error);
        throw std::runtime_error("decode_jpeg: " + why);
    }
    const int width = gdk_pixbuf_get_width(pixbuf.get());
    const int height = gdk_pixbuf_get_height(pixbuf.get());
    const int channels = gdk_pixbuf_get_n_channels(pixbuf.get());
    const int stride = gdk_pixbuf_get_rowstride(pixbuf.get());
    const guchar* rows = gdk_pixbuf_read_pixels(pixbuf.get());
    std::vector<Rgb> pixels;
    pixels.reserve(std::size_t(width) * std::size_t(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const guchar* p = rows + y * stride + x * channels;
            pixels.push_back({ p[0], p[1], p[2] });
        }
    }
    return ScreenImage(width, height, std::move(pixels));
}

PictureDifference compare(const ScreenImage& shown, const ScreenImage& expected, int tolerance)
{
    if (shown.width() != expected.width() || shown.height() != expected.height())
        throw std::invalid_argument("compare: the pictures differ in size");
    PictureDifference difference;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const Rgb a = shown.at(x, y);
            const Rgb b = expected.at(x, y);
            const int off = std::max({ std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue) });
            difference.largest = std::max(difference.largest, off);
            if (off <= tolerance)
                continue;
            if (difference.differing++ == 0) {
                difference.x = x;
                difference.y = y;
                difference.shown = a;
                difference.expected = b;
            }
        }
    }
    return difference;
}

std::ostream& operator<<(std::ostream& out, const PictureDifference& difference)
{
    out << difference.differing << " pixels differ (largest channel difference " << difference.largest << ")";
    if (difference.differing)
        out << ", the first at (" << difference.x << ", " << difference.y << "): shown " << difference.shown
            << ", expected " << difference.expected;
    return out;
}

}
