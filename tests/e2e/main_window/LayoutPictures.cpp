#include "tests/e2e/main_window/LayoutPictures.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>

namespace main_window {

using testing_support::Rgb;
using testing_support::ScreenImage;

namespace {

std::filesystem::path pictures_folder()
{
    // This file lies in tests/e2e/main_window/ of the source tree.
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path() / "ui" / "layout"
        / "pictures";
}

Picture from_pixbuf(GdkPixbuf* pixbuf)
{
    Picture picture;
    picture.width = gdk_pixbuf_get_width(pixbuf);
    picture.height = gdk_pixbuf_get_height(pixbuf);
    const int channels = gdk_pixbuf_get_n_channels(pixbuf);
    const int stride = gdk_pixbuf_get_rowstride(pixbuf);
    const guchar* rows = gdk_pixbuf_read_pixels(pixbuf);
    picture.pixels.reserve(static_cast<size_t>(picture.width) * picture.height);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const guchar* p = rows + y * stride + x * channels;
            picture.pixels.push_back({ p[0], p[1], p[2] });
        }
    }
    return picture;
}

GdkPixbuf* to_pixbuf(const Picture& picture)
{
    GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, picture.width, picture.height);
    if (!pixbuf)
        throw std::runtime_error("out of memory for a picture");
    guchar* rows = gdk_pixbuf_get_pixels(pixbuf);
    const int stride = gdk_pixbuf_get_rowstride(pixbuf);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            Rgb c = picture.at(x, y);
            guchar* p = rows + y * stride + x * 3;
            p[0] = c.red;
            p[1] = c.green;
            p[2] = c.blue;
        }
    }
    return pixbuf;
}

}

const Picture& layout_picture(const std::string& file)
{
    static std::map<std::string, Picture> loaded;
    if (auto it = loaded.find(file); it != loaded.end())
        return it->second;
    const std::string path = (pictures_folder() / file).string();
    GError* error = nullptr;
    GdkPixbuf* pixbuf = gdk_pixbuf_new_from_file(path.c_str(), &error);
    if (!pixbuf) {
        std::string reason = error ? error->message : "unknown error";
        g_clear_error(&error);
        throw std::runtime_error("cannot load " + path + ": " + reason);
    }
    Picture picture = from_pixbuf(pixbuf);
    g_object_unref(pixbuf);
    return loaded.emplace(file, std::move(picture)).first->second;
}

Picture scaled(const Picture& picture, int width, int height)
{
    GdkPixbuf* source = to_pixbuf(picture);
    GdkPixbuf* result = gdk_pixbuf_scale_simple(source, width, height, GDK_INTERP_BILINEAR);
    g_object_unref(source);
    if (!result)
        throw std::runtime_error("cannot scale a picture");
    Picture out = from_pixbuf(result);
    g_object_unref(result);
    return out;
}

int differing_pixels(const ScreenImage& image, Area area, const Picture& picture, Area skip)
{
    int differing = 0;
    for (int y = 0; y < area.height && y < picture.height; ++y) {
        for (int x = 0; x < area.width && x < picture.width; ++x) {
            if (skip.contains(area.x + x, area.y + y))
                continue;
            if (image.at(area.x + x, area.y + y) != picture.at(x, y))
                ++differing;
        }
    }
    return differing;
}

double mean_difference(const ScreenImage& image, Area area, const Picture& picture)
{
    if (picture.width != area.width || picture.height != area.height)
        throw std::invalid_argument("mean_difference: the picture does not have the area's size");
    double sum = 0;
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            Rgb a = image.at(area.x + x, area.y + y);
            Rgb b = picture.at(x, y);
            sum += std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue);
        }
    }
    return sum / (3.0 * area.width * area.height);
}

}
