// Loading photos through the GTK open dialog: any size fills the frame exactly, and what is
// no picture leaves the frame white under its badges.

#include "tests/e2e/composer/AdvisoryLock.h"
#include "tests/e2e/composer/ComposerTest.h"

namespace composer_e2e {
namespace {

using LoadPhoto = ComposerTest;

// Each is loaded over a photo that shows, which it must take away. The frame is then white
// with the badges, and saving it gives exactly that.
TEST_F(LoadPhoto, WhatIsNoPictureLeavesTheFrameWhite)
{
    const FrameExpectation white = FrameExpectation::white().with_badges(all_badges());
    const RgbImage photo = gradient_photo();
    write_bmp24(file("photo.bmp"), photo);
    std::string truncated_bmp = testing_support::read_file(file("photo.bmp"));
    truncated_bmp.resize(truncated_bmp.size() / 2);

    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        { "notes.jpg", "This is a text file, not a photo.\n" },
        { "five.bmp", "BM\x01\x02\x03" },
        { "empty.jpg", "" },
        { "half.bmp", truncated_bmp },
        { "jfif-header-only.jpg", std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 20) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app.load_photo(file("photo.bmp"));
        ASSERT_EQ("", app.wait_frame(FrameExpectation::exactly(photo).with_badges(all_badges())));
        testing_support::write_file(file(c.name), c.bytes);
        app.load_photo(file(c.name));
        EXPECT_EQ("", app.wait_frame(white));
    }

    // A photo that another program is writing (holds a write lock on) is not read either;
    // one that another program is only reading is.
    app.load_photo(file("photo.bmp"));
    ASSERT_EQ("", app.wait_frame(FrameExpectation::exactly(photo).with_badges(all_badges())));
    {
        AdvisoryLock lock(file("photo.bmp"), F_WRLCK);
        app.load_photo(file("photo.bmp"));
        EXPECT_EQ("", app.wait_frame(white)) << "a write-locked photo was read";
    }
    {
        AdvisoryLock lock(file("photo.bmp"), F_RDLCK);
        app.load_photo(file("photo.bmp"));
        EXPECT_EQ("", app.wait_frame(FrameExpectation::exactly(photo).with_badges(all_badges())))
            << "a photo that someone else reads was not read";
        app.load_photo(file("notes.jpg"));
        ASSERT_EQ("", app.wait_frame(white));
    }

    app.save_frame(file("white.bmp"));
    EXPECT_EQ("", wait_file_bytes(file("white.bmp"), frame_bmp_file(*white.exact_image())));
}

// Smaller, larger, wider, taller, a single pixel, BMP or JPEG: the photo is stretched to
// fill all 140 × 226 pixels of the frame, and saving gives those pixels.
TEST_F(LoadPhoto, AnySizeFillsTheFrameExactly)
{
    struct Case {
        const char* name;
        BlockPhoto photo;
        bool jpeg;
    };
    const Case cases[] = {
        { "half.bmp", colour_blocks(70, 113, 3, 4), false },
        { "wide.bmp", colour_blocks(420, 150, 5, 2), false },
        { "tall.bmp", colour_blocks(33, 500, 2, 6), false },
        { "odd-width.bmp", colour_blocks(141, 227, 3, 3), false },
        { "dot.bmp", colour_blocks(1, 1, 1, 1), false },
        { "photo.jpg", colour_blocks(320, 192, 4, 3), true },
        { "square.JPG", colour_blocks(96, 96, 2, 2), true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.jpeg)
            write_jpeg(file(c.name), c.photo);
        else
            write_bmp24(file(c.name), c.photo.image());
        app.load_photo(file(c.name));
        ASSERT_EQ("", app.wait_frame(FrameExpectation::stretched(c.photo, c.jpeg ? 8 : 3).with_badges(all_badges())));

        const auto card = file(std::string("card-") + c.name + ".bmp");
        app.save_frame(card);
        const auto saved = saved_frame(card);
        ASSERT_TRUE(saved);
        EXPECT_EQ("", app.wait_frame(*saved)) << "the file is not what the screen shows";
    }
}

// A 24-megapixel camera photo shows in the frame like any other.
TEST_F(LoadPhoto, ATwentyFourMegapixelPhotoFillsTheFrame)
{
    // Blocks of 2000 × 800 pixels, on the JPEG's 16-pixel grid.
    const BlockPhoto photo = colour_blocks(6000, 4000, 3, 5);
    write_jpeg(file("camera.jpg"), photo);
    app.load_photo(file("camera.jpg"));
    EXPECT_EQ("", app.wait_frame(FrameExpectation::stretched(photo, 8).with_badges(all_badges())));
}

}
}
