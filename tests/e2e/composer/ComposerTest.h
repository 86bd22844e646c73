#pragma once

#include "tests/e2e/composer/ComposerApp.h"
#include "tests/e2e/composer/FrameBmp.h"
#include "tests/e2e/composer/FrameExpectation.h"
#include "tests/e2e/composer/TestPhotos.h"
#include "tests/support/Files.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace composer_e2e {

// The names in a folder, sorted.
inline std::vector<std::string> names_in(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A fresh program per test, a folder for the test's files, and after every test the check
// that the program is still running: no input of any test may bring it down.
class ComposerTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        EXPECT_TRUE(app.process().running()) << "the program ended; its stderr:\n" << app.process().stderr_text();
    }

    std::filesystem::path file(const std::string& name) const { return files.path() / name; }

    // The gradient photo written as a BMP file and loaded into the frame.
    FrameExpectation load_gradient_photo(const std::string& name = "photo.bmp")
    {
        write_bmp24(file(name), gradient_photo());
        app.load_photo(file(name));
        return FrameExpectation::exactly(gradient_photo());
    }

    // The frame saved in a file, once the file holds a whole frame BMP (so not for a file
    // that held one before). Fails the test and
    // gives nothing when it does not within a generous time.
    std::optional<RgbImage> saved_frame(const std::filesystem::path& path)
    {
        std::string problem = "the file was not written";
        std::optional<RgbImage> frame;
        testing_support::wait_until(
            [&] {
                frame = read_frame_bmp(testing_support::read_file(path), problem);
                return frame.has_value();
            },
            testing_support::Milliseconds(10'000), testing_support::Milliseconds(50));
        if (!frame)
            ADD_FAILURE() << path << ": " << problem;
        return frame;
    }

    // Polls until the file holds `expected`; empty then, else how it differs at the end.
    std::string wait_file_bytes(const std::filesystem::path& path, const std::string& expected)
    {
        std::string difference;
        testing_support::wait_until(
            [&] {
                difference = byte_difference(testing_support::read_file(path), expected);
                return difference.empty();
            },
            testing_support::Milliseconds(10'000), testing_support::Milliseconds(50));
        return difference;
    }

    // The names in the test's folder, sorted: what a save left behind.
    std::vector<std::string> folder_names() const { return names_in(files.path()); }

    testing_support::TempDir files;
    ComposerApp app;
};

}
