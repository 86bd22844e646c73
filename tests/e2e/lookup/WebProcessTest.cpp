// Both web views of the program, the banner and the lookup view, share one web process.

#include "tests/e2e/lookup/Pictures.h"
#include "tests/e2e/lookup/ServedPages.h"
#include "tests/support/ChildProcesses.h"

#include <gtest/gtest.h>

namespace lookup_e2e {
namespace {

TEST(WebProcess, BothViewsShareOneWebProcessAlsoAfterAQuery)
{
    ServedProgram program(standard_sites());
    const pid_t app = program.window().process().pid();
    EXPECT_EQ(testing_support::child_processes(app, "WebKitWebProces").size(), 1u);

    program.select_section(1);
    ASSERT_NO_FATAL_FAILURE(program.query(shown_number, shown_target));
    EXPECT_TRUE(program.shows(places::lookup_frame, decode_picture(shown_picture()), jpeg_tolerance));
    EXPECT_EQ(testing_support::child_processes(app, "WebKitWebProces").size(), 1u);
}

}
}
