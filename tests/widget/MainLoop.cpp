#include "tests/widget/MainLoop.h"

#include <gtkmm/main.h>
#include <gtkmm/window.h>

// After gtkmm: Xlib's macros clash with its names.
#include <gdk/gdkx.h>

#include <memory>
#include <thread>

namespace widget_testing {

void ensure_toolkit()
{
    static std::unique_ptr<Gtk::Main> toolkit = [] {
        gdk_set_allowed_backends("x11");
        return std::make_unique<Gtk::Main>();
    }();
}

namespace {

void dispatch_pending()
{
    gdk_display_sync(gdk_display_get_default());
    while (g_main_context_iteration(nullptr, FALSE)) { }
}

// GDK holds the last motion event back until the next frame of the window's frame clock
// flushes it; runs that frame and waits until the window takes events again.
void flush_held_events()
{
    GList* toplevels = gtk_window_list_toplevels();
    for (GList* item = toplevels; item; item = item->next) {
        GdkWindow* window = gtk_widget_get_window(GTK_WIDGET(item->data));
        GdkFrameClock* clock = window ? gdk_window_get_frame_clock(window) : nullptr;
        if (!clock || !gdk_window_is_visible(window))
            continue;
        bool resumed = false;
        const gulong handler = g_signal_connect_swapped(clock, "resume-events",
                                                        G_CALLBACK(+[](bool* flag) { *flag = true; }), &resumed);
        gdk_frame_clock_request_phase(clock, GDK_FRAME_CLOCK_PHASE_FLUSH_EVENTS);
        const auto deadline = std::chrono::steady_clock::now() + Milliseconds(1000);
        while (!resumed && std::chrono::steady_clock::now() < deadline) {
            if (!g_main_context_iteration(nullptr, FALSE))
                std::this_thread::sleep_for(Milliseconds(1));
        }
        g_signal_handler_disconnect(clock, handler);
    }
    g_list_free(toplevels);
}

}

void process_events()
{
    dispatch_pending();
    flush_held_events();
    dispatch_pending();
}

bool run_until(const std::function<bool()>& done, Milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        process_events();
        if (done())
            return true;
        std::this_thread::sleep_for(Milliseconds(2));
    }
    process_events();
    return done();
}

bool repaint(Gtk::Window& window, Milliseconds timeout)
{
    bool painted = false;
    auto connection = window.signal_draw().connect(
        [&painted](const Cairo::RefPtr<Cairo::Context>&) {
            painted = true;
            return false;
        },
        true);
    window.queue_draw();
    const bool done = run_until([&painted] { return painted; }, timeout);
    connection.disconnect();
    // The paint ends in the same dispatch as the draw signal; the round trip makes the
    // server carry out every drawing request before anyone reads the screen.
    process_events();
    return done;
}

testing_support::WindowId x11_window(Gtk::Window& window)
{
    auto gdk_window = window.get_window();
    return gdk_window ? gdk_x11_window_get_xid(gdk_window->gobj()) : 0;
}

}
