/*
 * Decodes BMP, icon and GIF files with gdk-pixbuf loaders chosen by type name, after each file
 * passes its format's own structural check. A Loader wraps one GdkPixbufLoader, feeds it the whole
 * buffer in one write and closes it. The resulting pixbuf, or each frame of the loader's
 * animation, goes through to_image, which converts the rows the ImageReducer takes to RGBA and
 * passes every row to it. A GIF's frames are visited by stepping the animation on a private clock
 * until the iterator or the header's frame count says to stop.
 */
#include "platform/PixbufDecoder.h"

#include "platform/BmpHeader.h"
#include "platform/GifStructure.h"
#include "platform/IconFile.h"
#include "platform/ImageReducer.h"
#include "platform/PictureLimits.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <memory>

namespace platform {

namespace {

// Deleter dropping one GObject reference, so a GObjectPtr owns exactly the reference it was given.
struct GObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};

template<typename T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

// A loader of one named type that is given a whole file at once.
class Loader {
public:
    // An unknown type leaves m_loader null and drops the error; load() then returns false.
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
        // Success needs both the write and the close; either failing makes the file undecodable.
        return written && closed;
    }

    // Both belong to the loader, not the caller, so they must be used while the Loader lives.
    GdkPixbuf* pixbuf() const { return gdk_pixbuf_loader_get_pixbuf(m_loader.get()); }
    GdkPixbufAnimation* animation() const { return gdk_pixbuf_loader_get_animation(m_loader.get()); }

private:
    GObjectPtr<GdkPixbufLoader> m_loader;
};

std::optional<Image> to_image(const GdkPixbuf* pixbuf, int box_width, int box_height)
{
    // Only 8-bit RGB is read, since the loop below copies one byte per channel.
    if (!pixbuf || gdk_pixbuf_get_colorspace(pixbuf) != GDK_COLORSPACE_RGB
        || gdk_pixbuf_get_bits_per_sample(pixbuf) != 8)
        return std::nullopt;
    const int width = gdk_pixbuf_get_width(pixbuf);
    const int height = gdk_pixbuf_get_height(pixbuf);
    const int channels = gdk_pixbuf_get_n_channels(pixbuf);
    const size_t stride = static_cast<size_t>(gdk_pixbuf_get_rowstride(pixbuf));
    // The budget also bounds the row buffer and the offsets y * stride computed below.
    if (!fits_picture_budget(width, height) || (channels != 3 && channels != 4))
        return std::nullopt;

    ImageReducer reducer(width, height, box_width, box_height);
    // One RGBA row buffer is reused for every row. Rows the reducer does not take are not
    // converted, yet add_row is still called once for each row.
    std::vector<uint8_t> row(static_cast<size_t>(width) * 4);
    const guint8* pixels = gdk_pixbuf_read_pixels(pixbuf);
    for (int y = 0; y < height; ++y) {
        if (reducer.takes_next_row()) {
            // Rows lie stride bytes apart, which can exceed width × channels: a 3-pixel RGB row
            // holds 9 bytes of pixels but may have a stride of 12.
            const guint8* in = pixels + y * stride;
            uint8_t* out = row.data();
            for (int x = 0; x < width; ++x, in += channels, out += 4) {
                out[0] = in[0];
                out[1] = in[1];
                out[2] = in[2];
                // Three-channel input gets opaque alpha.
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
    // to_image runs before the loader goes out of scope, because the pixbuf belongs to the loader.
    return to_image(loader.pixbuf(), box_width, box_height);
}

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
    // The loader gets the single image that single_image_icon yields, not the original file.
    return decode_still("ico", *icon, box_width, box_height);
}

std::optional<Picture> decode_gif(std::span<const uint8_t> bytes, int box_width, int box_height)
{
    // The header's screen size and frame count are what the loader's result is checked against
    // below.
    auto structure = read_gif_structure(bytes);
    if (!structure)
        return std::nullopt;
    Loader loader("gif");
    if (!loader.load(bytes) || !loader.animation())
        return std::nullopt;
    GdkPixbufAnimation* animation = loader.animation();
    // A loader whose screen size disagrees with the file's header is rejected.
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
        // A non-positive delay (gdk-pixbuf gives -1 for a frame shown forever) ends the walk, as
        // the clock could not advance.
        const int delay_ms = gdk_pixbuf_animation_iter_get_delay_time(frame.get());
        picture.frames.push_back({ std::move(*image), delay_ms });
        // The iterator tells the last frame; the count walked before bounds the loop
        // should it not.
        if (delay_ms <= 0 || gdk_pixbuf_animation_iter_on_currently_loading_frame(frame.get())
            || static_cast<int>(picture.frames.size()) >= structure->frame_count)
            break;
        // The clock is cumulative: with delays of 100 and 50 ms, the third frame is asked for at 0
        // s and 150000 µs.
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
