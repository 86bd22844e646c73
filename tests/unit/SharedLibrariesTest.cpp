// The libraries behind a library, as ldd lists them: the paths in its order, and nothing of
// what it lists that is no file to load.

#include <gtest/gtest.h>

#include "platform/SharedLibraries.h"

#include <algorithm>
#include <filesystem>

namespace {

using platform::shared_libraries::needed_by;
using platform::shared_libraries::paths_in_listing;
using Paths = std::vector<std::filesystem::path>;

TEST(SharedLibraries, ListingGivesThePathsFoundInItsOrder)
{
    const std::string listing = "\tlinux-vdso.so.1 (0x00007ffc1f5e2000)\n"
                                "\tlibz.so.1 => /lib/x86_64-linux-gnu/libz.so.1 (0x00007f2b1a000000)\n"
                                "\tlibmissing.so.3 => not found\n"
                                "\tlibc.so.6 => /lib/x86_64-linux-gnu/libc.so.6 (0x00007f2b19e00000)\n"
                                "\t/lib64/ld-linux-x86-64.so.2 (0x00007f2b1a2f0000)\n"
                                "\tlibodd.so => /opt/with space/libodd.so (0x00007f2b19c00000)\n";
    EXPECT_EQ(paths_in_listing(listing),
              (Paths { "/lib/x86_64-linux-gnu/libz.so.1", "/lib/x86_64-linux-gnu/libc.so.6", "/opt/with space/libodd.so" }));
}

TEST(SharedLibraries, NothingToListGivesNoPaths)
{
    for (const char* listing : { "", "\tnot a dynamic executable\n", "\tstatically linked\n" })
        EXPECT_TRUE(paths_in_listing(listing).empty()) << listing;
}

TEST(SharedLibraries, ARealLibraryNeedsTheCLibraryAndAMissingFileNothing)
{
    // This test program's own libraries: the C++ library stands on the C library.
    const Paths own = needed_by(std::filesystem::read_symlink("/proc/self/exe"));
    ASSERT_FALSE(own.empty());
    EXPECT_TRUE(std::any_of(own.begin(), own.end(), [](const auto& path) { return path.filename() == "libc.so.6"; }));
    EXPECT_TRUE(needed_by("/nonexistent/library.so").empty());
}

}
