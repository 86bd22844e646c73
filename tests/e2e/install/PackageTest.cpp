// The Debian package, made by CPack from this build folder as scripts/package makes it
// from a Release one: its fields, its files and their modes, lintian's verdict, and the
// program extracted from it showing its window.
#include "tests/e2e/install/InstalledTree.h"
#include "tests/e2e/install/ProgramWindowFacts.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

namespace install {
namespace {

using testing_support::TempDir;

class Package : public ::testing::Test {
protected:
    // The package is built once per suite. directory_iterator has no set order, so if more than
    // one .deb is present, the one kept is whichever comes last.
    static void SetUpTestSuite()
    {
        s_scratch = std::make_unique<TempDir>();
        s_build = run_command(CPACK_COMMAND_PATH, { "--config", MORVANTA_BUILD_DIR "/CPackConfig.cmake", "-B",
                                                    s_scratch->path() / "out" });
        for (const auto& entry : std::filesystem::directory_iterator(s_scratch->path() / "out"))
            if (entry.path().extension() == ".deb")
                s_deb = entry.path();
        // Extraction is skipped when no .deb was found, leaving s_extract at exit code -1. SetUp
        // checks s_deb first, so its message names the real cause.
        if (!s_deb.empty())
            s_extract = run_command("/usr/bin/dpkg", { "-x", s_deb, s_scratch->path() / "root" });
    }
    static void TearDownTestSuite() { s_scratch.reset(); }

    void SetUp() override
    {
        // These assertions follow the suite's steps in order, so a failure reports the first step
        // that went wrong.
        ASSERT_EQ(s_build.exit_code, 0) << s_build.output;
        ASSERT_FALSE(s_deb.empty()) << "no .deb in " << s_scratch->path() / "out";
        ASSERT_EQ(s_extract.exit_code, 0) << s_extract.output;
    }

    static std::string field(const std::string& name)
    {
        // Trailing newlines are stripped so the value compares to the bare field. stderr is merged
        // into the output, so a missing field yields dpkg-deb's message rather than an empty
        // string.
        std::string value = run_command("/usr/bin/dpkg-deb", { "-f", s_deb, name }).output;
        while (!value.empty() && value.back() == '\n')
            value.pop_back();
        return value;
    }

    static inline std::unique_ptr<TempDir> s_scratch;
    static inline CommandResult s_build;
    static inline CommandResult s_extract;
    static inline std::filesystem::path s_deb;
};

TEST_F(Package, NamesItselfAndDependsOnLibrariesFontsAndNetworkModules)
{
    EXPECT_TRUE(s_deb.filename().string().starts_with("morvanta_" MORVANTA_VERSION "_")) << s_deb;
    EXPECT_EQ(field("Package"), "morvanta");
    EXPECT_EQ(field("Version"), MORVANTA_VERSION);
    const std::string depends = field("Depends");
    // The first three come from the binary's own links, found by dpkg-shlibdeps.
    for (const char* wanted : { "libgtkmm-3.0-1v5", "libwebkit2gtk-4.1-0", "libjpeg62-turbo", "fonts-noto-cjk",
                                "fonts-arphic-uming", "glib-networking" })
        EXPECT_NE(depends.find(wanted), std::string::npos) << wanted << " missing from: " << depends;
}

TEST_F(Package, HoldsTheInstalledFilesUnderUsrOwnedByRootWithPlainModes)
{
    std::set<std::string> expected;
    // The package installs into /usr, so each installed path gains a usr/ prefix.
    for (const std::string& file : expected_files())
        expected.insert("usr/" + file);
    EXPECT_EQ(files_under(s_scratch->path() / "root"), expected);

    std::istringstream listing(run_command("/usr/bin/dpkg-deb", { "-c", s_deb }).output);
    int entries = 0;
    for (std::string line; std::getline(listing, line); ++entries) {
        std::istringstream fields(line);
        std::string mode, owner, size, date, time, path;
        // Each dpkg-deb -c line is tar-style: mode, owner/group, size, date, time and path, split
        // on whitespace.
        fields >> mode >> owner >> size >> date >> time >> path;
        EXPECT_EQ(owner, "root/root") << line;
        // Directories and the binary must be 755, and everything else 644. substr(1) drops the
        // leading type letter.
        const char* wanted = mode.starts_with('d') || path == "./usr/bin/morvanta" ? "rwxr-xr-x" : "rw-r--r--";
        EXPECT_EQ(mode.substr(1), wanted) << line;
    }
    // The listing holds directories as well as files, so it has more entries than files.
    EXPECT_GT(entries, static_cast<int>(expected.size()));
}

TEST_F(Package, LintianFindsNoErrorOrWarning)
{
    // --fail-on makes lintian exit non-zero when it emits any error or warning tag.
    const CommandResult lintian = run_command("/usr/bin/lintian", { "--fail-on", "error,warning", s_deb });
    EXPECT_EQ(lintian.exit_code, 0) << lintian.output;
}

TEST_F(Package, ExtractedProgramShowsItsWindow)
{
    const testing_support::XDisplay display;
    const auto window = start_and_read_window(display, s_scratch->path() / "root/usr/bin/morvanta");
    ASSERT_TRUE(window) << "no window of the packaged program";
    EXPECT_EQ(window->geometry.width, 372);
    EXPECT_EQ(window->geometry.height, 550);
}

}
}
