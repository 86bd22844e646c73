// `cmake --install` into a fresh prefix, as a user or a packager runs it: every file in its
// place, the launcher and the metadata valid and naming each other, and the installed
// program showing its window with the class the launcher expects.
#include "tests/e2e/install/InstalledTree.h"
#include "tests/e2e/install/ProgramWindowFacts.h"
#include "tests/support/Files.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>

namespace install {
namespace {

using testing_support::TempDir;

const std::string app_id = MORVANTA_APP_ID;

class Install : public ::testing::Test {
protected:
    // The install runs once for the whole suite into one temporary prefix. Every test reads that
    // same tree, so no test may change it.
    static void SetUpTestSuite()
    {
        s_prefix = std::make_unique<TempDir>();
        // A failed install is not fatal here; SetUp asserts on its exit code so that each test
        // fails with the install's output.
        s_install = run_command(CMAKE_COMMAND_PATH, { "--install", MORVANTA_BUILD_DIR, "--prefix", s_prefix->path() });
    }
    static void TearDownTestSuite() { s_prefix.reset(); }

    void SetUp() override { ASSERT_EQ(s_install.exit_code, 0) << s_install.output; }

    static std::filesystem::path prefix() { return s_prefix->path(); }
    static std::filesystem::path launcher() { return prefix() / "share/applications" / (app_id + ".desktop"); }
    static std::filesystem::path metainfo() { return prefix() / "share/metainfo" / (app_id + ".metainfo.xml"); }

    static inline std::unique_ptr<TempDir> s_prefix;
    static inline CommandResult s_install;
};

// Width and height from a PNG's header chunk, which always comes first.
std::pair<int, int> png_size(const std::filesystem::path& png)
{
    const std::string bytes = testing_support::read_file(png);
    // A file is rejected when it is shorter than 24 bytes (the 8-byte signature, the chunk length,
    // the IHDR type, width and height) or lacks "PNG" after the first byte. It then gives { 0, 0
    // }, which never equals an expected size.
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0)
        return { 0, 0 };
    // Integers in a PNG are big-endian. Width sits at bytes 16..19 and height at 20..23, after the
    // signature (8), the chunk length (4) and the chunk type (4).
    auto big_endian = [&bytes](size_t at) {
        return (static_cast<unsigned char>(bytes[at]) << 24) | (static_cast<unsigned char>(bytes[at + 1]) << 16)
            | (static_cast<unsigned char>(bytes[at + 2]) << 8) | static_cast<unsigned char>(bytes[at + 3]);
    };
    return { big_endian(16), big_endian(20) };
}

TEST_F(Install, PutsEveryFileUnderThePrefixAndNothingElse)
{
    // The sets are compared whole, so a missing file and an extra file both fail.
    EXPECT_EQ(files_under(prefix()), expected_files());
    for (int size : { 16, 32, 48, 64, 128, 256 }) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        EXPECT_EQ(png_size(prefix() / "share/icons/hicolor" / folder / "apps" / (app_id + ".png")),
                  std::make_pair(size, size))
            << folder;
    }
}

TEST_F(Install, LauncherAndMetadataValidate)
{
    const CommandResult launcher_check = run_command("/usr/bin/desktop-file-validate", { launcher() });
    // An exit code of 0 still allows printed hints, hence the further check on the output.
    EXPECT_EQ(launcher_check.exit_code, 0) << launcher_check.output;
    // Not even a hint: the validator prints nothing for a launcher it has no remark on.
    EXPECT_EQ(launcher_check.output, "");
    // With --no-net, appstreamcli validates without checking anything over the network.
    const CommandResult metadata_check = run_command("/usr/bin/appstreamcli", { "validate", "--no-net", metainfo() });
    EXPECT_EQ(metadata_check.exit_code, 0) << metadata_check.output;
}

TEST_F(Install, LauncherMetadataAndChangelogNameTheSameProgramAndVersion)
{
    EXPECT_EQ(desktop_entry_value(launcher(), "Exec"), "morvanta");
    EXPECT_EQ(desktop_entry_value(launcher(), "Icon"), app_id);
    EXPECT_EQ(desktop_entry_value(launcher(), "StartupWMClass"), app_id);
    EXPECT_NE(desktop_entry_value(launcher(), "Name[zh_CN]"), "");
    EXPECT_NE(desktop_entry_value(launcher(), "Comment[zh_CN]"), "");

    const std::string metadata = testing_support::read_file(metainfo());
    // These are plain substring searches, so a different spacing or attribute order in the XML
    // fails them.
    EXPECT_NE(metadata.find("<id>" + app_id + "</id>"), std::string::npos);
    EXPECT_NE(metadata.find("<launchable type=\"desktop-id\">" + app_id + ".desktop</launchable>"), std::string::npos);
    // MORVANTA_VERSION is joined to the literal by adjacent-string concatenation, so it must
    // expand to a string literal.
    EXPECT_NE(metadata.find("<release version=\"" MORVANTA_VERSION "\""), std::string::npos)
        << "the newest release entry names another version";

    // gzip -dc writes the decompressed text to stdout. An error message from gzip lands in output
    // too, so the starts_with check fails on it.
    const CommandResult changelog
        = run_command("/usr/bin/gzip", { "-dc", prefix() / "share/doc/morvanta/changelog.gz" });
    EXPECT_TRUE(changelog.output.starts_with("morvanta (" MORVANTA_VERSION ")")) << changelog.output;
}

TEST_F(Install, InstalledProgramStartedElsewhereShowsItsWindowUnderTheLaunchersClass)
{
    const testing_support::XDisplay display;
    const auto window = start_and_read_window(display, prefix() / "bin/morvanta");
    ASSERT_TRUE(window) << "no window of the installed program";
    EXPECT_EQ(window->geometry.width, 372);
    EXPECT_EQ(window->geometry.height, 550);
    EXPECT_EQ(window->class_name, app_id);
    EXPECT_EQ(window->class_class, app_id);
    // The icon size is the first image's size in _NET_WM_ICON; 0 means the property was absent or
    // unreadable.
    EXPECT_EQ(window->icon_width, 32) << "the window carries no icon for the taskbar";
    EXPECT_EQ(window->icon_height, 32);
}

}
}
