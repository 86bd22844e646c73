/*
 * Wraps gdk-pixbuf for the tests. It covers building an RGB pixbuf from a per-pixel function,
 * saving or encoding one with an optional quality, and reading or decoding picture files back into
 * ScreenImage pixels. GError messages are turned into exception text by reason, which also frees
 * them, and pixels_of is the shared last step of every read.
 */
#include "tests/support/Pixbufs.h"

#include <stdexcept>
#include <vector>

namespace testing_support {

namespace {

// The message of a GError, which it frees.
std::string reason(GError*& error)
{
    // A null error still yields text; g_clear_error frees the GError and sets the caller's pointer
    // to null.
    std::string message = error ? error->message : "unknown error";
    g_clear_error(&error);
    return message;
}

// The options of a save: the quality, where one is given.
struct SaveOptions {
    // keys and values are null-terminated option lists: with no quality both stay empty, and with
    // one the second slot stays null as the terminator.
    explicit SaveOptions(const char* quality)
    {
        if (quality) {
            keys[0] = const_cast<char*>("quality");
            values[0] = const_cast<char*>(quality);
        }
    }

    char* keys[2] {};
    char* values[2] {};
};

}

Pixbuf make_pixbuf(int width, int height, const std::function<Rgb(int x, int y)>& pixel)
{
    // No alpha, 8 bits per sample, so each pixel is three bytes and `p += 3` steps through a row.
    Pixbuf pixbuf(gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, width, height));
    if (!pixbuf)
        throw std::runtime_error("make_pixbuf: out of memory for " + std::to_string(width) + " x "
                                 + std::to_string(height) + " pixels");
    guchar* rows = gdk_pixbuf_get_pixels(pixbuf.get());
    const int stride = gdk_pixbuf_get_rowstride(pixbuf.get());
    for (int y = 0; y < height; ++y) {
        // Each row starts at its own stride offset, since rows may be padded. The multiplication
        // is done in ptrdiff_t so that large pictures don't overflow int.
        guchar* p = rows + static_cast<std::ptrdiff_t>(y) * stride;
        for (int x = 0; x < width; ++x, p += 3) {
            const Rgb c = pixel(x, y);
            p[0] = c.red;
            p[1] = c.green;
            p[2] = c.blue;
        }
    }
    return pixbuf;
}

void save_pixbuf(GdkPixbuf* pixbuf, const std::filesystem::path& path, const char* type, const char* quality)
{
    SaveOptions options(quality);
    GError* error = nullptr;
    if (!gdk_pixbuf_savev(pixbuf, path.c_str(), type, options.keys, options.values, &error))
        throw std::runtime_error("cannot write " + path.string() + ": " + reason(error));
}

std::string encode_pixbuf(GdkPixbuf* pixbuf, const char* type, const char* quality)
{
    SaveOptions options(quality);
    gchar* buffer = nullptr;
    gsize size = 0;
    GError* error = nullptr;
    if (!gdk_pixbuf_save_to_bufferv(pixbuf, &buffer, &size, type, options.keys, options.values, &error))
        throw std::runtime_error(std::string("cannot encode a picture as ") + type + ": " + reason(error));
    // The encoder's buffer is copied into the string and then freed with g_free.
    std::string bytes(buffer, size);
    g_free(buffer);
    return bytes;
}

ScreenImage pixels_of(const GdkPixbuf* pixbuf)
{
    const int width = gdk_pixbuf_get_width(pixbuf);
    const int height = gdk_pixbuf_get_height(pixbuf);
    const int channels = gdk_pixbuf_get_n_channels(pixbuf);
    const int stride = gdk_pixbuf_get_rowstride(pixbuf);
    const guchar* rows = gdk_pixbuf_read_pixels(pixbuf);
    std::vector<Rgb> pixels;
    pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const guchar* p = rows + static_cast<std::ptrdiff_t>(y) * stride;
        // Stepping by the channel count skips the fourth byte of RGBA pixels, so only red, green
        // and blue are kept.
        for (int x = 0; x < width; ++x, p += channels)
            pixels.push_back({ p[0], p[1], p[2] });
    }
    return ScreenImage(width, height, std::move(pixels));
}

ScreenImage read_picture(const std::filesystem::path& path)
{
    GError* error = nullptr;
    Pixbuf pixbuf(gdk_pixbuf_new_from_file(path.c_str(), &error));
    if (!pixbuf)
        throw std::runtime_error("cannot read " + path.string() + ": " + reason(error));
    return pixels_of(pixbuf.get());
}

ScreenImage decode_picture(const std::string& bytes)
{
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new();
    GError* error = nullptr;
    bool ok = gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar*>(bytes.data()), bytes.size(), &error);
    // Closed once in any case; the first error is the one told.
    ok = gdk_pixbuf_loader_close(loader, ok ? &error : nullptr) && ok;
    GdkPixbuf* decoded = ok ? gdk_pixbuf_loader_get_pixbuf(loader) : nullptr;
    // The loader owns its pixbuf, so it takes an extra reference before the loader is
    // unreferenced.
    Pixbuf pixbuf(decoded ? GDK_PIXBUF(g_object_ref(decoded)) : nullptr);
    g_object_unref(loader);
    if (!pixbuf)
        throw std::runtime_error("cannot decode a picture of " + std::to_string(bytes.size()) + " bytes: " + reason(error));
    return pixels_of(pixbuf.get());
}

}
