/*
 * Drives a real window with the real pointer: each pointer action goes through the X connection
 * and is followed by process_events, so the toolkit has handled it before the test reads anything
 * back. Every reading repaints the window first. It then turns a control's coordinates into screen
 * ones through the window's current X geometry plus the control's place in the window, and grabs
 * screen pixels there. Pressed buttons are kept in m_held, so the destructor can release any that
 * a test left down before it moves the pointer away and destroys the window.
 */
#include "tests/widget/WidgetTest.h"

#include <gtkmm/settings.h>

#include <stdexcept>

namespace widget_testing {

// Keeps the toolkit's double-click time so the destructor can put it back; the setting is global,
// so leaving it long would turn quick clicks in later tests into double-clicks.
LongDoubleClickTime::LongDoubleClickTime()
    : m_saved(Gtk::Settings::get_default()->property_gtk_double_click_time())
{
    // 60000 ms, a minute, is far longer than any pause between two actions of a test.
    Gtk::Settings::get_default()->property_gtk_double_click_time() = 60000;
}

LongDoubleClickTime::~LongDoubleClickTime()
{
    Gtk::Settings::get_default()->property_gtk_double_click_time() = m_saved;
}

WidgetTest::WidgetTest()
{
    ensure_toolkit();
    // Away from where the windows go, so that each test starts with the pointer outside.
    m_pointer.move_to(0, 0);
    process_events();
}

WidgetTest::~WidgetTest()
{
    // Releases buttons still down, for example when an ASSERT returned between press() and
    // release(); otherwise the server would keep them down into the next test.
    for (unsigned button : m_held)
        m_pointer.release(button);
    m_pointer.move_to(0, 0);
    m_window.reset();
    process_events();
}

ui::Window& WidgetTest::make_window(int width, int height)
{
    // Replaces any earlier window; move() sets the place before showing, and show_window_at waits
    // for the window to reach it.
    m_window = std::make_unique<ui::Window>("widget test", width, height);
    m_window->move(window_place.x, window_place.y);
    return *m_window;
}

void WidgetTest::show_window_at(Point place)
{
    m_window->show();
    m_window->present();
    // Needs both an X window id and a viewable window; a false result from run_until is taken as a
    // failure to map.
    const bool mapped = run_until([this] { return window_id() != 0 && m_x.is_viewable(window_id()); });
    if (!mapped)
        throw std::runtime_error("the test window did not map");
    // The place is polled separately after mapping, and a place other than the one asked for
    // throws, which the centring test relies on.
    const bool placed = run_until([this, place] {
        const auto geometry = m_x.geometry(window_id());
        return geometry && geometry->x == place.x && geometry->y == place.y;
    });
    if (!placed)
        throw std::runtime_error("the test window is not at " + std::to_string(place.x) + ", "
                                 + std::to_string(place.y));
    // Painted before returning, so the first reading sees the shown state.
    repaint(*m_window);
}

Point WidgetTest::at(const ui::Control& control, int x, int y)
{
    // Reads the window's place anew on each call. Example: window at (240, 180), control at (20,
    // 20) in it, point (10, 10) gives (270, 210).
    const auto geometry = m_x.geometry(window_id());
    if (!geometry)
        throw std::runtime_error("the test window is gone");
    const auto [left, top] = control.place_in_window();
    return { geometry->x + left + x, geometry->y + top + y };
}

Colour WidgetTest::pixel(const ui::Control& control, int x, int y)
{
    // Repaints first, so a change just made, such as a new text, is on screen before the grab.
    repaint(*m_window);
    const Point p = at(control, x, y);
    return testing_support::grab(m_x, p.x, p.y, 1, 1).at(0, 0);
}

ScreenImage WidgetTest::look(const ui::Control& control)
{
    repaint(*m_window);
    const Point p = at(control, 0, 0);
    return testing_support::grab(m_x, p.x, p.y, control.width(), control.height());
}

void WidgetTest::move_to(Point point)
{
    m_pointer.move_to(point.x, point.y);
    process_events();
}

void WidgetTest::drag_while_busy(Point from, Point to, std::optional<Point> moved_on_to)
{
    // Every event is sent before the loop turns, so the toolkit gets them all in one batch.
    m_pointer.drag(from, to);
    if (moved_on_to)
        m_pointer.move_to(moved_on_to->x, moved_on_to->y);
    process_events();
}

void WidgetTest::press(unsigned button)
{
    m_pointer.press(button);
    // Recorded so the destructor can release the button if the test never does.
    m_held.insert(button);
    process_events();
}

void WidgetTest::release(unsigned button)
{
    m_pointer.release(button);
    m_held.erase(button);
    process_events();
}

void WidgetTest::click(Point point, unsigned button)
{
    move_to(point);
    press(button);
    release(button);
}

}
