/*
 * Starts a program on an X display from a fresh working directory and reads what the desktop sees
 * of its main window: geometry, WM_CLASS and its first icon's size. start_and_read_window creates
 * the process while a scoped WorkingDirectory is active, then waits for the window through
 * ProgramWindow. read_class and read_icon_size fill WindowFacts, leaving its defaults wherever a
 * property is absent.
 */
#include "tests/e2e/install/ProgramWindowFacts.h"

#include "tests/support/ProgramWindow.h"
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
    // XGetClassHint returns zero when WM_CLASS is unset, and the facts then keep empty strings.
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
    // Only two CARDINALs are requested, because _NET_WM_ICON begins with the first image's width
    // and height, followed by its pixels.
    if (XGetWindowProperty(display, window, icon, 0, 2, False, XA_CARDINAL, &type, &format, &count, &remaining,
                           &data) == Success && data) {
        if (format == 32 && count == 2) {
            // For format 32, Xlib returns the values as longs, so they are read as unsigned long
            // and not as 32-bit ints.
            const auto* values = reinterpret_cast<const unsigned long*>(data);
            facts.icon_width = static_cast<int>(values[0]);
            facts.icon_height = static_cast<int>(values[1]);
        }
        XFree(data);
    }
}

// The working directory for as long as it lives; the previous one again afterwards.
class WorkingDirectory {
public:
    explicit WorkingDirectory(const std::filesystem::path& folder)
        : m_previous(std::filesystem::current_path())
    {
        // The working directory is process-wide, so a process started while this object lives
        // inherits the folder.
        std::filesystem::current_path(folder);
    }
    // The destructor restores the old directory, even when starting the program throws.
    ~WorkingDirectory() { std::filesystem::current_path(m_previous); }
    // Copying is deleted so that two objects never restore the same directory.
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;

private:
    std::filesystem::path m_previous;
};

}

std::optional<WindowFacts> start_and_read_window(const XDisplay& display, const std::filesystem::path& binary)
{
    // The program makes its own folder its working directory; it is started from a third one,
    // so that nothing may rely on the folder it was started from either.
    const TempDir elsewhere;
    std::optional<ProgramWindow> program;
    {
        const WorkingDirectory started_in(elsewhere.path());
        program.emplace(display, Environment {}, binary);
    }
    if (!program->wait_for_window())
        return std::nullopt;
    WindowFacts facts;
    // A missing geometry leaves the default WindowGeometry in the facts.
    if (auto geometry = program->geometry())
        facts.geometry = *geometry;
    read_class(display.get(), program->window(), facts);
    read_icon_size(display.get(), program->window(), facts);
    return facts;
}

}
