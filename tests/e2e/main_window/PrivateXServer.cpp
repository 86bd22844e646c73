#include "tests/e2e/main_window/PrivateXServer.h"

#include <X11/Xlib.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace main_window {

using namespace testing_support;

namespace {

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
        const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
        const std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
        if (std::filesystem::exists(socket) || std::filesystem::exists(lock))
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
