// Whatever the QQ Show host answers, the program goes on working: the next query shows its
// picture, sections switch, the link labels open, and Esc ends it with exit code 0.

#include <gtest/gtest.h>

#include "tests/e2e/lookup/Pictures.h"
#include "tests/e2e/lookup/ServedPages.h"

namespace lookup_e2e {
namespace {

using testing_support::Rgb;
using testing_support::ScreenImage;

constexpr Rgb page_blue { 0, 96, 224 };

ScreenImage flat(const Area& area, Rgb colour)
{
    return ScreenImage(area.width, area.height, std::vector<Rgb>(std::size_t(area.width) * area.height, colour));
}

// A page all of one colour, whose body runs `script` and whose whole area is `content`.
std::string blue_page(const std::string& content, const std::string& script = {})
{
    return "<!DOCTYPE html><html style='background:rgb(0,96,224)'><title>page</title>"
           "<body style='margin:0;height:100vh'>" + content + "<script>" + script + "</script></body></html>";
}

// The program answers: sections switch back and forth and a link label opens.
void expect_answering(ServedProgram& program)
{
    ASSERT_NO_FATAL_FAILURE(program.select_section(2));
    ASSERT_NO_FATAL_FAILURE(program.select_section(0));
    ASSERT_NO_FATAL_FAILURE(program.select_section(1));
    ASSERT_NO_FATAL_FAILURE(program.open_with_label(trading_link().label, trading_link().address));
}

// ... and besides, the lookup frame shows a picture queried anew, and Esc ends the program with 0.
void expect_working(ServedProgram& program)
{
    ASSERT_NO_FATAL_FAILURE(expect_answering(program));
    ASSERT_NO_FATAL_FAILURE(program.query(shown_number, shown_target));
    EXPECT_TRUE(program.shows(places::lookup_frame, decode_picture(shown_picture()), jpeg_tolerance));
    EXPECT_EQ(program.close_with_escape(), 0);
}

struct Reply {
    const char* name;
    testing_support::HttpRoute route;
};

TEST(MisbehavingPages, RepliesThatAreNoPicture)
{
    const std::string& picture = shown_picture();
    const Reply replies[] {
        { "words", { "image/jpeg", "this is not a picture" } },
        { "cut", { "image/jpeg", picture.substr(0, picture.size() / 3) } },
        { "empty", { "image/jpeg", "" } },
        { "text", { "text/plain", "查无此号\n" } },
        { "binary", { "application/octet-stream", std::string("\0\1\2\3\xff\xd8", 6) } },
    };
    Sites sites = standard_sites();
    for (const Reply& reply : replies)
        sites.qqshow[std::string("/") + reply.name + "/8012/"] = reply.route;
    ServedProgram program(sites);
    program.select_section(1);
    for (const Reply& reply : replies) {
        SCOPED_TRACE(reply.name);
        ASSERT_NO_FATAL_FAILURE(program.query(reply.name, std::string("/") + reply.name + "/8012/"));
        ASSERT_NO_FATAL_FAILURE(program.query(shown_number, shown_target));
        EXPECT_TRUE(program.shows(places::lookup_frame, decode_picture(shown_picture()), jpeg_tolerance));
    }
    expect_working(program);
}

// A query while the last one still loads starts at once.
TEST(MisbehavingPages, AHostThatNeverAnswers)
{
    Sites sites = standard_sites();
    sites.qqshow_hanging.push_back("/hang/8012/");
    ServedProgram program(sites);
    program.select_section(1);
    ASSERT_NO_FATAL_FAILURE(program.query("hang", "/hang/8012/"));
    expect_working(program);
}

struct ScriptCase {
    const char* name;
    std::string script;
};

// A program whose lookup view has been asked for a blue page that runs the case's script.
class ScriptedPageProgram : public ServedProgram {
public:
    explicit ScriptedPageProgram(const ScriptCase& c)
        : ServedProgram(sites_with(c))
    {
        select_section(1);
        query(c.name, target_of(c));
    }

private:
    static std::string target_of(const ScriptCase& c) { return std::string("/") + c.name + "/8012/"; }

    static Sites sites_with(const ScriptCase& c)
    {
        Sites sites = standard_sites();
        sites.qqshow[target_of(c)] = html(blue_page("", c.script));
        return sites;
    }
};

// Pages that ask for the engine's dialog or keep the engine busy for good, after the user
// clicked into them.
TEST(MisbehavingPages, PagesThatRunScripts)
{
    const ScriptCase cases[] {
        { "alert", "alert('QQ')" },
        { "busy", "setTimeout(() => { for (;;) {} }, 300)" },
    };
    for (const ScriptCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPageProgram program(c);
        ASSERT_FALSE(HasFatalFailure());
        program.window().click(places::lookup_frame);
        ASSERT_NO_FATAL_FAILURE(expect_answering(program));
        program.window().click(places::edit_box);
        EXPECT_EQ(program.close_with_escape(), 0);
    }
}

// The view claims no key of the window's: Esc pressed in it ends the program whatever the
// page does with keys.
TEST(MisbehavingPages, EscInTheViewEndsTheProgram)
{
    const ScriptCase cases[] {
        { "plain", "" },
        { "keys", "for (const t of ['keydown', 'keypress', 'keyup'])"
                  "  addEventListener(t, e => { e.preventDefault(); e.stopPropagation(); }, true)" },
        { "busy", "setTimeout(() => { for (;;) {} }, 300)" },
    };
    for (const ScriptCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPageProgram program(c);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(program.shows(places::lookup_frame, flat(places::lookup_frame, page_blue), 0));
        program.window().click(places::lookup_frame);
        EXPECT_EQ(program.close_with_escape(), 0);
    }
}

// A link followed inside the view loads in the view.
TEST(MisbehavingPages, ALinkInTheViewLoadsInTheView)
{
    Sites sites = standard_sites();
    sites.qqshow["/link/8012/"] = html(blue_page(
        "<a href='" + shown_target + "' style='display:block;width:100%;height:100%'></a>"));
    ServedProgram program(sites);
    program.select_section(1);
    ASSERT_NO_FATAL_FAILURE(program.query("link", "/link/8012/"));
    ASSERT_TRUE(program.shows(places::lookup_frame, flat(places::lookup_frame, page_blue), 0));
    program.window().click(places::lookup_frame);
    ASSERT_TRUE(program.qqshow().wait_for_request(shown_target, long_wait));
    EXPECT_TRUE(program.shows(places::lookup_frame, decode_picture(shown_picture()), jpeg_tolerance));
}

// A page that opens a window of its own when clicked gets a separate browser window, which
// the page can close again; the program goes on as before.
TEST(MisbehavingPages, APageThatOpensANewWindow)
{
    Sites sites = standard_sites();
    sites.qqshow["/opener/8012/"] = html(blue_page(
        "<div style='width:100%;height:100%' onclick=\"window.open('/popup.html')\"></div>"));
    sites.qqshow["/popup.html"] = html(
        "<!DOCTYPE html><title>Popup page</title>"
        "<body style='margin:0'><div style='width:100vw;height:100vh' onclick='window.close()'></div>");
    ServedProgram program(sites);
    program.select_section(1);
    ASSERT_NO_FATAL_FAILURE(program.query("opener", "/opener/8012/"));
    ASSERT_TRUE(program.shows(places::lookup_frame, flat(places::lookup_frame, page_blue), 0));

    program.window().click(places::lookup_frame);
    ASSERT_TRUE(program.qqshow().wait_for_request("/popup.html", long_wait));
    std::optional<testing_support::WindowId> popup = program.window().display().find_window_by_name("Popup page", long_wait);
    ASSERT_TRUE(popup) << "no browser window appeared";
    ASSERT_NE(*popup, program.window().window());
    std::optional<testing_support::WindowGeometry> place = program.window().display().geometry(*popup);
    ASSERT_TRUE(place);
    program.window().pointer().click(place->x + place->width / 2, place->y + place->height / 2);
    EXPECT_TRUE(program.window().display().wait_gone(*popup, long_wait));

    expect_working(program);
}

}
}
