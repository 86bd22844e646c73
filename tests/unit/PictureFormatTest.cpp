/*
 * Table-driven tests of recognise_picture_format. Each case pairs a byte prefix with its expected
 * format, and many are near misses that differ by one byte from a real signature. The cases expect
 * six bytes to be needed for the classic formats, eight for PNG and twelve for WebP, and HEIF
 * brands to count only inside the ftyp box's stated size. A second test checks that only the start
 * of the buffer matters, however long the buffer is.
 */
#include "platform/PictureFormat.h"

#include <gtest/gtest.h>

#include <vector>

using platform::PictureFormat;
using platform::recognise_picture_format;

namespace {

// name labels the failure message; bytes may be shorter than any signature.
struct FormatCase {
    const char* name;
    std::vector<uint8_t> bytes;
    PictureFormat expected;
};

// The bytes of a literal, NULs included, without its terminator.
template<size_t N>
std::vector<uint8_t> text(const char (&s)[N])
{
    // N - 1 drops only the terminator and keeps embedded NULs, so text("BM\x36\0\0\0") is six
    // bytes.
    return { s, s + N - 1 };
}

}

TEST(PictureFormat, IsToldFromTheFirstSixBytes)
{
    // Literals such as "\x18" "ftyp…" are split because f is a hex digit and would otherwise join
    // the escape. The icon and cursor cases read the image count as a little-endian word,
    // accepting 0x0100 = 256 and rejecting 0. The 8-bit PCX cases accept versions 0 and 5 but not
    // 6, and the 1-bit cases accept only version 3. In the 256-byte ftyp case, 00 00 01 00 matches
    // an icon's reserved and type words, and "ft" is a nonzero count.
    const FormatCase cases[] = {
        { "empty", {}, PictureFormat::None },
        { "five bytes of JPEG", { 0xFF, 0xD8, 0xFF, 0xE0, 0x00 }, PictureFormat::None },
        { "five bytes of BMP", text("BM\x10\0\0"), PictureFormat::None },

        { "JPEG", { 0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10 }, PictureFormat::Jpeg },
        { "JPEG, any third byte", { 0xFF, 0xD8, 0x00, 0x00, 0x00, 0x00 }, PictureFormat::Jpeg },
        { "FF D9", { 0xFF, 0xD9, 0xFF, 0xE0, 0x00, 0x10 }, PictureFormat::None },
        { "D8 FF", { 0xD8, 0xFF, 0xFF, 0xE0, 0x00, 0x10 }, PictureFormat::None },

        { "BMP", text("BM\x36\0\0\0"), PictureFormat::Bmp },
        { "bm in lower case", text("bm\x36\0\0\0"), PictureFormat::None },
        { "BA (OS/2 array)", text("BA\x36\0\0\0"), PictureFormat::None },

        { "icon, one image", { 0, 0, 1, 0, 1, 0 }, PictureFormat::Icon },
        { "icon, 256 images", { 0, 0, 1, 0, 0, 1 }, PictureFormat::Icon },
        { "icon, no image", { 0, 0, 1, 0, 0, 0 }, PictureFormat::None },
        { "cursor, two images", { 0, 0, 2, 0, 2, 0 }, PictureFormat::Cursor },
        { "cursor, 256 images", { 0, 0, 2, 0, 0, 1 }, PictureFormat::Cursor },
        { "cursor, no image", { 0, 0, 2, 0, 0, 0 }, PictureFormat::None },
        { "type 3", { 0, 0, 3, 0, 1, 0 }, PictureFormat::None },
        { "type 0", { 0, 0, 0, 0, 1, 0 }, PictureFormat::None },
        { "reserved word not 0", { 0, 1, 1, 0, 1, 0 }, PictureFormat::None },
        { "type word 0x0101", { 0, 0, 1, 1, 1, 0 }, PictureFormat::None },

        { "GIF87a", text("GIF87a"), PictureFormat::Gif },
        { "GIF89a", text("GIF89a"), PictureFormat::Gif },
        { "GIF88a", text("GIF88a"), PictureFormat::None },
        { "GIF89b", text("GIF89b"), PictureFormat::None },
        { "gif89a", text("gif89a"), PictureFormat::None },
        { "GIF8 and no more", text("GIF8\0\0"), PictureFormat::None },

        { "PCX 256, version 0", { 0x0A, 0, 1, 8, 0, 0 }, PictureFormat::Pcx256 },
        { "PCX 256, version 5", { 0x0A, 5, 1, 8, 0, 0 }, PictureFormat::Pcx256 },
        { "PCX 256, version 6", { 0x0A, 6, 1, 8, 0, 0 }, PictureFormat::None },
        { "PCX 256, not run-length", { 0x0A, 5, 0, 8, 0, 0 }, PictureFormat::None },
        { "PCX, 4 bits", { 0x0A, 5, 1, 4, 0, 0 }, PictureFormat::None },
        { "PCX, 2 bits", { 0x0A, 3, 1, 2, 0, 0 }, PictureFormat::None },
        { "PCX 1 bit, version 3", { 0x0A, 3, 1, 1, 0, 0 }, PictureFormat::Pcx1 },
        { "PCX 1 bit, version 5", { 0x0A, 5, 1, 1, 0, 0 }, PictureFormat::None },
        { "PCX 1 bit, version 2", { 0x0A, 2, 1, 1, 0, 0 }, PictureFormat::None },
        { "PCX 1 bit, not run-length", { 0x0A, 3, 0, 1, 0, 0 }, PictureFormat::None },
        { "PCX, manufacturer 0x0B", { 0x0B, 5, 1, 8, 0, 0 }, PictureFormat::None },

        { "six bytes of PNG", { 0x89, 'P', 'N', 'G', '\r', '\n' }, PictureFormat::None },
        { "PNG", { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n' }, PictureFormat::Png },
        { "PNG, line ends changed", { 0x89, 'P', 'N', 'G', '\n', '\n', 0x1A, '\n' }, PictureFormat::None },
        { "WebP", text("RIFF\x10\0\0\0WEBP"), PictureFormat::Webp },
        { "RIFF WAVE", text("RIFF\x10\0\0\0WAVE"), PictureFormat::None },
        { "TIFF, Intel order", text("II*\0\x08\0\0\0"), PictureFormat::Tiff },
        { "TIFF, Motorola order", text("MM\0*\0\0\0\x08"), PictureFormat::Tiff },
        { "BigTIFF", text("II+\0\x08\0\0\0"), PictureFormat::None },
        { "TIFF, mixed order", text("IM*\0\x08\0\0\0"), PictureFormat::None },
        { "HEIC", text("\0\0\0\x18" "ftypheic\0\0\0\0mif1heic"), PictureFormat::Heif },
        { "HEIC sequence brand", text("\0\0\0\x10" "ftyphevc\0\0\0\0"), PictureFormat::Heif },
        { "generic HEIF naming HEVC", text("\0\0\0\x18" "ftypmif1\0\0\0\0mif1heic"), PictureFormat::Heif },
        { "generic HEIF naming only AV1", text("\0\0\0\x18" "ftypmif1\0\0\0\0mif1avif"), PictureFormat::None },
        { "HEVC brand past the box", text("\0\0\0\x14" "ftypmif1\0\0\0\0mif1heic"), PictureFormat::None },
        { "AVIF", text("\0\0\0\x18" "ftypavif\0\0\0\0mif1avif"), PictureFormat::None },
        { "MP4 video", text("\0\0\0\x18" "ftypisom\0\0\0\0isomiso2"), PictureFormat::None },
        // The classic rules come first: an ftyp box of 256 bytes reads as an icon.
        { "ftyp of 256 bytes", text("\0\0\x01\0" "ftypheic\0\0\0\0"), PictureFormat::Icon },
        { "text", text("hello world"), PictureFormat::None },
        { "zeros", std::vector<uint8_t>(16, 0), PictureFormat::None },
    };
    // EXPECT rather than ASSERT, so every failing case is reported, each labelled by its name.
    for (const FormatCase& c : cases)
        EXPECT_EQ(recognise_picture_format(c.bytes), c.expected) << c.name;
}

TEST(PictureFormat, LooksOnlyAtTheStart)
{
    // What follows the first bytes does not matter, however long.
    std::vector<uint8_t> bytes(4096, 0xAB);
    bytes[0] = 0xFF;
    bytes[1] = 0xD8;
    EXPECT_EQ(recognise_picture_format(bytes), PictureFormat::Jpeg);

    // A signature further in is not seen.
    EXPECT_EQ(recognise_picture_format(text("xxGIF89a")), PictureFormat::None);
}
