#pragma once

#include "tests/support/FakeBrowser.h"
#include "tests/support/Keyboard.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/ProgramWindow.h"
#include "tests/support/ScreenImage.h"
#include "tests/support/TempDir.h"
#include "tests/support/XDisplay.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lookup_e2e {

using testing_support::Area;
using testing_support::Milliseconds;
namespace places = testing_support::places;

constexpr Milliseconds long_wait { 15000 };

// What the four hosts of the local build answer. Every other target gets a 404.
struct Sites {
    std::map<std::string, testing_support::HttpRoute> qqshow;
    std::vector<std::string> qqshow_hanging;
    std::map<std::string, testing_support::HttpRoute> portal;
};

// Whether the desktop has a default browser, the recording one, or none at all.
enum class DefaultBrowser { Recording, None };

// The local build of the program (MORVANTA_LOCAL_BINARY, or a copy of it installed elsewhere),
// driven through ProgramWindow, with a server of its own on each of its four hosts and a
// recording default browser. On construction it is started, its window found, and both views
// have asked for their first pages; it is killed on destruction.
class ServedProgram {
public:
    explicit ServedProgram(const Sites& sites, DefaultBrowser default_browser = DefaultBrowser::Recording,
                           const std::filesystem::path& program = MORVANTA_LOCAL_BINARY);

    testing_support::LocalHttpServer& qqshow() { return *m_qqshow; }
    testing_support::LocalHttpServer& portal() { return *m_portal; }
    testing_support::LocalHttpServer& trading() { return *m_trading; }
    testing_support::LocalHttpServer& home() { return *m_home; }
    testing_support::FakeBrowser& browser() { return m_browser; }
    testing_support::Keyboard& keyboard() { return m_keyboard; }
    // The program and its window.
    testing_support::ProgramWindow& window() { return *m_program; }

    // Waits until the area shows `expected` within the tolerance; on failure says how it
    // differs and saves what it showed as a PNG file.
    testing::AssertionResult shows(const Area& area, const testing_support::ScreenImage& expected, int tolerance);

    // ProgramWindow::select_section as a fatal failure of the test when it does not select.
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
    std::unique_ptr<testing_support::LocalHttpServer> m_qqshow;
    std::unique_ptr<testing_support::LocalHttpServer> m_portal;
    std::unique_ptr<testing_support::LocalHttpServer> m_trading;
    std::unique_ptr<testing_support::LocalHttpServer> m_home;
    testing_support::FakeBrowser m_browser;
    testing_support::TempDir m_shared_data;
    testing_support::XDisplay m_display;
    testing_support::Keyboard m_keyboard { m_display };
    std::unique_ptr<testing_support::ProgramWindow> m_program;
};

}
