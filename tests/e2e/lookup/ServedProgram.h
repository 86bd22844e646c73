#pragma once

#include "tests/e2e/lookup/WindowPlaces.h"
#include "tests/support/AppProcess.h"
#include "tests/support/FakeBrowser.h"
#include "tests/support/Keyboard.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/Pointer.h"
#include "tests/support/ScreenImage.h"
#include "tests/support/TempDir.h"
#include "tests/support/XDisplay.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lookup_e2e {

using testing_support::Milliseconds;

constexpr Milliseconds long_wait { 15000 };

// What the four hosts of the local build answer. Every other target gets a 404.
struct Sites {
    std::map<std::string, testing_support::HttpRoute> qqshow;
    std::vector<std::string> qqshow_hanging;
    std::map<std::string, testing_support::HttpRoute> portal;
};

// Whether the desktop has a default browser, the recording one, or none at all.
enum class DefaultBrowser { Recording, None };

// The local build of the program (MORVANTA_LOCAL_BINARY) with a server of its own on each of
// its four hosts and a recording default browser, in a desktop session of its own. On
// construction it is started, its window found, and both views have asked for their first
// pages; it is killed on destruction.
class ServedProgram {
public:
    explicit ServedProgram(const Sites& sites, DefaultBrowser default_browser = DefaultBrowser::Recording);

    testing_support::LocalHttpServer& qqshow() { return *m_qqshow; }
    testing_support::LocalHttpServer& portal() { return *m_portal; }
    testing_support::LocalHttpServer& trading() { return *m_trading; }
    testing_support::LocalHttpServer& home() { return *m_home; }
    testing_support::FakeBrowser& browser() { return m_browser; }
    testing_support::AppProcess& app() { return *m_app; }
    const testing_support::XDisplay& display() const { return m_display; }
    testing_support::Pointer& pointer() { return m_pointer; }
    testing_support::Keyboard& keyboard() { return m_keyboard; }
    testing_support::WindowId window() const { return m_window; }

    // A point of the window, in screen coordinates.
    testing_support::Point at(int x, int y) const;
    testing_support::Point centre_of(const Area& area) const;
    void click(const Area& area);
    // What the screen shows in an area of the window.
    testing_support::ScreenImage grab(const Area& area) const;
    // Waits until the area shows `expected` within the tolerance; on failure says how it
    // differs and saves what it showed as a PNG file.
    testing::AssertionResult shows(const Area& area, const testing_support::ScreenImage& expected, int tolerance);

    // Clicks the section's plate and waits until the header strip shows it selected.
    void select_section(int section);
    // Replaces the text of the number box by `text` ("" empties it), through the keyboard.
    void type_number(const std::string& text);
    void click_query();
    // Types `text` and clicks the query button, then waits for `target` at the QQ Show host.
    void query(const std::string& text, const std::string& target);
    // How often `target` has reached the QQ Show host so far.
    std::size_t times_requested(const std::string& target);
    // A press of the left button on a link label, and the wait for the browser to have opened
    // its address once more: when it returns, every input sent before has been handled.
    void open_with_label(const Area& label, const std::string& address);

    // The top-level windows that are shown, the program's and any other: name and place.
    std::vector<std::string> shown_windows() const;

    // Esc to the window; the exit code, or nothing if it did not end.
    std::optional<int> close_with_escape();

private:
    testing_support::TempDir m_session;
    std::unique_ptr<testing_support::LocalHttpServer> m_qqshow;
    std::unique_ptr<testing_support::LocalHttpServer> m_portal;
    std::unique_ptr<testing_support::LocalHttpServer> m_trading;
    std::unique_ptr<testing_support::LocalHttpServer> m_home;
    testing_support::FakeBrowser m_browser;
    testing_support::XDisplay m_display;
    testing_support::Pointer m_pointer { m_display };
    testing_support::Keyboard m_keyboard { m_display };
    std::unique_ptr<testing_support::AppProcess> m_app;
    testing_support::WindowId m_window { 0 };
};

}
