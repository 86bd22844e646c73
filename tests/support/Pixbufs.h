#pragma once

#include "tests/support/ScreenImage.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

// Pictures through gdk-pixbuf, which reads and writes the files of the tests' own: a
// decoder of its own, so that the program's decoders are checked rather than trusted.
namespace testing_support {

struct PixbufUnref {
    void operator()(GdkPixbuf* pixbuf) const { g_object_unref(pixbuf); }
};
using Pixbuf = std::unique_ptr<GdkPixbuf, PixbufUnref>;

// A pixbuf of width × height RGB pixels, each as `pixel` gives it; throws when out of memory.
Pixbuf make_pixbuf(int width, int height, const std::function<Rgb(int x, int y)>& pixel);

// The pixbuf as a file of `type` ("png", "jpeg"), at the JPEG quality given ("95"), written to
// `path` or returned as bytes; throws with the reason when it cannot.
void save_pixbuf(GdkPixbuf* pixbuf, const std::filesystem::path& path, const char* type,
                 const char* quality = nullptr);
std::string encode_pixbuf(GdkPixbuf* pixbuf, const char* type, const char* quality = nullptr);

// The colours of a pixbuf's pixels, its alpha left out.
ScreenImage pixels_of(const GdkPixbuf* pixbuf);

// A picture file, or the bytes of one, in any format gdk-pixbuf reads; throws with the reason
// when it cannot.
ScreenImage read_picture(const std::filesystem::path& path);
ScreenImage decode_picture(const std::string& bytes);

}
