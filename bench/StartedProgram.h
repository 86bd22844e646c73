#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace bench {

struct Rect {
    int x, y, width, height;
    bool contains(int px, int py) const { return px >= x && px < x + width && py >= y && py < y + height; }
};

// A program started for a measurement, in a process group of its own, and its top-level
// window watched from outside on the X server: when its pixels change, leaving out one
// band. Killed with everything it started when this goes.
class StartedProgram {
public:
    using Clock = std::chrono::steady_clock;

    // Starts the command at once; the clock runs from just before the exec.
    StartedProgram(Display* display, const std::vector<std::string>& command, int width, int height,
                   std::optional<Rect> left_out);
    ~StartedProgram();
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    pid_t pid() const { return m_pid; }
    Clock::time_point start_time() const { return m_start; }
    double ms_since_start() const;

    // Waits for its window of width × height and until the window has not changed for
    // `quiet`; the ms from the start to the last change, or nothing if no such window showed
    // within `limit`.
    std::optional<double> first_frame(std::chrono::milliseconds quiet, std::chrono::milliseconds limit);
    // Does `act` to the window (at its place on the screen) and waits until it has not changed
    // for `quiet`; the ms from the end of `act` to the last change, or nothing if none came.
    std::optional<double> change_after(const std::function<void(int x, int y)>& act, std::chrono::milliseconds quiet);

private:
    // Takes the X events so far; whether the window was drawn on.
    bool take_events();
    // Reads the window; the time of the read when it differs from what it showed before.
    std::optional<Clock::time_point> changed();
    // Watches until nothing has changed for `quiet`; the last change, or nothing.
    std::optional<Clock::time_point> last_change(std::chrono::milliseconds quiet);

    Display* m_display;
    int m_width;
    int m_height;
    std::optional<Rect> m_left_out;
    int m_damage_event { 0 };
    std::vector<Damage> m_damages;
    Window m_window { 0 };
    std::vector<uint32_t> m_shown;
    pid_t m_pid { -1 };
    Clock::time_point m_start;
};

}
