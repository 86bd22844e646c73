/*
 * Times saving the composer frame. A borderless window shows a PicBox with a generated camera
 * photo, and the GTK loop runs briefly so that the photo is drawn. Each run then times the
 * snapshot plus the platform file write against a plain write and fsync of the same bytes. Both
 * writes share one temporary path named by the process id, which is removed afterwards. A failure
 * in any run marks the figure missing.
 */
#include "bench/SnapshotFigure.h"

#include "bench/CameraPhoto.h"
#include "composer/SnapshotWindow.h"
#include "platform/FileAccess.h"
#include "ui/controls/PicBox.h"

#include <glibmm/main.h>
#include <gtkmm/main.h>
#include <gtkmm/window.h>

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace bench {

namespace {

double ms_of(const std::function<bool()>& work, bool& failed)
{
    const auto start = std::chrono::steady_clock::now();
    // work runs first on every call, and a failure sticks across later successful runs.
    failed = !work() || failed;
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void run_main_loop_for(std::chrono::milliseconds time)
{
    bool done = false;
    // The timeout only sets the flag; iterating the GTK loop until then lets the window map and
    // draw.
    Glib::signal_timeout().connect_once([&] { done = true; }, static_cast<unsigned>(time.count()));
    while (!done)
        Gtk::Main::iteration();
}

// The floor: the bytes written to the file and flushed to the disk, nothing else.
bool write_plainly(const std::string& path, const std::vector<uint8_t>& bytes)
{
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0)
        return false;
    // A short write counts as a failure; fsync makes the timing include reaching the disk.
    const bool written = write(file, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size())
        && fsync(file) == 0;
    // close runs even after a failed write, so the descriptor is released either way.
    return close(file) == 0 && written;
}

}

void add_snapshot_figure(FigureTable& table, int runs)
{
    // Static, so the toolkit is set up once per process however often this is called.
    static Gtk::Main toolkit;
    Gtk::Window window;
    window.set_decorated(false);
    auto* frame = Gtk::manage(new ui::PicBox("frame", 140, 226));
    frame->set_picture(camera_jpeg(1200, 1600));
    window.add(*frame);
    window.show_all();
    // Half a second of main loop, so the frame is drawn before the first snapshot is taken.
    run_main_loop_for(std::chrono::milliseconds(500));

    const std::string path = "/tmp/morvanta-bench-snapshot-" + std::to_string(getpid()) + ".bmp";
    Samples ours, bare;
    bool failed = false;
    std::vector<uint8_t> written;
    for (int i = 0; i < runs; ++i) {
        ours.add(ms_of([&] {
            written = composer::SnapshotWindow(*frame);
            return !written.empty() && platform::WriteFileBytes(path, { std::span<const uint8_t>(written) });
        }, failed));
        // The bare write takes the bytes just produced, so both timings write the same size.
        bare.add(ms_of([&] { return write_plainly(path, written); }, failed));
    }
    std::remove(path.c_str());
    if (failed)
        table.missing("snapshot", "the frame could not be saved");
    else
        table.add("snapshot", "ms", ours, bare, { Target::Kind::ValueAtMost, 5 });
}

}
