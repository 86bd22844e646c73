#include "tests/e2e/main_window/PrivateXServer.h"

#include <X11/Xlib.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace main_window {

using namespace testing_support;

namespace {

// Whether a live server holds display number n. A server that was killed leaves its lock
// behind with the number of a process that is gone; the next server takes such a number over.
bool in_use(int n)
{
    std::ifstream lock("/tmp/.X" + std::to_string(n) + "-lock");
    if (!lock)
        return false;
    long pid = 0;
    return !(lock >> pid) || pid <= 0 || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}

bool can_connect(const std::string& name)
{
    Display* display = XOpenDisplay(name.c_str());
    if (!display)
        return false;
    XCloseDisplay(display);
    return true;
}

}

PrivateXServer::PrivateXServer(int width, int height)
{
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    // Numbers well away from those the project's scripts pick.
    for (int n = 160; n < 260; ++n) {
        if (in_use(n))
            continue;
        const std::string name = ":" + std::to_string(n);
        auto process = std::make_unique<AppProcess>(
            "/usr/bin/Xvfb", std::vector<std::string> { name, "-screen", "0", screen, "-nolisten", "tcp", "-noreset" });
        if (wait_until([&] { return !process->running() || can_connect(name); }, Milliseconds(10000))
            && process->running()) {
            m_name = name;
            m_process = std::move(process);
            return;
        }
        // Another server took the number meanwhile: try the next one.
    }
    throw std::runtime_error("no free display number for Xvfb");
}

PrivateXServer::~PrivateXServer()
{
    // Asked to end, the server removes its lock and socket; killed, it would leave them.
    ::kill(m_process->pid(), SIGTERM);
    m_process->wait_exit(Milliseconds(5000));
}

DisplayVariable::DisplayVariable(const std::string& display)
{
    if (const char* previous = std::getenv("DISPLAY")) {
        m_previous = previous;
        m_had_previous = true;
    }
    setenv("DISPLAY", display.c_str(), 1);
}

DisplayVariable::~DisplayVariable()
{
    if (m_had_previous)
        setenv("DISPLAY", m_previous.c_str(), 1);
    else
        unsetenv("DISPLAY");
}

}
