/*
 * Runs a private session bus in a temporary home and answers questions about the program through a
 * Python AT-SPI client script, run once per question. The constructor starts the bus and waits for
 * its socket. A program started with program_environment joins that bus, and wait_for_program
 * polls until the client sees it. objects, find, act and focused each run the client and parse its
 * output. Destruction stops the bus and clears the accessibility bus address from the X root
 * window.
 */
#include "tests/e2e/main_window/ScreenReader.h"

#include "tests/support/Files.h"
#include "tests/support/Wait.h"

#include <X11/Xlib.h>

#include <filesystem>
#include <sstream>
#include <stdexcept>

namespace main_window {

using namespace testing_support;

namespace {

const std::filesystem::path client_script =
    std::filesystem::path(MORVANTA_TEST_DATA).parent_path() / "e2e/main_window/atspi_client.py";
constexpr Milliseconds client_timeout { 30'000 };
// The client's exit code for a program that is not on the bus yet; it yields empty output instead
// of an error.
constexpr int not_on_the_bus_yet = 3;

// The accessibility bus leaves its address on the X server's root window, where programs look
// first: a stale one from an earlier run would lead them to a bus that is gone.
void forget_accessibility_bus()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return;
    // Passing True looks the atom up without creating it, so nothing is deleted when no run ever
    // set it.
    if (Atom property = XInternAtom(display, "AT_SPI_BUS", True); property != None)
        XDeleteProperty(display, DefaultRootWindow(display), property);
    XCloseDisplay(display);
}

// Empty parts are dropped, so "a,,b," gives {a, b} and an empty text gives an empty set.
std::set<std::string> split(const std::string& text, char separator)
{
    std::set<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, separator);)
        if (!part.empty())
            parts.insert(part);
    return parts;
}

}

ScreenReader::ScreenReader()
    : m_address("unix:path=" + (m_home.path() / "bus").string())
{
    const auto runtime = m_home.path() / "runtime";
    std::filesystem::create_directories(runtime);
    // Owner-only access, replacing whatever permissions the folder had.
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace);
    // Services that the bus starts (the accessibility bus and its registry) find it through
    // this environment and keep their sockets in the test's folder.
    const Environment environment {
        { "DBUS_SESSION_BUS_ADDRESS", m_address },
        { "HOME", m_home.path().string() },
        { "XDG_RUNTIME_DIR", runtime.string() },
    };
    // Cleared before the bus starts, so that no program follows an earlier run's address.
    forget_accessibility_bus();
    m_bus = std::make_unique<AppProcess>("/usr/bin/dbus-daemon",
                                         std::vector<std::string> { "--session", "--nofork", "--address=" + m_address },
                                         environment);
    // The bus counts as ready once its socket file exists.
    if (!wait_until([this] { return std::filesystem::exists(m_home.path() / "bus"); }, Milliseconds(10'000)))
        throw std::runtime_error("the session bus did not start: " + m_bus->stderr_text());
}

// The bus's process group holds the accessibility services too: all end together.
ScreenReader::~ScreenReader()
{
    // The bus process ends first; the root-window address is cleared afterwards.
    m_bus.reset();
    forget_accessibility_bus();
}

Environment ScreenReader::program_environment() const
{
    return { { "DBUS_SESSION_BUS_ADDRESS", m_address }, { "NO_AT_BRIDGE", "0" } };
}

std::string ScreenReader::client(const std::vector<std::string>& arguments)
{
    std::vector<std::string> all { client_script.string() };
    all.insert(all.end(), arguments.begin(), arguments.end());
    AppProcess client("/usr/bin/python3", all, { { "DBUS_SESSION_BUS_ADDRESS", m_address } });
    const auto code = client.wait_exit(client_timeout);
    if (code == not_on_the_bus_yet)
        return "";
    if (code != 0)
        throw std::runtime_error("the AT-SPI client failed: " + client.stderr_text());
    return client.stdout_text();
}

bool ScreenReader::wait_for_program()
{
    // Polls every 200 ms for up to 30 s; the client returns "" while the program is not on the
    // bus.
    return wait_until([this] { return !client({ "tree" }).empty(); }, client_timeout, Milliseconds(200));
}

std::vector<Accessible> ScreenReader::objects()
{
    std::vector<Accessible> found;
    std::istringstream lines(client({ "tree" }));
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> fields;
        std::istringstream in(line);
        for (std::string field; std::getline(in, field, '\t');)
            fields.push_back(field);
        // Each line holds tab-separated role, name, states, actions and labelled-by. Resizing pads
        // short lines with empty fields and drops extras, so "push button\tOK" gets empty states,
        // actions and label.
        fields.resize(5);
        found.push_back({ fields[0], fields[1], split(fields[2], ','), fields[3], fields[4] });
    }
    return found;
}

std::vector<Accessible> ScreenReader::find(const std::string& role, const std::string& name)
{
    std::vector<Accessible> found;
    for (Accessible& object : objects()) {
        if (object.role == role && object.name == name)
            found.push_back(std::move(object));
    }
    return found;
}

void ScreenReader::act(const std::string& name)
{
    // The output is ignored; only a client failure, thrown by client(), reaches the caller.
    client({ "act", name });
}

std::string ScreenReader::focused()
{
    std::string name = client({ "focused" });
    // Trailing newlines are stripped so that the name compares equal to plain strings.
    while (!name.empty() && name.back() == '\n')
        name.pop_back();
    return name;
}

}
