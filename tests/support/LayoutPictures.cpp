/*
 * Loads the program's layout pictures from a folder fixed at build time, keeping each one in
 * memory, and compares them with a screen image. scaled goes through a GdkPixbuf for bilinear
 * scaling, differing_pixels counts exact mismatches over a corner-aligned region, and
 * mean_difference averages the absolute channel difference over an area of the picture's own size.
 */
#include "tests/support/LayoutPictures.h"

#include "tests/support/Pixbufs.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <stdexcept>

namespace testing_support {

namespace {

std::filesystem::path pictures_folder()
{
    // Named by the build: __FILE__ may be relative (a compiler cache rewrites it).
    return LAYOUT_PICTURES_DIR;
}

}

const ScreenImage& layout_picture(const std::string& file)
{
    // std::map nodes do not move, so the references handed out stay valid for the rest of the run;
    // a file that fails to read is not stored and is tried again next time.
    static std::map<std::string, ScreenImage> loaded;
    if (auto it = loaded.find(file); it != loaded.end())
        return it->second;
    return loaded.emplace(file, read_picture(pictures_folder() / file)).first->second;
}

ScreenImage scaled(const ScreenImage& picture, int width, int height)
{
    // The picture is copied into a pixbuf pixel by pixel, scaled by GDK, and read back.
    const auto source = make_pixbuf(picture.width(), picture.height(),
                                    [&picture](int x, int y) { return picture.at(x, y); });
    const Pixbuf result(gdk_pixbuf_scale_simple(source.get(), width, height, GDK_INTERP_BILINEAR));
    if (!result)
        throw std::runtime_error("cannot scale a picture");
    return pixels_of(result.get());
}

int differing_pixels(const ScreenImage& image, Area area, const ScreenImage& picture, Area skip)
{
    int differing = 0;
    // The comparison stops at the picture's edges, so a picture smaller than the area compares
    // only its own size.
    for (int y = 0; y < area.height && y < picture.height(); ++y) {
        for (int x = 0; x < area.width && x < picture.width(); ++x) {
            // `skip` is tested in screen coordinates, not the picture's.
            if (skip.contains(area.x + x, area.y + y))
                continue;
            if (image.at(area.x + x, area.y + y) != picture.at(x, y))
                ++differing;
        }
    }
    return differing;
}

double mean_difference(const ScreenImage& image, Area area, const ScreenImage& picture)
{
    if (picture.width() != area.width || picture.height() != area.height)
        throw std::invalid_argument("mean_difference: the picture does not have the area's size");
    double sum = 0;
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            Rgb a = image.at(area.x + x, area.y + y);
            Rgb b = picture.at(x, y);
            sum += std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue);
        }
    }
    // Divides by three channels per pixel: in a 2 × 1 area where one pixel's red differs by 30,
    // the result is 30 / 6 = 5.
    return sum / (3.0 * area.width * area.height);
}

}
