// The photos of phones and screenshot tools through the upload button: PNG, WebP, HEIC and
// TIFF fill the frame as JPEG and BMP do, transparency shows the frame's white, and a photo
// with an orientation tag shows upright.

#include "tests/e2e/composer/ComposerTest.h"
#include "tests/support/PhotoFiles.h"
#include "tests/support/Pixbufs.h"

#include <functional>

namespace composer_e2e {
namespace {

using PhotoKinds = ComposerTest;

testing_support::Pixbuf pixbuf_of(const BlockPhoto& photo)
{
    return testing_support::make_pixbuf(photo.width(), photo.height(), [&](int x, int y) { return photo.at(x, y); });
}

void write_bytes(const std::filesystem::path& path, const std::string& bytes)
{
    testing_support::write_file(path, bytes);
}

TEST_F(PhotoKinds, EachKindFillsTheFrame)
{
    const BlockPhoto photo = colour_blocks(320, 192, 4, 3);
    const auto pixbuf = pixbuf_of(photo);
    struct Case {
        const char* name;
        std::string bytes;
        int tolerance;
    };
    const Case cases[] = {
        { "screenshot.png", testing_support::encode_pixbuf(pixbuf.get(), "png"), 0 },
        { "photo.webp", testing_support::webp_bytes(pixbuf.get()), 6 },
        { "scan.tif", testing_support::tiff_bytes(pixbuf.get()), 0 },
        // Lossy (the WebP saver ignores "lossless"), and HEIC subsamples its colours: flat
        // blocks stay within a few levels.
        { "IMG_0001.HEIC", testing_support::heic_bytes(pixbuf.get()), 12 },
    };
    write_bytes(file("none.txt"), "no picture");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write_bytes(file(c.name), c.bytes);
        app.load_photo(file(c.name));
        EXPECT_EQ("", app.wait_frame(FrameExpectation::stretched(photo, c.tolerance).with_badges(all_badges())));
        // Back to a known picture before the next.
        app.load_photo(file("none.txt"));
        ASSERT_EQ("", app.wait_frame(FrameExpectation::white().with_badges(all_badges())));
    }
}

// The transparent left half of a PNG shows the frame's white; the opaque right half its colour.
TEST_F(PhotoKinds, TransparencyShowsTheFramesWhite)
{
    constexpr Rgb blue { 20, 40, 220 };
    testing_support::Pixbuf png(gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, 140, 226));
    for (int y = 0; y < 226; ++y) {
        guint8* row = gdk_pixbuf_get_pixels(png.get()) + y * gdk_pixbuf_get_rowstride(png.get());
        for (int x = 0; x < 140; ++x) {
            // The hidden half is black: only its alpha must keep it from showing.
            const bool hidden = x < 70;
            row[x * 4 + 0] = hidden ? 0 : blue.red;
            row[x * 4 + 1] = hidden ? 0 : blue.green;
            row[x * 4 + 2] = hidden ? 0 : blue.blue;
            row[x * 4 + 3] = hidden ? 0 : 255;
        }
    }
    const BlockPhoto expected(140, 226, { { Rgb { 255, 255, 255 }, blue } });
    const std::pair<const char*, std::string> files[] = {
        { "cut-out.png", testing_support::encode_pixbuf(png.get(), "png") },
        { "cut-out.webp", testing_support::webp_bytes(png.get()) },
        { "cut-out.tif", testing_support::tiff_bytes(png.get()) },
    };
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        write_bytes(file(name), bytes);
        app.load_photo(file(name));
        EXPECT_EQ("", app.wait_frame(FrameExpectation::stretched(expected, 6).with_badges(all_badges())));
    }
}

// A landscape-stored photo whose halves differ in colour, tagged with each orientation
// value, shows as the standard words the value: value 6 (first row on the right, first
// column on top) puts the red left half on top. The right half is blue above green, so
// every turn and mirror shows.
TEST_F(PhotoKinds, OrientedPhotosShowUpright)
{
    constexpr Rgb red { 220, 30, 30 }, blue { 30, 30, 220 }, green { 30, 190, 30 };
    const BlockPhoto stored(224, 128, { { red, blue }, { red, green } });
    const auto pixbuf = pixbuf_of(stored);
    struct View {
        int value;
        std::vector<std::vector<Rgb>> blocks; // as shown, rows top-down
    };
    const View views[] = {
        { 1, { { red, blue }, { red, green } } },   { 2, { { blue, red }, { green, red } } },
        { 3, { { green, red }, { blue, red } } },   { 4, { { red, green }, { red, blue } } },
        { 5, { { red, red }, { blue, green } } },   { 6, { { red, red }, { green, blue } } },
        { 7, { { green, blue }, { red, red } } },   { 8, { { blue, green }, { red, red } } },
    };
    using Writer = std::function<std::string(GdkPixbuf*, int)>;
    const std::pair<const char*, Writer> formats[] = {
        { "jpg", testing_support::jpeg_bytes },
        { "webp", testing_support::webp_bytes },
        { "tif", testing_support::tiff_bytes },
    };
    for (const auto& [extension, write] : formats) {
        for (const View& view : views) {
            // Every value in JPEG, the files of cameras; two turns and a mirror in the others.
            if (std::string(extension) != "jpg" && view.value != 6 && view.value != 8 && view.value != 2)
                continue;
            const std::string name = "turned-" + std::to_string(view.value) + "." + extension;
            SCOPED_TRACE(name);
            write_bytes(file(name), write(pixbuf.get(), view.value));
            app.load_photo(file(name));
            const bool turned = view.value >= 5;
            const BlockPhoto upright(turned ? 128 : 224, turned ? 224 : 128, view.blocks);
            EXPECT_EQ("", app.wait_frame(FrameExpectation::stretched(upright, 8).with_badges(all_badges())));
        }
    }
}

}
}
