/*
 * Runs the program against local HTTP servers and drives it from outside. The constructor starts
 * servers for the QQ Show, portal, trading and home hosts on the build's ports, launches the
 * program and waits until both views ask for their first pages. Tests then act through clicks and
 * keys and judge the result by the request logs, the browser's list of opened addresses and screen
 * grabs. Most checks count the matches before an action and then wait for that count to rise.
 */
#include "tests/e2e/lookup/ServedProgram.h"

#include "tests/e2e/lookup/Pictures.h"
#include "tests/e2e/lookup/ServedPages.h"
#include "tests/support/Environment.h"

#include <gtest/gtest.h>

// After GoogleTest: Xlib's macros clash with its names.
#include <X11/Xlib.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <unistd.h>

#ifndef MORVANTA_LOCAL_BINARY
#error "MORVANTA_LOCAL_BINARY must name the local build of the program"
#endif

namespace lookup_e2e {

using namespace testing_support;

namespace {

// Saves an image for a look at a failure; its path.
std::string save_for_failure(const ScreenImage& image)
{
    // The counter is static for the process, so each saved image gets the next number; with pid
    // 4242, the second failure saves lookup_e2e_4242_2.png.
    static int failures = 0;
    const std::filesystem::path saved = std::filesystem::path(testing::TempDir())
        / ("lookup_e2e_" + std::to_string(getpid()) + "_" + std::to_string(++failures) + ".png");
    image.save_png(saved);
    return saved.string();
}

std::unique_ptr<LocalHttpServer> serve(int port, const std::map<std::string, HttpRoute>& routes,
                                       const std::vector<std::string>& hanging = {})
{
    return std::make_unique<LocalHttpServer>(static_cast<std::uint16_t>(port), routes, hanging);
}

// The system's shared data folders as one folder of links to all of their entries but the
// applications: the desktop has no program for anything, yet the MIME database, the settings
// schemas and the rest are there.
std::filesystem::path shared_data_without_applications(const std::filesystem::path& folder)
{
    namespace fs = std::filesystem;
    // /usr/local/share comes first, so when both folders hold an entry of the same name, its link
    // is made and the /usr/share one is skipped.
    for (const fs::path system : { "/usr/local/share", "/usr/share" }) {
        std::error_code error;
        for (const fs::directory_entry& entry : fs::directory_iterator(system, error)) {
            const fs::path link = folder / entry.path().filename();
            // symlink_status also sees a link that is already present, even a broken one, so no
            // name is linked twice.
            if (entry.path().filename() != "applications" && !fs::exists(fs::symlink_status(link)))
                fs::create_symlink(entry.path(), link);
        }
    }
    return folder;
}

}

ServedProgram::ServedProgram(const Sites& sites, DefaultBrowser default_browser, const std::filesystem::path& program)
    : m_qqshow(serve(MORVANTA_LOCAL_QQSHOW_PORT, sites.qqshow, sites.qqshow_hanging))
    , m_portal(serve(MORVANTA_LOCAL_PORTAL_PORT, sites.portal))
    , m_trading(serve(MORVANTA_LOCAL_TRADING_PORT, {}))
    , m_home(serve(MORVANTA_LOCAL_HOME_PORT, {}))
{
    // Recording takes m_browser's environment, whose opened list open_with_label reads; the other
    // choice only sets XDG_DATA_DIRS to the linked folder.
    const Environment environment = default_browser == DefaultBrowser::Recording
        ? m_browser.environment()
        : Environment { { "XDG_DATA_DIRS", shared_data_without_applications(m_shared_data.path()).string() } };
    m_program = std::make_unique<ProgramWindow>(m_display, environment, program);
    m_program->require_window(long_wait);
    // Every test starts from both views' first pages, so that what it counts is its own.
    if (!m_qqshow->wait_for_request(start_target, long_wait) || !m_portal->wait_for_request(banner_target, long_wait))
        throw std::runtime_error("the views did not ask for their first pages: " + m_program->process().stderr_text());
}

testing::AssertionResult ServedProgram::shows(const Area& area, const ScreenImage& expected, int tolerance)
{
    std::optional<ScreenImage> shown;
    // Each attempt replaces `shown` with a fresh grab, so on timeout the message and the saved
    // file describe the last screen seen; success needs no pixel counted as differing within the
    // tolerance.
    if (wait_until([&] { shown = m_program->grab(area); return compare(*shown, expected, tolerance).differing == 0; }, long_wait))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the area at (" << area.x << ", " << area.y << ") does not show the picture: "
                                       << compare(*shown, expected, tolerance) << "; what it showed: "
                                       << save_for_failure(*shown);
}

void ServedProgram::select_section(int section)
{
    // A failed ASSERT returns only from this function, so callers stop on it through
    // ASSERT_NO_FATAL_FAILURE or HasFatalFailure.
    ASSERT_TRUE(m_program->select_section(section)) << "section " << section << " was not selected";
}

void ServedProgram::type_number(const std::string& text)
{
    m_program->click(places::edit_box);
    // Ctrl+A and then BackSpace clear whatever the box held, so the typed text replaces it and an
    // empty text leaves the box empty.
    m_keyboard.key_combo({ XK_Control_L, XK_a });
    m_keyboard.key(XK_BackSpace);
    m_keyboard.type_text(text);
}

void ServedProgram::click_query()
{
    m_program->click(places::query_button);
}

void ServedProgram::query(const std::string& text, const std::string& target)
{
    // Counting the requests, rather than only looking for the target, lets a repeat of the same
    // query show up as a new request.
    const std::size_t before = times_requested(target);
    type_number(text);
    click_query();
    ASSERT_TRUE(wait_until([&] { return times_requested(target) > before; }, long_wait))
        << "no request for " << target << " after querying \"" << text << "\"; the requests: "
        << testing::PrintToString(m_qqshow->requests()) << "; the window: " << save_for_failure(m_program->grab())
        << "; the program said: " << m_program->process().stderr_text();
}

std::size_t ServedProgram::times_requested(const std::string& target)
{
    auto requests = m_qqshow->requests();
    // Targets must match whole, so /10001/8012/ does not count a request for /10001/8012/8012.jpg.
    return static_cast<std::size_t>(std::count(requests.begin(), requests.end(), target));
}

void ServedProgram::open_with_label(const Area& label, const std::string& address)
{
    auto times_opened = [&] {
        auto opened = m_browser.opened();
        return std::count(opened.begin(), opened.end(), address);
    };
    const auto before = times_opened();
    m_program->click(label);
    ASSERT_TRUE(wait_until([&] { return times_opened() > before; }, long_wait))
        << "the link label did not open " << address << "; opened: " << testing::PrintToString(m_browser.opened())
        << "; the program said: " << m_program->process().stderr_text();
}

// Lists the root's viewable children that have a geometry, each as name WxH+X+Y, for example
// "Popup page 800x600+10+20"; if XQueryTree fails, the list is empty.
std::vector<std::string> ServedProgram::shown_windows() const
{
    Window root_window = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    std::vector<std::string> shown;
    if (!XQueryTree(m_display.get(), m_display.root(), &root_window, &parent, &children, &count))
        return shown;
    for (unsigned int i = 0; i < count; ++i) {
        std::optional<WindowGeometry> place = m_display.geometry(children[i]);
        if (!place || !m_display.is_viewable(children[i]))
            continue;
        shown.push_back(m_display.name_of(children[i]).value_or("(no name)") + " " + std::to_string(place->width)
                        + "x" + std::to_string(place->height) + "+" + std::to_string(place->x) + "+"
                        + std::to_string(place->y));
    }
    // Xlib allocated the children array, so it has to be released with XFree.
    if (children)
        XFree(children);
    return shown;
}

std::optional<int> ServedProgram::close_with_escape()
{
    m_keyboard.key(XK_Escape);
    return m_program->process().wait_exit(long_wait);
}

}
