// PNG, WebP, HEIC and TIFF photos, and photos that carry an orientation, decoded as the
// picture box decodes them. The files are written in the test by the formats' own
// encoders; the orientation tags byte by byte.

#include "platform/PictureDecoder.h"
#include "tests/support/PhotoFiles.h"
#include "tests/support/Pixbufs.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

using testing_support::Rgb;

namespace {

constexpr Rgb red { 230, 20, 20 };
constexpr Rgb blue { 20, 20, 230 };
constexpr Rgb green { 20, 200, 20 };

// Stored 64 × 32: the left half red, the right half blue above green. Where the three end
// up tells every turn and mirror apart.
testing_support::Pixbuf halves_photo(int width = 64, int height = 32)
{
    return testing_support::make_pixbuf(width, height, [=](int x, int y) {
        return x < width / 2 ? red : y < height / 2 ? blue : green;
    });
}

std::span<const uint8_t> as_bytes(const std::string& s)
{
    return { reinterpret_cast<const uint8_t*>(s.data()), s.size() };
}

// The colour of the quarter of `image` around (fx, fy) of its size, by nearest of the three.
char colour_at(const platform::Image& image, double fx, double fy)
{
    const int x = static_cast<int>(image.width * fx), y = static_cast<int>(image.height * fy);
    const uint8_t* p = image.rgba.data() + (static_cast<size_t>(y) * image.width + x) * 4;
    if (p[0] > 150 && p[1] < 100 && p[2] < 100)
        return 'R';
    if (p[2] > 150 && p[0] < 100 && p[1] < 100)
        return 'B';
    if (p[1] > 150 && p[0] < 100 && p[2] < 100)
        return 'G';
    return '?';
}

// Top-left, top-right, bottom-left, bottom-right quarters.
std::string quarters(const platform::Image& image)
{
    return { colour_at(image, 0.25, 0.25), colour_at(image, 0.75, 0.25), colour_at(image, 0.25, 0.75),
             colour_at(image, 0.75, 0.75) };
}

// What each orientation value shows, as the EXIF standard words it: value 6, first row on
// the right and first column on top, puts the red left half on top and so on.
struct Upright {
    int value;
    const char* quarters;
};
constexpr Upright upright_views[] = {
    { 1, "RBRG" }, { 2, "BRGR" }, { 3, "GRBR" }, { 4, "RGRB" },
    { 5, "RRBG" }, { 6, "RRGB" }, { 7, "GBRR" }, { 8, "BGRR" },
};

std::optional<platform::Image> decode(const std::string& file, int box_width = 0, int box_height = 0)
{
    auto picture = platform::decode_picture(as_bytes(file), box_width, box_height);
    if (!picture || picture->frames.size() != 1)
        return std::nullopt;
    return picture->frames.front().image;
}

using Writer = std::function<std::string(GdkPixbuf*, int orientation)>;

}

TEST(PhotoOrientation, EachValueShowsThePhotoUprightInEveryFormatThatCarriesIt)
{
    const auto photo = halves_photo();
    const std::pair<const char*, Writer> formats[] = {
        { "JPEG", testing_support::jpeg_bytes },
        { "WebP", testing_support::webp_bytes },
        { "TIFF", testing_support::tiff_bytes },
    };
    for (const auto& [format, write] : formats) {
        for (const Upright& view : upright_views) {
            SCOPED_TRACE(std::string(format) + ", orientation " + std::to_string(view.value));
            const auto image = decode(write(photo.get(), view.value));
            ASSERT_TRUE(image);
            const bool turned = view.value >= 5;
            EXPECT_EQ(turned ? 32 : 64, image->width);
            EXPECT_EQ(turned ? 64 : 32, image->height);
            EXPECT_EQ(view.quarters, quarters(*image));
        }
    }
}

TEST(PhotoOrientation, AMissingOrOutOfRangeTagShowsThePhotoAsStored)
{
    const auto photo = halves_photo();
    for (int value : { 0, 9, 255 }) {
        for (const Writer& write : { Writer(testing_support::jpeg_bytes), Writer(testing_support::webp_bytes) }) {
            const auto image = decode(write(photo.get(), value));
            ASSERT_TRUE(image) << value;
            EXPECT_EQ("RBRG", quarters(*image)) << value;
        }
    }
    // A tag given as a LONG is malformed.
    std::string jpeg = testing_support::jpeg_bytes(photo.get(), 6);
    const size_t type = jpeg.find(std::string("\x12\x01\x03\x00", 4));
    ASSERT_NE(std::string::npos, type);
    jpeg[type + 2] = 4;
    const auto image = decode(jpeg);
    ASSERT_TRUE(image);
    EXPECT_EQ("RBRG", quarters(*image));
}

// A turned photo is still decoded at the smallest DCT scale that covers the box, the box
// turned: 320 × 160 stored, shown 160 × 320, covers a 20 × 40 box at 1/8.
TEST(PhotoOrientation, ATurnedJpegIsDecodedAtTheScaleThatCoversTheBoxTurned)
{
    const auto photo = halves_photo(320, 160);
    const auto image = decode(testing_support::jpeg_bytes(photo.get(), 6), 20, 40);
    ASSERT_TRUE(image);
    EXPECT_EQ(20, image->width);
    EXPECT_EQ(40, image->height);
    EXPECT_EQ("RRGB", quarters(*image));
}

TEST(PhotoFormats, PngWebpHeicAndTiffDecode)
{
    const auto photo = halves_photo();
    const std::pair<const char*, std::string> files[] = {
        { "PNG", testing_support::encode_pixbuf(photo.get(), "png") },
        { "WebP", testing_support::webp_bytes(photo.get()) },
        { "TIFF", testing_support::tiff_bytes(photo.get()) },
        { "HEIC", testing_support::heic_bytes(photo.get()) },
    };
    for (const auto& [format, file] : files) {
        const auto image = decode(file);
        ASSERT_TRUE(image) << format;
        EXPECT_EQ(64, image->width) << format;
        EXPECT_EQ(32, image->height) << format;
        EXPECT_EQ("RBRG", quarters(*image)) << format;

        // Cut short, each is no picture.
        EXPECT_FALSE(decode(file.substr(0, file.size() / 2))) << format;
    }
}

// Transparency is kept as alpha, for the box to lay the photo over its background.
TEST(PhotoFormats, TransparencyIsKept)
{
    testing_support::Pixbuf photo(gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, 16, 8));
    for (int y = 0; y < 8; ++y) {
        guint8* row = gdk_pixbuf_get_pixels(photo.get()) + y * gdk_pixbuf_get_rowstride(photo.get());
        for (int x = 0; x < 16; ++x) {
            const std::array<guint8, 4> pixel { 200, 30, 30, static_cast<guint8>(x < 8 ? 0 : 255) };
            std::copy(pixel.begin(), pixel.end(), row + x * 4);
        }
    }
    const std::pair<const char*, std::string> files[] = {
        { "PNG", testing_support::encode_pixbuf(photo.get(), "png") },
        { "WebP", testing_support::webp_bytes(photo.get()) },
        { "TIFF", testing_support::tiff_bytes(photo.get()) },
    };
    for (const auto& [format, file] : files) {
        const auto image = decode(file);
        ASSERT_TRUE(image) << format;
        EXPECT_EQ(0, image->rgba[(4 * 16 + 2) * 4 + 3]) << format;
        EXPECT_EQ(255, image->rgba[(4 * 16 + 12) * 4 + 3]) << format;
        EXPECT_EQ(200, image->rgba[(4 * 16 + 12) * 4 + 0]) << format;
    }
}

// A large photo comes out reduced as every picture is, to twice the 140 × 226 frame at
// most in each direction (the WebP decoded by its loader at a size that still covers that).
TEST(PhotoFormats, LargePhotosAreReducedToCoverTheBox)
{
    const auto photo = halves_photo(1200, 600);
    const std::pair<const char*, std::string> files[] = {
        { "PNG", testing_support::encode_pixbuf(photo.get(), "png") },
        { "WebP", testing_support::webp_bytes(photo.get()) },
        { "TIFF", testing_support::tiff_bytes(photo.get()) },
    };
    for (const auto& [format, file] : files) {
        const auto image = decode(file, 140, 226);
        ASSERT_TRUE(image) << format;
        EXPECT_EQ(280, image->width) << format;
        EXPECT_EQ(452, image->height) << format;
        EXPECT_EQ("RBRG", quarters(*image)) << format;
    }
}

// A large turned photo is reduced for the box turned, then turned: it comes out as the
// upright photo reduced for the box. A JPEG keeps the DCT scale that covers the box.
TEST(PhotoFormats, LargeTurnedPhotosAreReducedForTheBoxTurned)
{
    const auto photo = halves_photo(1200, 600);
    struct Case {
        const char* format;
        Writer write;
        int width, height;
    };
    const Case cases[] = {
        { "JPEG", testing_support::jpeg_bytes, 150, 300 },
        { "WebP", testing_support::webp_bytes, 280, 452 },
        { "TIFF", testing_support::tiff_bytes, 280, 452 },
    };
    for (const Case& c : cases) {
        const auto image = decode(c.write(photo.get(), 6), 140, 226);
        ASSERT_TRUE(image) << c.format;
        EXPECT_EQ(c.width, image->width) << c.format;
        EXPECT_EQ(c.height, image->height) << c.format;
        EXPECT_EQ("RRGB", quarters(*image)) << c.format;
    }
}

// A header that claims more pixels than the budget is no picture, before any decoding.
TEST(PhotoFormats, SizesOverTheBudgetAreNoPicture)
{
    const auto photo = halves_photo(8, 8);
    std::string png = testing_support::encode_pixbuf(photo.get(), "png");
    png.replace(16, 8, std::string("\x00\x01\x00\x00\x00\x01\x00\x00", 8)); // 65536 × 65536
    EXPECT_FALSE(decode(png));

    std::string webp = testing_support::webp_bytes(photo.get(), 1);
    const size_t canvas = webp.find("VP8X") + 8 + 4;
    webp.replace(canvas, 6, std::string("\xFF\x3F\x00\xFF\x3F\x00", 6)); // 16384 × 16384
    EXPECT_FALSE(decode(webp));

    std::string tiff = testing_support::tiff_bytes(photo.get());
    const size_t width = tiff.find(std::string("\x00\x01\x04\x00\x01\x00\x00\x00", 8));
    ASSERT_NE(std::string::npos, width);
    tiff.replace(width + 8, 4, std::string("\x00\x00\x01\x00", 4)); // 65536 wide
    EXPECT_FALSE(decode(tiff));
}

// A HEIC whose coded picture is garbage is no picture, and says nothing about it.
TEST(PhotoFormats, ABrokenHeicIsNoPictureAndPrintsNothing)
{
    const auto photo = halves_photo();
    std::string heic = testing_support::heic_bytes(photo.get());
    const size_t data = heic.find("mdat");
    ASSERT_NE(std::string::npos, data);
    for (size_t at = data + 8; at < heic.size(); at += 3)
        heic[at] = static_cast<char>(heic[at] ^ 0x5A);
    testing::internal::CaptureStderr();
    const bool decoded = decode(heic).has_value();
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(decoded);
    EXPECT_EQ("", printed);
}
