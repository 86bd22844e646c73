/*
 * Robustness tests for decode_picture. Unknown or too-short buffers must give no picture, and
 * fixture files cut at every shorter length must also give none. Every single-byte change must
 * give either no picture or a well-formed one, with nothing written to stderr. good_files supplies
 * one intact file per format and layout, and the tests rely on each of them decoding in full.
 */
#include "PictureChecks.h"
#include "PictureFixtures.h"

#include "platform/PictureDecoder.h"

#include <gtest/gtest.h>

#include <string>

using namespace testing_support;
using platform::decode_picture;
using platform::Picture;

namespace {

// Four entries, matching the four-colour global palette that gif_file writes; alpha takes its
// default of 255.
const std::array<Rgba, 4> gif_palette { { { 255, 0, 0 }, { 0, 160, 0 }, { 10, 20, 250 }, { 250, 250, 250 } } };

struct Fixture {
    const char* name;
    Bytes bytes;
};

std::vector<Fixture> good_files()
{
    // In the GIF, the first frame covers the whole 3 × 2 canvas with indices 0 to 3 and a
    // 5-centisecond delay. The second frame repaints pixel (1, 1) with index 2 after 8. The
    // 256-colour PCX is 5 × 3 with 6 bytes per line, so it needs 18 line bytes; the 1-bit PCX is
    // 10 × 2 with 2 bytes per line.
    return {
        { "BMP 8 bits", bmp_file(four_colour_pixels(5, 3), 8) },
        { "BMP 24 bits", bmp_file(four_colour_pixels(5, 3), 24) },
        { "icon", icon_file(icon_type, { { masked_pixels(5, 3), 24 } }) },
        { "icon of two images", icon_file(icon_type, { { masked_pixels(2, 2), 8 }, { masked_pixels(5, 3), 24 } }) },
        { "cursor", icon_file(cursor_type, { { masked_pixels(5, 3), 4 } }) },
        { "GIF", gif_file(3, 2, gif_palette, { { 0, 0, 3, 2, { 0, 1, 2, 3, 0, 1 }, 5 }, { 1, 1, 1, 1, { 2 }, 8 } }) },
        { "JPEG", jpeg_file(four_colour_pixels(16, 16)) },
        { "progressive JPEG", jpeg_file(four_colour_pixels(16, 16), { .progressive = true }) },
        { "CMYK JPEG", jpeg_file(four_colour_pixels(16, 16), { .kind = JpegKind::Cmyk }) },
        // All black: a file cut inside a palette holding 0x0C could show that byte just
        // where the marker is looked for, and the palette is found only by its place.
        { "PCX 256", pcx_file(5, 8, 5, 3, 6, { 1, 1, 1, 2, 2, 2, 2, 2, 200, 7, 7, 0, 3, 4, 5, 6, 7, 0 }) },
        { "PCX 1 bit", pcx_file(3, 1, 10, 2, 2, { 0xAA, 0xC0, 0x07, 0xC0 }) },
    };
}

void expect_consistent(const std::optional<Picture>& picture, const std::string& what)
{
    if (!picture)
        return;
    // Only the shape is checked. A picture, when there is one, must have at least one frame, each
    // frame must have a positive size, and its rgba buffer must be exactly width × height × 4
    // bytes.
    ASSERT_FALSE(picture->frames.empty()) << what;
    for (const auto& frame : picture->frames) {
        EXPECT_GT(frame.image.width, 0) << what;
        EXPECT_GT(frame.image.height, 0) << what;
        EXPECT_EQ(frame.image.rgba.size(), size_t(frame.image.width) * frame.image.height * 4) << what;
    }
}

}

TEST(PictureDecoder, NoPictureForUnknownOrShortBuffers)
{
    expect_no_picture({
        { "empty", {} },
        { "five bytes", { 'B', 'M', 0, 0, 0 } },
        { "text", { 'h', 'e', 'l', 'l', 'o', ',', ' ', 'w', 'o', 'r', 'l', 'd' } },
        { "BMP signature and zeros", changed(Bytes(64, 0), [](Bytes& b) { b[0] = 'B', b[1] = 'M'; }) },
        { "GIF signature alone", { 'G', 'I', 'F', '8', '9', 'a' } },
        { "icon directory alone", { 0, 0, 1, 0, 1, 0 } },
    });
}

TEST(PictureDecoder, EveryFileCutShortIsNoPictureButAJpeg)
{
    for (const Fixture& file : good_files()) {
        // Cut inside its second image, an icon still shows its first; a JPEG shows what
        // it holds, as every viewer does.
        if (std::string(file.name) == "icon of two images" || std::string(file.name).find("JPEG") != std::string::npos)
            continue;
        // The uncut file must decode, otherwise every cut below would pass trivially.
        ASSERT_TRUE(decode_picture(file.bytes).has_value()) << file.name;
        // Sizes run from 0 up to one byte short of the whole file, so the last cut drops only the
        // final byte.
        for (size_t size = 0; size < file.bytes.size(); ++size)
            EXPECT_FALSE(decode_picture(cut(file.bytes, size)).has_value()) << file.name << " cut to " << size;
    }
}

TEST(PictureDecoder, DamagedFilesDecodeConsistentlyAndSilently)
{
    // Any outcome is allowed but a crash, a malformed image or a message on stderr.
    testing::internal::CaptureStderr();
    for (const Fixture& file : good_files()) {
        for (size_t at = 0; at < file.bytes.size(); ++at) {
            // Each byte is tried three ways: inverted, zeroed and set to 0xFF. Each result is
            // decoded for a 140 × 226 box rather than the zero box used elsewhere.
            for (uint8_t value : { uint8_t(file.bytes[at] ^ 0xFF), uint8_t(0), uint8_t(0xFF) }) {
                Bytes damaged = changed(file.bytes, [&](Bytes& b) { b[at] = value; });
                expect_consistent(decode_picture(damaged, 140, 226),
                                  std::string(file.name) + " byte " + std::to_string(at));
            }
        }
        // The cut files are only decoded, not checked, so that a crash or a stderr message on that
        // path is still caught.
        for (size_t size = 0; size < file.bytes.size(); ++size)
            decode_picture(cut(file.bytes, size));
    }
    // Capture started before both loops, so output from any single case fails this one check.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}
