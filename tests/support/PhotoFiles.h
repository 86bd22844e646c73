#pragma once

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <string>

// Photo files of the kinds phones and screenshot tools write, built from a pixbuf (RGB or
// RGBA) in the test: the orientation tags written byte by byte, so each test shows what
// its file says; the compressed data by the formats' own encoders.
namespace testing_support {

// An EXIF block ("Exif\0\0", a little-endian TIFF header and one directory) whose only
// entry is the orientation tag with `value`.
std::string exif_orientation_block(int value);

// A JPEG (quality 95) with, when `orientation` is not 0, an EXIF block carrying it.
std::string jpeg_bytes(GdkPixbuf* pixbuf, int orientation = 0);
// A WebP (lossy: the saver takes no "lossless" option); with an orientation, in the extended format with an EXIF chunk.
std::string webp_bytes(GdkPixbuf* pixbuf, int orientation = 0);
// An uncompressed TIFF, with alpha when the pixbuf has it; with an orientation tag when
// `orientation` is not 0.
std::string tiff_bytes(GdkPixbuf* pixbuf, int orientation = 0);
// A HEIC through libheif's HEVC encoder, at its highest quality.
std::string heic_bytes(GdkPixbuf* pixbuf);

}
