#include "platform/ExifOrientation.h"
#include "platform/Orientation.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using platform::Image;
using platform::Orientation;

namespace {

enum class Side { Top, Bottom, Left, Right };

// The orientation values as the EXIF standard words them: which side of the upright scene
// the stored picture's first row shows, and which side its first column shows.
struct Meaning {
    Orientation orientation;
    Side first_row;
    Side first_column;
};
constexpr Meaning meanings[] = {
    { Orientation::Upright, Side::Top, Side::Left },
    { Orientation::Mirrored, Side::Top, Side::Right },
    { Orientation::UpsideDown, Side::Bottom, Side::Right },
    { Orientation::MirroredUpsideDown, Side::Bottom, Side::Left },
    { Orientation::Transposed, Side::Left, Side::Top },
    { Orientation::TurnedRight, Side::Right, Side::Top },
    { Orientation::Transversed, Side::Right, Side::Bottom },
    { Orientation::TurnedLeft, Side::Left, Side::Bottom },
};

// A picture whose every pixel is different: red is x, green is y.
Image numbered_picture(int width, int height)
{
    Image image { width, height, {} };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.rgba.insert(image.rgba.end(), { uint8_t(x), uint8_t(y), 7, 255 });
    return image;
}

uint32_t pixel(const Image& image, int x, int y)
{
    uint32_t value;
    std::memcpy(&value, image.rgba.data() + (static_cast<size_t>(y) * image.width + x) * 4, 4);
    return value;
}

struct Step {
    int dx = 0, dy = 0;
};

// Moving away from `side`, into the picture.
Step away_from(Side side)
{
    switch (side) {
    case Side::Top: return { 0, 1 };
    case Side::Bottom: return { 0, -1 };
    case Side::Left: return { 1, 0 };
    case Side::Right: return { -1, 0 };
    }
    return {};
}

}

TEST(Orientation, EachValueTurnsThePictureUprightAsTheStandardWordsIt)
{
    const Image stored = numbered_picture(5, 3);
    for (const Meaning& m : meanings) {
        SCOPED_TRACE(static_cast<int>(m.orientation));
        const Image upright = platform::apply_orientation(stored, m.orientation);
        const bool turned = m.first_row == Side::Left || m.first_row == Side::Right;
        ASSERT_EQ(turned ? 3 : 5, upright.width);
        ASSERT_EQ(turned ? 5 : 3, upright.height);
        EXPECT_EQ(turned, platform::swaps_sides(m.orientation));

        // The stored picture's first pixel sits in the corner of those two sides; along its
        // first row the pixels move away from the first column's side, down its first column
        // away from the first row's side.
        const Step along_row = away_from(m.first_column);
        const Step down_column = away_from(m.first_row);
        const int corner_x = along_row.dx < 0 || down_column.dx < 0 ? upright.width - 1 : 0;
        const int corner_y = along_row.dy < 0 || down_column.dy < 0 ? upright.height - 1 : 0;
        for (int sy = 0; sy < stored.height; ++sy) {
            for (int sx = 0; sx < stored.width; ++sx) {
                const int x = corner_x + sx * along_row.dx + sy * down_column.dx;
                const int y = corner_y + sx * along_row.dy + sy * down_column.dy;
                ASSERT_EQ(pixel(stored, sx, sy), pixel(upright, x, y)) << "stored pixel " << sx << ", " << sy;
            }
        }
    }
}

TEST(Orientation, TagValuesOutOfRangeShowThePictureAsStored)
{
    for (long value : { -1L, 0L, 9L, 255L, 65535L, 1L << 40 })
        EXPECT_EQ(Orientation::Upright, platform::orientation_from_tag(value)) << value;
    for (long value = 1; value <= 8; ++value)
        EXPECT_EQ(value, static_cast<long>(platform::orientation_from_tag(value)));
}

namespace {

using Bytes = std::vector<uint8_t>;

struct Entry {
    uint16_t tag, type;
    uint32_t count, value;
};

// An EXIF block: optional heading, TIFF header, and one directory right after it.
Bytes exif_block(bool big_endian, std::vector<Entry> entries, bool heading = true)
{
    Bytes bytes;
    if (heading)
        bytes.insert(bytes.end(), { 'E', 'x', 'i', 'f', 0, 0 });
    auto put16 = [&](uint16_t v) {
        if (big_endian)
            bytes.insert(bytes.end(), { uint8_t(v >> 8), uint8_t(v) });
        else
            bytes.insert(bytes.end(), { uint8_t(v), uint8_t(v >> 8) });
    };
    auto put32 = [&](uint32_t v) {
        put16(uint16_t(big_endian ? v >> 16 : v));
        put16(uint16_t(big_endian ? v : v >> 16));
    };
    bytes.insert(bytes.end(), { uint8_t(big_endian ? 'M' : 'I'), uint8_t(big_endian ? 'M' : 'I') });
    put16(42);
    put32(8);
    put16(uint16_t(entries.size()));
    for (const Entry& e : entries) {
        put16(e.tag);
        put16(e.type);
        put32(e.count);
        // A SHORT lies in the first two bytes of the value field.
        if (e.type == 3) {
            put16(uint16_t(e.value));
            put16(0);
        } else {
            put32(e.value);
        }
    }
    put32(0);
    return bytes;
}

constexpr Entry width_tag { 0x0100, 3, 1, 640 };
constexpr Entry software_tag { 0x0131, 2, 4, 0 };

Entry orientation(uint32_t value, uint16_t type = 3, uint32_t count = 1)
{
    return { 0x0112, type, count, value };
}

}

TEST(ExifOrientation, IsReadFromTheFirstDirectoryInEitherByteOrder)
{
    for (bool big_endian : { false, true }) {
        for (uint32_t value = 1; value <= 8; ++value) {
            EXPECT_EQ(value, uint32_t(platform::read_exif_orientation(
                                 exif_block(big_endian, { width_tag, orientation(value), software_tag }))));
        }
        // A TIFF file, or an EXIF block written without its heading.
        EXPECT_EQ(Orientation::TurnedRight,
                  platform::read_exif_orientation(exif_block(big_endian, { orientation(6) }, false)));
    }
}

TEST(ExifOrientation, AnythingMissingOrMalformedIsUpright)
{
    Bytes truncated = exif_block(false, { width_tag, orientation(6) });
    truncated.resize(truncated.size() - 10);
    Bytes bad_directory = exif_block(true, { orientation(6) });
    bad_directory[6 + 7] = 200; // the directory's offset, past the end
    Bytes huge_count = exif_block(false, { orientation(6) });
    huge_count[6 + 8] = 0xFF;
    huge_count[6 + 9] = 0xFF; // 65535 entries, one of them there
    Bytes not_42 = exif_block(false, { orientation(6) });
    not_42[6 + 2] = 43;

    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        { "empty", {} },
        { "heading only", { 'E', 'x', 'i', 'f', 0, 0 } },
        { "no orientation tag", exif_block(false, { width_tag, software_tag }) },
        { "no entries", exif_block(true, {}) },
        { "value 0", exif_block(false, { orientation(0) }) },
        { "value 9", exif_block(true, { orientation(9) }) },
        { "value 65535", exif_block(false, { orientation(65535) }) },
        { "as a LONG", exif_block(false, { orientation(6, 4) }) },
        { "two values", exif_block(false, { orientation(6, 3, 2) }) },
        { "entry cut off", truncated },
        { "directory past the end", bad_directory },
        { "not 42", not_42 },
        { "byte order XX", Bytes { 'X', 'X', 42, 0, 8, 0, 0, 0, 0, 0 } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Orientation::Upright, platform::read_exif_orientation(c.bytes)) << c.name;

    // A count that overstates the entries still finds the tag among those that are there.
    EXPECT_EQ(Orientation::TurnedRight, platform::read_exif_orientation(huge_count));
}
