#include "tests/e2e/install/ProgramWindowFacts.h"

#include "tests/support/AppProcess.h"
#include "tests/support/Environment.h"
#include "tests/support/TempDir.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace install {

using namespace testing_support;

namespace {

void read_class(Display* display, WindowId window, WindowFacts& facts)
{
    XClassHint hint {};
    if (!XGetClassHint(display, window, &hint))
        return;
    facts.class_name = hint.res_name ? hint.res_name : "";
    facts.class_class = hint.res_class ? hint.res_class : "";
    XFree(hint.res_name);
    XFree(hint.res_class);
}

void read_icon_size(Display* display, WindowId window, WindowFacts& facts)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    Atom icon = XInternAtom(display, "_NET_WM_ICON", False);
    if (XGetWindowProperty(display, window, icon, 0, 2, False, XA_CARDINAL, &type, &format, &count, &remaining,
                           &data) == Success && data) {
        if (format == 32 && count == 2) {
            const auto* values = reinterpret_cast<const unsigned long*>(data);
            facts.icon_width = static_cast<int>(values[0]);
            facts.icon_height = static_cast<int>(values[1]);
        }
        XFree(data);
    }
}

// The program's folder is its working directory after start, whatever it was started from;
// this one differs from both, so nothing may rely on either.
class StartedElsewhere {
public:
    explicit StartedElsewhere(const std::filesystem::path& binary)
    {
        const auto previous = std::filesystem::current_path();
        std::filesystem::current_path(m_elsewhere.path());
        m_process.emplace(binary, std::vector<std::string> {}, desktop_environment(m_home.path()));
        std::filesystem::current_path(previous);
    }

    int pid() const { return m_process->pid(); }

private:
    TempDir m_home;
    TempDir m_elsewhere;
    std::optional<AppProcess> m_process;
};

}

std::optional<WindowFacts> start_and_read_window(const XDisplay& display, const std::filesystem::path& binary)
{
    StartedElsewhere program(binary);
    std::optional<WindowId> window;
    wait_until(
        [&] {
            window = display.find_window([&](WindowId candidate, const std::string& title) {
                return title == "Morvanta" && display.pid_of(candidate) == program.pid();
            });
            return window.has_value();
        },
        Milliseconds(30000), Milliseconds(20));
    if (!window)
        return std::nullopt;
    WindowFacts facts;
    if (auto geometry = display.geometry(*window))
        facts.geometry = *geometry;
    read_class(display.get(), *window, facts);
    read_icon_size(display.get(), *window, facts);
    return facts;
}

}
