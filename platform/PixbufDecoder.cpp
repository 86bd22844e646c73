#include "platform/PixbufDecoder.h"

#include "platform/BmpHeader.h"
#include "platform/ExifOrientation.h"
#include "platform/GifStructure.h"
#include "platform/IconFile.h"
#include "platform/ImageReducer.h"
#include "platform/PhotoHeaders.h"
#include "platform/PictureLimits.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <utility>

namespace platform {

namespace {

struct GObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};

template<typename T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

// A loader of one named type that is given a whole file at once.
class Loader {
public:
    explicit Loader(const char* type)
    {
        GError* error = nullptr;
        m_loader.reset(gdk_pixbuf_loader_new_with_type(type, &error));
        g_clear_error(&error);
    }

    ~Loader()
    {
        // Already closed by load(); the loader complains when dropped open.
        if (m_loader)
            gdk_pixbuf_loader_close(m_loader.get(), nullptr);
    }

    Loader(const Loader&) = delete;
    Loader& operator=(const Loader&) = delete;

    // True when the loader took the whole file without an error.
    bool load(std::span<const uint8_t> bytes)
    {
        if (!m_loader || bytes.empty())
            return false;
        GError* error = nullptr;
        bool written = gdk_pixbuf_loader_write(m_loader.get(), bytes.data(), bytes.size(), &error);
        g_clear_error(&error);
        // A failed write has closed the loader already, and closing again does nothing.
        bool closed = gdk_pixbuf_loader_close(m_loader.get(), &error);
        g_clear_error(&error);
        return written && closed;
    }

    GdkPixbuf* pixbuf() const { return gdk_pixbuf_loader_get_pixbuf(m_loader.get()); }
    GdkPixbufLoader* get() const { return m_loader.get(); }
    GdkPixbufAnimation* animation() const { return gdk_pixbuf_loader_get_animation(m_loader.get()); }

private:
    GObjectPtr<GdkPixbufLoader> m_loader;
};

// The loader's pixels reduced for the box; nullopt beyond max_pixels.
std::optional<Image> to_image(const GdkPixbuf* pixbuf, int box_width, int box_height,
                              int64_t max_pixels = max_picture_pixels)
{
    if (!pixbuf || gdk_pixbuf_get_colorspace(pixbuf) != GDK_COLORSPACE_RGB
        || gdk_pixbuf_get_bits_per_sample(pixbuf) != 8)
        return std::nullopt;
    const int width = gdk_pixbuf_get_width(pixbuf);
    const int height = gdk_pixbuf_get_height(pixbuf);
    const int channels = gdk_pixbuf_get_n_channels(pixbuf);
    const size_t stride = static_cast<size_t>(gdk_pixbuf_get_rowstride(pixbuf));
    if (!fits_budget(width, height, max_pixels) || (channels != 3 && channels != 4))
        return std::nullopt;

    ImageReducer reducer(width, height, box_width, box_height);
    std::vector<uint8_t> row(static_cast<size_t>(width) * 4);
    const guint8* pixels = gdk_pixbuf_read_pixels(pixbuf);
    for (int y = 0; y < height; ++y) {
        if (reducer.takes_next_row()) {
            const guint8* in = pixels + y * stride;
            uint8_t* out = row.data();
            for (int x = 0; x < width; ++x, in += channels, out += 4) {
                out[0] = in[0];
                out[1] = in[1];
                out[2] = in[2];
                out[3] = channels == 4 ? in[3] : 255;
            }
        }
        reducer.add_row(row.data());
    }
    return reducer.finish();
}

std::optional<Image> decode_still(const char* type, std::span<const uint8_t> bytes, int box_width, int box_height)
{
    Loader loader(type);
    if (!loader.load(bytes))
        return std::nullopt;
    return to_image(loader.pixbuf(), box_width, box_height);
}

// The HEIF loader reports bad input with g_warning as well as in its GError. While it
// runs, warnings of the default log domain, its own, are dropped: bad input prints nothing.
class QuietLoaderWarnings {
public:
    QuietLoaderWarnings()
        : m_handler(g_log_set_handler(
              nullptr, G_LOG_LEVEL_WARNING, [](const gchar*, GLogLevelFlags, const gchar*, gpointer) {}, nullptr))
    {
    }
    ~QuietLoaderWarnings() { g_log_remove_handler(nullptr, m_handler); }

    QuietLoaderWarnings(const QuietLoaderWarnings&) = delete;
    QuietLoaderWarnings& operator=(const QuietLoaderWarnings&) = delete;

private:
    guint m_handler;
};

// What the loader is asked for once it knows the picture's size: nothing at all when the
// size is over the photo budget (loaders stop at a size of 0 × 0), else the smallest size
// that covers a square of `cover` pixels, when that is smaller. Only a loader that decodes
// at the size asked gains from it: the others would decode in full and scale after.
struct SizeRequest {
    int64_t cover = 0;
    bool over_budget = false;
};

void on_size_prepared(GdkPixbufLoader* loader, int width, int height, gpointer data)
{
    auto* request = static_cast<SizeRequest*>(data);
    if (!fits_budget(width, height, max_photo_source_pixels)) {
        request->over_budget = true;
        gdk_pixbuf_loader_set_size(loader, 0, 0);
        return;
    }
    if (request->cover <= 0 || (width <= request->cover && height <= request->cover))
        return;
    const double cover = static_cast<double>(request->cover);
    const double scale = std::max(cover / width, cover / height);
    if (scale >= 1)
        return;
    const int reduced_width = std::max(1, static_cast<int>(std::ceil(width * scale)));
    const int reduced_height = std::max(1, static_cast<int>(std::ceil(height * scale)));
    gdk_pixbuf_loader_set_size(loader, reduced_width, reduced_height);
}

const char* loader_type(PhotoKind kind)
{
    switch (kind) {
    case PhotoKind::Png: return "png";
    case PhotoKind::Webp: return "webp";
    case PhotoKind::Heif: return "heif/avif";
    case PhotoKind::Tiff: return "tiff";
    }
    return "";
}

std::optional<PictureSize> header_size(PhotoKind kind, std::span<const uint8_t> bytes)
{
    switch (kind) {
    case PhotoKind::Png: return png_size(bytes);
    case PhotoKind::Webp: return webp_size(bytes);
    case PhotoKind::Heif: return heif_size(bytes);
    case PhotoKind::Tiff: return tiff_size(bytes);
    }
    return std::nullopt;
}

// How the decoded pixels stand: the TIFF loader reports what libtiff left to do as the
// pixbuf's "orientation" option; a WebP carries its tag in an EXIF chunk.
Orientation orientation_of(PhotoKind kind, std::span<const uint8_t> bytes, const GdkPixbuf* pixbuf)
{
    if (kind == PhotoKind::Tiff) {
        const char* tag = gdk_pixbuf_get_option(const_cast<GdkPixbuf*>(pixbuf), "orientation");
        return tag ? orientation_from_tag(std::strtol(tag, nullptr, 10)) : Orientation::Upright;
    }
    if (kind == PhotoKind::Webp)
        return read_exif_orientation(webp_exif(bytes));
    return Orientation::Upright;
}

}

std::optional<Image> decode_photo(PhotoKind kind, std::span<const uint8_t> bytes, int box_width, int box_height)
{
    const auto size = header_size(kind, bytes);
    if (!size || !fits_budget(size->width, size->height, max_photo_source_pixels))
        return std::nullopt;

    Loader loader(loader_type(kind));
    if (!loader.get())
        return std::nullopt;
    // A square, so that what the loader gives covers the kept size turned either way.
    const bool at_scale = kind == PhotoKind::Webp && box_width > 0 && box_height > 0;
    SizeRequest request { at_scale ? int64_t { kept_per_box_length } * std::max(box_width, box_height) : 0 };
    g_signal_connect(loader.get(), "size-prepared", G_CALLBACK(on_size_prepared), &request);
    std::optional<QuietLoaderWarnings> quiet;
    if (kind == PhotoKind::Heif)
        quiet.emplace();
    if (!loader.load(bytes) || request.over_budget)
        return std::nullopt;
    quiet.reset();
    // Reduced for the box as stored, turned (the box turned with it) once small.
    const Orientation orientation = orientation_of(kind, bytes, loader.pixbuf());
    if (swaps_sides(orientation))
        std::swap(box_width, box_height);
    auto image = to_image(loader.pixbuf(), box_width, box_height, max_photo_source_pixels);
    if (!image)
        return std::nullopt;
    if (orientation != Orientation::Upright)
        return apply_orientation(*image, orientation);
    return image;
}

std::optional<Image> decode_bmp(std::span<const uint8_t> bytes, int box_width, int box_height)
{
    if (!is_decodable_bmp(bytes))
        return std::nullopt;
    return decode_still("bmp", bytes, box_width, box_height);
}

std::optional<Image> decode_icon(std::span<const uint8_t> bytes, int box_width, int box_height)
{
    // The icon loader reads cursors as well.
    auto icon = single_image_icon(bytes);
    if (!icon)
        return std::nullopt;
    return decode_still("ico", *icon, box_width, box_height);
}

std::optional<Picture> decode_gif(std::span<const uint8_t> bytes, int box_width, int box_height)
{
    auto structure = read_gif_structure(bytes);
    if (!structure)
        return std::nullopt;
    Loader loader("gif");
    if (!loader.load(bytes) || !loader.animation())
        return std::nullopt;
    GdkPixbufAnimation* animation = loader.animation();
    if (gdk_pixbuf_animation_get_width(animation) != structure->width
        || gdk_pixbuf_animation_get_height(animation) != structure->height)
        return std::nullopt;

    // Frames are visited by playing the animation on a clock of our own, from 0 and on
    // by each frame's delay; only the GTimeVal calls take explicit times.
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    GTimeVal clock { 0, 0 };
    GObjectPtr<GdkPixbufAnimationIter> frame(gdk_pixbuf_animation_get_iter(animation, &clock));
    Picture picture;
    int64_t elapsed_ms = 0;
    while (true) {
        auto image = to_image(gdk_pixbuf_animation_iter_get_pixbuf(frame.get()), box_width, box_height);
        if (!image)
            return std::nullopt;
        const int delay_ms = gdk_pixbuf_animation_iter_get_delay_time(frame.get());
        picture.frames.push_back({ std::move(*image), delay_ms });
        // The iterator tells the last frame; the count walked before bounds the loop
        // should it not.
        if (delay_ms <= 0 || gdk_pixbuf_animation_iter_on_currently_loading_frame(frame.get())
            || static_cast<int>(picture.frames.size()) >= structure->frame_count)
            break;
        elapsed_ms += delay_ms;
        clock.tv_sec = static_cast<glong>(elapsed_ms / 1000);
        clock.tv_usec = static_cast<glong>(elapsed_ms % 1000 * 1000);
        gdk_pixbuf_animation_iter_advance(frame.get(), &clock);
    }
    G_GNUC_END_IGNORE_DEPRECATIONS

    if (picture.frames.size() == 1)
        picture.frames.front().delay_ms = 0;
    return picture;
}

}
