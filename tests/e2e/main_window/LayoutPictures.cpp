/*
 * Reads the layout's picture files from ui/layout/pictures in the source tree and compares them
 * with screen images, either as a count of pixels that differ exactly or as a mean difference per
 * channel. Each file is decoded once and kept for the rest of the process, and scaled() builds a
 * new picture through GdkPixbuf's bilinear scaling.
 */
#include "tests/e2e/main_window/LayoutPictures.h"

#include "tests/support/Pixbufs.h"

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

Picture from_image(const ScreenImage& image)
{
    return { image.width(), image.height(), image.pixels() };
}

}

const Picture& layout_picture(const std::string& file)
{
    // Entries are never removed and std::map does not move its nodes on insertion, so a reference
    // returned earlier stays valid. A file that fails to decode throws before anything is cached,
    // so a later call tries to read it again.
    static std::map<std::string, Picture> loaded;
    if (auto it = loaded.find(file); it != loaded.end())
        return it->second;
    Picture picture = from_image(testing_support::read_picture(pictures_folder() / file));
    return loaded.emplace(file, std::move(picture)).first->second;
}

Picture scaled(const Picture& picture, int width, int height)
{
    const auto source = testing_support::make_pixbuf(picture.width, picture.height,
                                                     [&picture](int x, int y) { return picture.at(x, y); });
    const testing_support::Pixbuf result(
        gdk_pixbuf_scale_simple(source.get(), width, height, GDK_INTERP_BILINEAR));
    if (!result)
        throw std::runtime_error("cannot scale a picture");
    return from_image(testing_support::pixels_of(result.get()));
}

int differing_pixels(const ScreenImage& image, Area area, const Picture& picture, Area skip)
{
    int differing = 0;
    // Only the overlap of the area and the picture is compared, so a picture smaller than the area
    // leaves the rest of the area unchecked.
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
    // The sum of absolute channel differences is divided by three times the pixel count; one pixel
    // (255, 0, 0) against (0, 0, 0) gives 255 / 3 = 85.
    return sum / (3.0 * area.width * area.height);
}

}
