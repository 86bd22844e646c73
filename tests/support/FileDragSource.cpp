/*
 * Runs a GTK pop-up window in the test process that serves a text/uri-list drag, and drives a full
 * drag from it with the shared Pointer. GTK is pumped only inside run_for and run_until, so
 * drag_to interleaves each pointer step with a spell of the main loop. Signal handlers set flags
 * on the object (entered, pressed, begun, ended, failed, taken), and drag_to waits on them in that
 * order, throwing when a step does not arrive within about five seconds. The flags are reset at
 * the start of each drag, so one source can serve several drags.
 */
#include "tests/support/FileDragSource.h"

#include "tests/support/Wait.h"

#include <gtk/gtk.h>

#include <chrono>
#include <stdexcept>

namespace testing_support {

namespace {

constexpr int size = 40;

}

FileDragSource::FileDragSource(Point place, std::vector<std::string> uris)
    : m_uris(std::move(uris))
    , m_place(place)
{
    // A second call after GTK is already up returns true again, so several sources in one test are
    // allowed.
    if (!gtk_init_check(nullptr, nullptr))
        throw std::runtime_error("GTK cannot open the display for the drag source");
    // A pop-up: placed where asked whether or not a window manager runs.
    m_window = gtk_window_new(GTK_WINDOW_POPUP);
    gtk_window_move(GTK_WINDOW(m_window), place.x, place.y);
    gtk_window_set_default_size(GTK_WINDOW(m_window), size, size);
    GtkWidget* area = gtk_event_box_new();
    gtk_container_add(GTK_CONTAINER(m_window), area);

    // A single target with info and flags 0; only this type is offered.
    GtkTargetEntry target { const_cast<char*>("text/uri-list"), 0, 0 };
    gtk_drag_source_set(area, GDK_BUTTON1_MASK, &target, 1, GDK_ACTION_COPY);
    // The handler runs each time the target asks for the data and is passed `this` as user data,
    // so it reads the object's current address list.
    g_signal_connect(area, "drag-data-get",
                     G_CALLBACK(+[](GtkWidget*, GdkDragContext*, GtkSelectionData* data, guint, guint, gpointer self) {
                         const auto& uris = static_cast<FileDragSource*>(self)->m_uris;
                         // The list holds pointers into m_uris and is null terminated, as
                         // gtk_selection_data_set_uris expects.
                         std::vector<gchar*> list;
                         for (const auto& uri : uris)
                             list.push_back(const_cast<gchar*>(uri.c_str()));
                         list.push_back(nullptr);
                         gtk_selection_data_set_uris(data, list.data());
                     }),
                     this);
    // A drop that was never made (the target refused it under the pointer) fails; one that
    // was made tells whether the target took it when it finishes.
    g_signal_connect(area, "drag-failed", G_CALLBACK(+[](GtkWidget*, GdkDragContext*, GtkDragResult, gpointer self) {
                         static_cast<FileDragSource*>(self)->m_failed = true;
                         return TRUE; // no animation of the icon flying back
                     }),
                     this);
    g_signal_connect(area, "drag-end", G_CALLBACK(+[](GtkWidget*, GdkDragContext* context, gpointer self) {
                         auto* source = static_cast<FileDragSource*>(self);
                         source->m_ended = true;
                         // A drag that failed counts as not taken even if the context says
                         // otherwise, since drag-failed is handled before drag-end.
                         source->m_taken = !source->m_failed && gdk_drag_drop_succeeded(context);
                     }),
                     this);
    g_signal_connect(area, "drag-begin", G_CALLBACK(+[](GtkWidget*, GdkDragContext*, gpointer self) {
                         static_cast<FileDragSource*>(self)->m_begun = true;
                     }),
                     this);
    // The pointer's arrival and the press are awaited before the drag goes on, so that a
    // slow machine does not lose the press or the first motions.
    gtk_widget_add_events(area, GDK_ENTER_NOTIFY_MASK | GDK_BUTTON_PRESS_MASK);
    g_signal_connect(area, "enter-notify-event", G_CALLBACK(+[](GtkWidget*, GdkEvent*, gpointer self) {
                         static_cast<FileDragSource*>(self)->m_entered = true;
                         return FALSE;
                     }),
                     this);
    g_signal_connect(area, "button-press-event", G_CALLBACK(+[](GtkWidget*, GdkEvent*, gpointer self) {
                         static_cast<FileDragSource*>(self)->m_pressed = true;
                         return FALSE;
                     }),
                     this);
    gtk_widget_show_all(m_window);
    // Waits at most five seconds for the window to be mapped, then 200 ms more so the window
    // system has placed it before any pointer motion.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!gtk_widget_get_mapped(area) && std::chrono::steady_clock::now() < give_up)
        run_for(Milliseconds(20));
    run_for(Milliseconds(200));
}

FileDragSource::~FileDragSource()
{
    // The loop then runs briefly so the destruction reaches the display before the next source or
    // test begins.
    gtk_widget_destroy(m_window);
    run_for(Milliseconds(50));
}

void FileDragSource::run_for(Milliseconds time)
{
    const auto end = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < end) {
        // Handles every pending event without blocking, then sleeps 5 ms, until `time` has passed.
        while (g_main_context_iteration(nullptr, FALSE)) { }
        settle(Milliseconds(5));
    }
}

bool FileDragSource::run_until(const std::function<bool()>& done)
{
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done() && std::chrono::steady_clock::now() < give_up)
        run_for(Milliseconds(10));
    // Checks once more after the deadline, so the result is the flag's state at the end.
    return done();
}

bool FileDragSource::drag_to(Pointer& pointer, Point target)
{
    // All flags go back to false so that events from a previous drag do not satisfy this one.
    m_entered = m_pressed = m_begun = m_ended = m_failed = m_taken = false;
    // The window's centre: with the window at (100, 100), the start is (120, 120).
    const Point start { m_place.x + size / 2, m_place.y + size / 2 };
    // Moving one pixel beside the centre first makes the move to the centre a real motion even
    // when the pointer already rests there.
    pointer.move_to(start.x + 1, start.y);
    pointer.move_to(start.x, start.y);
    if (!run_until([this] { return m_entered; }))
        throw std::runtime_error("the pointer did not reach the drag source");
    pointer.press();
    if (!run_until([this] { return m_pressed; }))
        throw std::runtime_error("the drag source did not see the press");
    // Past GTK's drag threshold first, until the drag has begun; then over to the target,
    // both sides answering each step of the window system's drag protocol.
    for (int i = 1; i <= 4 && !m_begun; ++i) {
        pointer.move_to(start.x + 4 * i, start.y + 4 * i);
        run_for(Milliseconds(40));
    }
    if (!run_until([this] { return m_begun; }))
        throw std::runtime_error("the drag did not start");
    constexpr int steps = 20;
    for (int i = 1; i <= steps; ++i) {
        // Integer steps from start to target: with start (120, 120) and target (520, 320), step 10
        // of 20 is at (320, 220).
        pointer.move_to(start.x + (target.x - start.x) * i / steps, start.y + (target.y - start.y) * i / steps);
        run_for(Milliseconds(40));
    }
    // A last one-pixel jiggle, with pauses, so the target sees motion at its final spot and
    // answers before the release.
    pointer.move_to(target.x + 1, target.y);
    run_for(Milliseconds(150));
    pointer.move_to(target.x, target.y);
    run_for(Milliseconds(300));
    pointer.release();
    if (!run_until([this] { return m_ended; }))
        throw std::runtime_error("the drag did not end");
    return m_taken;
}

}
