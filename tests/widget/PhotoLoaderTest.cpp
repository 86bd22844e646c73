// Photos read and decoded on the loader's own thread, delivered on the main loop: reduced
// for the box, only the one asked for last, and at once when a save needs it.

#include "composer/PhotoLoader.h"
#include "tests/support/TempDir.h"
#include "tests/widget/MainLoop.h"
#include "tests/widget/Pictures.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

using namespace widget_testing;

namespace {

// Each test writes two BMP files into a fresh temporary folder and records every delivery in
// order, with an empty optional standing for a file that gave no picture.
class PhotoLoaderTest : public testing::Test {
protected:
    void SetUp() override
    {
        ensure_toolkit();
        write(large_red, solid_image(900, 1200, red));
        write(small_blue, solid_image(10, 12, blue));
    }

    void write(const std::filesystem::path& path, const platform::Image& image)
    {
        const std::vector<uint8_t> file = bmp_file(image);
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
    }

    // The pixel at the middle of a delivered picture, and its size.
    static std::tuple<int, int, Colour> describe(const platform::Picture& picture)
    {
        const platform::Image& image = picture.frames.front().image;
        // Row-major RGBA, four bytes a pixel: for 280 × 452 the middle is byte (226 × 280 + 140) ×
        // 4.
        const uint8_t* p = &image.rgba[(size_t(image.height / 2) * image.width + image.width / 2) * 4];
        return { image.width, image.height, Colour { p[0], p[1], p[2] } };
    }

    testing_support::TempDir folder;
    const std::filesystem::path large_red = folder.path() / "red.bmp";
    const std::filesystem::path small_blue = folder.path() / "blue.bmp";
    // Declared before the loader so that the loader, destroyed first, never calls back into a
    // destroyed vector.
    std::vector<std::optional<platform::Picture>> delivered;
    composer::PhotoLoader loader { [this](std::optional<platform::Picture> picture) { delivered.push_back(std::move(picture)); } };
};

TEST_F(PhotoLoaderTest, DeliversOnTheMainLoopReducedToTheBox)
{
    loader.load(large_red, 140, 226);
    // Delivery goes through the main loop, so nothing can arrive before run_until dispatches it.
    EXPECT_TRUE(delivered.empty()) << "delivered before the main loop ran";
    ASSERT_TRUE(run_until([&] { return !delivered.empty(); }));
    ASSERT_TRUE(delivered.front());
    // The 900 × 1200 photo comes back at 280 × 452, twice the 140 × 226 box in each direction, not
    // in the photo's own 3:4 shape.
    EXPECT_EQ(describe(*delivered.front()), std::make_tuple(280, 452, red));

    loader.load(folder.path() / "missing.bmp", 140, 226);
    ASSERT_TRUE(run_until([&] { return delivered.size() == 2; }));
    EXPECT_FALSE(delivered.back()) << "a missing file is no picture";
}

TEST_F(PhotoLoaderTest, OnlyThePhotoAskedForLastIsDelivered)
{
    loader.load(large_red, 140, 226);
    loader.load(large_red, 140, 226);
    loader.load(small_blue, 140, 226);
    ASSERT_TRUE(run_until([&] { return !delivered.empty(); }));
    // Keeps the loop running, so any delivery for the two earlier requests would show up in the
    // count below.
    run_until([] { return false; }, Milliseconds(500)); // anything else would come by now
    ASSERT_EQ(delivered.size(), 1u);
    ASSERT_TRUE(delivered.front());
    // A photo smaller than the box keeps its own 10 × 12 size.
    EXPECT_EQ(describe(*delivered.front()), std::make_tuple(10, 12, blue));
}

TEST_F(PhotoLoaderTest, FinishDeliversTheLastPhotoAtOnce)
{
    loader.load(small_blue, 140, 226);
    loader.load(large_red, 140, 226);
    loader.finish();
    // No main loop ran, so finish itself made this delivery.
    ASSERT_EQ(delivered.size(), 1u);
    ASSERT_TRUE(delivered.front());
    EXPECT_EQ(describe(*delivered.front()), std::make_tuple(280, 452, red));
    // Runs the loop so that any delivery still queued there would arrive and be counted.
    run_until([] { return false; }, Milliseconds(300));
    EXPECT_EQ(delivered.size(), 1u) << "delivered twice";
}

}
