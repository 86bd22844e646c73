#include "PictureChecks.h"
#include "PictureFixtures.h"

#include "platform/PictureDecoder.h"

#include <gtest/gtest.h>

using namespace testing_support;
using platform::decode_picture;

namespace {

// Palette entry i: 256 distinct colours.
Rgba pcx_colour(int i)
{
    return { uint8_t(255 - i), uint8_t(i / 2 + 100), uint8_t(i % 7 * 30 + 13) };
}

std::vector<Rgba> pcx_palette()
{
    std::vector<Rgba> palette;
    for (int i = 0; i < 256; ++i)
        palette.push_back(pcx_colour(i));
    return palette;
}

// 5 × 3, 6 bytes a line: a run crosses from the first line into the second, and index
// 200 needs the run marker to be written as a literal.
const Bytes pcx256_lines { 1, 1, 1, 2, 2, 2, 2, 2, 200, 7, 7, 0, 3, 4, 5, 6, 7, 0 };

Bytes pcx256()
{
    return pcx_file(5, 8, 5, 3, 6, pcx256_lines, pcx_palette());
}

// 10 × 2 bits, 2 bytes a line: 1010101011 and 0000011111.
Bytes pcx1()
{
    return pcx_file(3, 1, 10, 2, 2, { 0xAA, 0xC0, 0x07, 0xC0 });
}

}

TEST(PictureDecoderPcx, Decodes256ColourImages)
{
    const Pixels expected = make_pixels(5, 3, [](int x, int y) { return pcx_colour(pcx256_lines[y * 6 + x]); });
    expect_pixels(still_image(pcx256()), expected);
}

TEST(PictureDecoderPcx, DecodesBlackAndWhiteImages)
{
    const char* rows[] = { "1010101011", "0000011111" };
    const Pixels expected = make_pixels(10, 2, [&](int x, int y) {
        return rows[y][x] == '1' ? Rgba { 255, 255, 255 } : Rgba { 0, 0, 0 };
    });
    expect_pixels(still_image(pcx1()), expected);
}

TEST(PictureDecoderPcx, RefusesBrokenFiles)
{
    const Bytes good = pcx256();
    const size_t marker = good.size() - 769;
    auto header16 = [&](const Bytes& base, size_t at, uint16_t value) {
        return changed(base, [&](Bytes& b) { put_le16(b, at, value); });
    };
    // The palette moved up by a byte: the data ends before the image does.
    Bytes short_data = good;
    short_data.erase(short_data.begin() + static_cast<long>(marker) - 1);
    expect_no_picture({
        { "no palette marker", changed(good, [&](Bytes& b) { b[marker] = 0x0D; }) },
        { "data one byte short", short_data },
        { "no palette", cut(good, marker) },
        { "three planes", changed(good, [](Bytes& b) { b[pcx_planes_field] = 3; }) },
        { "right edge before the left", header16(good, 4, 9) },
        { "65535 × 65535", header16(header16(good, 8, 65535), 10, 65535) },
        { "lines shorter than the width", header16(good, 66, 4) },
        { "black and white, one byte short", cut(pcx1(), pcx1().size() - 1) },
        { "black and white, header only", cut(pcx1(), 128) },
        { "black and white, lines shorter than the width", header16(pcx1(), 66, 1) },
    });
}
