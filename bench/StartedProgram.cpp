/*
 * Starts a program and times when the pixels of its top-level window settle, watching from outside
 * through the X server. The constructor selects root substructure events before spawning, so no
 * window creation is missed. take_events puts Damage on each created window and adopts the first
 * mapped window of the expected size. changed reads that window and compares it with the last
 * read, and last_change repeats this until the quiet period passes. first_frame and change_after
 * build on these, and the destructor kills the whole process group.
 */
#include "bench/StartedProgram.h"

#include <X11/Xutil.h>

#include <csignal>
#include <cstring>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace bench {

namespace {

// Returning 0 lets Xlib carry on instead of exiting on an error.
int ignore_errors(Display*, XErrorEvent*)
{
    return 0; // windows come and go while we look at them
}

double ms_between(StartedProgram::Clock::time_point from, StartedProgram::Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

}

StartedProgram::StartedProgram(Display* display, const std::vector<std::string>& command, int width, int height,
                               std::optional<Rect> left_out)
    : m_display(display)
    , m_width(width)
    , m_height(height)
    , m_left_out(left_out)
{
    XSetErrorHandler(ignore_errors);
    int damage_error = 0;
    // Keeps the Damage event base; take_events adds XDamageNotify to it to recognise damage
    // events.
    XDamageQueryExtension(m_display, &m_damage_event, &damage_error);
    std::vector<char*> argv;
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // A group of 0 makes the child lead a new group under its own pid, so the destructor's kill of
    // -pid reaches everything it starts.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    // Watch for new top-level windows from before the program can make one.
    XSelectInput(m_display, DefaultRootWindow(m_display), SubstructureNotifyMask);
    // Discards events already queued, so only those after this point are seen.
    XSync(m_display, True);
    m_start = Clock::now();
    // posix_spawn does no PATH search, so command[0] must be a path; it returns an error number
    // rather than setting errno.
    const int failed = posix_spawn(&m_pid, argv[0], nullptr, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    if (failed)
        throw std::runtime_error("cannot start " + command[0] + ": " + std::strerror(failed));
}

StartedProgram::~StartedProgram()
{
    // A negative pid signals the whole group; waitpid then reaps the leader.
    kill(-m_pid, SIGKILL);
    waitpid(m_pid, nullptr, 0);
    for (Damage damage : m_damages)
        XDamageDestroy(m_display, damage);
    XSelectInput(m_display, DefaultRootWindow(m_display), NoEventMask);
    // Drops leftover events so that the next program watched on this display starts clean.
    XSync(m_display, True);
}

double StartedProgram::ms_since_start() const
{
    return ms_between(m_start, Clock::now());
}

std::optional<double> StartedProgram::first_frame(std::chrono::milliseconds quiet, std::chrono::milliseconds limit)
{
    // Waits in 20 ms slices; poll on the connection wakes early when events arrive.
    while (!m_window && Clock::now() - m_start < limit) {
        take_events();
        pollfd descriptor { ConnectionNumber(m_display), POLLIN, 0 };
        poll(&descriptor, 1, 20);
    }
    if (!m_window)
        return std::nullopt;
    // With m_shown still empty, the first successful read always counts as a change and becomes
    // the baseline.
    const auto first = changed();
    const auto last = last_change(quiet);
    if (last)
        return ms_between(m_start, *last);
    // With no later change, the first read's time stands, as for a window already complete when
    // mapped.
    return first ? std::optional(ms_between(m_start, *first)) : std::nullopt;
}

std::optional<double> StartedProgram::change_after(const std::function<void(int x, int y)>& act,
                                                   std::chrono::milliseconds quiet)
{
    if (!m_window)
        return std::nullopt;
    int x = 0, y = 0;
    Window child;
    // The window's origin in root coordinates, so act can aim at places on the screen.
    XTranslateCoordinates(m_display, m_window, DefaultRootWindow(m_display), 0, 0, &x, &y, &child);
    act(x, y);
    // Flushed before the clock is read, so the act reaches the server first.
    XFlush(m_display);
    const auto acted = Clock::now();
    const auto last = last_change(quiet);
    return last ? std::optional(ms_between(acted, *last)) : std::nullopt;
}

bool StartedProgram::take_events()
{
    bool drawn = false;
    // Drains only the events already pending and never blocks.
    while (XPending(m_display)) {
        XEvent event;
        XNextEvent(m_display, &event);
        if (event.type == CreateNotify) {
            // Every new top-level window is watched from its creation on, so that no drawing
            // after its mapping goes unseen.
            m_damages.push_back(XDamageCreate(m_display, event.xcreatewindow.window, XDamageReportNonEmpty));
        } else if (event.type == MapNotify && !m_window) {
            XWindowAttributes attributes;
            // Matched by exact size and by not being override-redirect; the first match is kept
            // for good.
            if (XGetWindowAttributes(m_display, event.xmap.window, &attributes) && attributes.width == m_width
                && attributes.height == m_height && !attributes.override_redirect)
                m_window = event.xmap.window;
        } else if (event.type == m_damage_event + XDamageNotify) {
            auto* notify = reinterpret_cast<XDamageNotifyEvent*>(&event);
            // Subtracting clears the damage, so further drawing is reported again.
            XDamageSubtract(m_display, notify->damage, None, None);
            drawn = drawn || notify->drawable == m_window;
        }
    }
    return drawn;
}

std::optional<StartedProgram::Clock::time_point> StartedProgram::changed()
{
    const auto read = Clock::now();
    // If the window is gone, the read fails and counts as no change.
    XImage* image = XGetImage(m_display, m_window, 0, 0, m_width, m_height, AllPlanes, ZPixmap);
    if (!image)
        return std::nullopt;
    std::vector<uint32_t> pixels(static_cast<size_t>(m_width) * m_height);
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            if (!m_left_out || !m_left_out->contains(x, y))
                pixels[static_cast<size_t>(y) * m_width + x] = static_cast<uint32_t>(XGetPixel(image, x, y));
    XDestroyImage(image);
    if (pixels == m_shown)
        return std::nullopt;
    m_shown = std::move(pixels);
    // Returns the time taken before the read began.
    return read;
}

std::optional<StartedProgram::Clock::time_point> StartedProgram::last_change(std::chrono::milliseconds quiet)
{
    std::optional<Clock::time_point> last;
    Clock::time_point quiet_since = Clock::now();
    // Each change restarts the quiet period: with 1500 ms quiet and changes at 200 and 900 ms, it
    // returns at about 2400 ms with the 900 ms change. Pixels are read only after damage to the
    // window.
    while (Clock::now() - quiet_since < quiet) {
        if (take_events()) {
            if (auto at = changed()) {
                last = at;
                quiet_since = *at;
            }
        }
        pollfd descriptor { ConnectionNumber(m_display), POLLIN, 0 };
        poll(&descriptor, 1, 20);
    }
    return last;
}

}
