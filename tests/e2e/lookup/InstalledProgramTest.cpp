// The program as `cmake --install` lays it out, away from the build tree: it finds its web
// view module from its own folder and both views load their pages; without the module it
// still runs, only without web views.

#include "tests/e2e/lookup/Pictures.h"
#include "tests/e2e/lookup/ServedPages.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace lookup_e2e {
namespace {

using testing_support::Rgb;
using testing_support::ScreenImage;

// The banner page is one colour, and so is all of the banner that shows it.
const std::string banner_page = "<!DOCTYPE html><body style='background:rgb(40,160,90)'>";
ScreenImage banner_of_its_colour()
{
    const testing_support::Area& banner = places::banner;
    return ScreenImage(banner.width, banner.height, std::vector<Rgb>(banner.width * banner.height, Rgb { 40, 160, 90 }));
}

// The default installation and the local build's, into `prefix`.
testing::AssertionResult install(const std::filesystem::path& prefix)
{
    for (const std::string component : { "", " --component local_build" }) {
        const std::string command = std::string("'") + CMAKE_COMMAND_PATH + "' --install '" + MORVANTA_BUILD_DIR
            + "' --prefix '" + prefix.string() + "'" + component + " >/dev/null";
        if (std::system(command.c_str()) != 0)
            return testing::AssertionFailure() << "failed: " << command;
    }
    return testing::AssertionSuccess();
}

TEST(InstalledProgram, FindsItsWebViewsAndBothLoadTheirPages)
{
    testing_support::TempDir prefix;
    ASSERT_TRUE(install(prefix.path()));
    Sites sites = standard_sites();
    sites.portal["/"] = html(banner_page);

    ServedProgram program(sites, DefaultBrowser::Recording, prefix.path() / "bin" / "morvanta_local");
    EXPECT_TRUE(program.shows(places::banner, banner_of_its_colour(), 0));
    program.select_section(1);
    EXPECT_TRUE(program.shows(places::lookup_frame, decode_picture(start_picture()), jpeg_tolerance));
}

TEST(InstalledProgram, WithoutItsWebViewModuleRunsOnAndSaysWhy)
{
    testing_support::TempDir prefix;
    ASSERT_TRUE(install(prefix.path()));
    const std::filesystem::path module = prefix.path() / MORVANTA_INSTALL_LIBDIR / "morvanta/modules/webview.so";
    ASSERT_TRUE(std::filesystem::remove(module)) << module;

    testing_support::XDisplay display;
    testing_support::ProgramWindow program(display, {}, prefix.path() / "bin" / "morvanta_local");
    ASSERT_TRUE(program.wait_for_window()) << program.process().stderr_text();
    EXPECT_TRUE(testing_support::wait_until(
        [&] { return program.process().stderr_text().find("no web views") != std::string::npos; }, long_wait))
        << program.process().stderr_text();
    EXPECT_TRUE(program.select_section(1));
    EXPECT_TRUE(program.select_section(0));
    EXPECT_TRUE(program.process().running());
}

}
}
