/*
 * Base of the program's controls: each is a fixed-size container with its own GDK window, holding
 * an ordered list of child controls and their places. The order of that list is the stacking
 * order, with the first child on top: control_at hit-tests front to back, on_draw paints back to
 * front, and restack_children raises the child windows last to first whenever a control is mapped.
 * Presses on body controls can drag the top-level window, and hand_on_release sends a release on
 * to the control that lies under the pointer. add_child and on_remove keep m_children in step with
 * the container's own children.
 */
#include "ui/controls/Control.h"

#include "platform/CairoRegion.h"
#include "platform/Colour.h"
#include "platform/Cursors.h"
#include "ui/controls/ControlAccessible.h"

#include <gdk/gdkkeysyms.h>
#include <gdkmm/seat.h>
#include <gtkmm/window.h>

#include <algorithm>

namespace ui {

namespace {

// The focus mark: a dark line in the skin's blue with a white one inside it, seen on light
// plates and on the dark window buttons alike.
constexpr platform::Rgb focus_mark_outer { 5, 123, 195 };
constexpr platform::Rgb focus_mark_inner { 255, 255, 255 };

// Keys that activate a control from the keyboard: space and Enter, from both the main block and
// the keypad.
bool is_activation_key(guint keyval)
{
    switch (keyval) {
    case GDK_KEY_space:
    case GDK_KEY_KP_Space:
    case GDK_KEY_Return:
    case GDK_KEY_KP_Enter:
    case GDK_KEY_ISO_Enter:
        return true;
    default:
        return false;
    }
}

}

Control::Control(std::string name, int width, int height)
    : m_name(std::move(name))
    , m_width(width)
    , m_height(height)
{
    // Having its own GDK window gives each control its own stacking, cursor and input shape, which
    // restack_children, apply_cursor and update_input_shape act on.
    set_has_window(true);
    add_events(Gdk::BUTTON_PRESS_MASK | Gdk::BUTTON_RELEASE_MASK | Gdk::POINTER_MOTION_MASK
               | Gdk::ENTER_NOTIFY_MASK | Gdk::LEAVE_NOTIFY_MASK | Gdk::SCROLL_MASK);
    set_size_request(width, height);
    // Not focusable until set_tab_stop makes it so.
    set_can_focus(false);
    accessibility::describe_controls(*this);
}

Control::~Control() = default;

void Control::add_child(Control& child, int x, int y)
{
    child.m_parent = this;
    child.m_x = x;
    child.m_y = y;
    // Appending puts a child added later beneath all of its earlier siblings.
    m_children.push_back(&child);
    put(child, x, y);
}

void Control::on_remove(Gtk::Widget* widget)
{
    // A Control found in m_children loses its parent; any other widget only goes through to the
    // container.
    if (auto* child = dynamic_cast<Control*>(widget); child && std::erase(m_children, child) > 0)
        child->m_parent = nullptr;
    Gtk::Fixed::on_remove(widget);
}

std::pair<int, int> Control::place_in_window() const
{
    int x = 0;
    int y = 0;
    // Sums the offsets up the m_parent chain, including the topmost control's own place. Example:
    // a child at (10, 20) in a parent at (30, 40) gives (40, 60).
    for (const Control* c = this; c; c = c->m_parent) {
        x += c->m_x;
        y += c->m_y;
    }
    return { x, y };
}

Control* Control::control_at(int x, int y)
{
    // Outside its own rectangle neither this control nor its children can be hit, which clips
    // children to their parent.
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return nullptr;
    // The first child that matches wins, so earlier siblings lie on top; a hidden or disabled
    // child, or a point outside a child's input shape, lets the search go on to later siblings.
    for (Control* child : m_children) {
        if (!child->get_visible() || !child->is_enabled())
            continue;
        const int child_x = x - child->m_x;
        const int child_y = y - child->m_y;
        if (const auto shape = child->input_shape(); shape && !shape->contains(child_x, child_y))
            continue;
        // A child whose rectangle misses the point returns null and the search goes on; when no
        // child is hit, this control takes the point.
        if (Control* found = child->control_at(child_x, child_y))
            return found;
    }
    return this;
}

bool Control::is_shown() const
{
    // Shown only when every widget up to the top is visible and its parent lets it be visible.
    for (const Gtk::Widget* w = this; w; w = w->get_parent()) {
        if (!w->get_visible() || !w->get_child_visible())
            return false;
    }
    return true;
}

void Control::set_shown(bool shown)
{
    set_visible(shown);
}

void Control::set_enabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    set_sensitive(enabled);
    // A disabled control gets an empty input shape, so its window takes no pointer input.
    update_input_shape();
    on_enabled_changed();
}

void Control::set_pointer(Pointer pointer)
{
    m_pointer = pointer;
    apply_cursor();
}

void Control::set_tab_stop(bool tab_stop)
{
    m_tab_stop = tab_stop;
    set_can_focus(tab_stop && !wraps_focusable_widget());
}

bool Control::has_action() const
{
    return m_role == Role::Button || m_role == Role::PageTab || m_role == Role::Link;
}

void Control::notify_selected_changed()
{
    // The notice is sent only when an accessible object already exists.
    if (AtkObject* accessible = accessibility::existing_accessible(*this))
        atk_object_notify_state_change(accessible, ATK_STATE_SELECTED, is_selected());
}

void Control::update_input_shape()
{
    // Through the widget, not its GDK window: GTK applies the widget's input shape to
    // the window again whenever it realizes it.
    std::optional<platform::Region> shape = m_enabled ? input_shape() : platform::Region {};
    gtk_widget_input_shape_combine_region(GTK_WIDGET(gobj()),
                                          shape ? platform::to_cairo_region(*shape)->cobj() : nullptr);
}

bool Control::move_window_with(const GdkEventButton* event)
{
    // Only a left-button single press; a second press of a double-click arrives as another event
    // type and moves nothing.
    if (event->type != GDK_BUTTON_PRESS || event->button != 1)
        return false;
    auto* toplevel = dynamic_cast<Gtk::Window*>(get_toplevel());
    if (!toplevel)
        return false;
    // A press handled late, when the button is already up again: the drag is over. A move
    // started now would wait for a release that has already gone and follow the pointer, so
    // the window goes at once where it would have followed the pointer to (nowhere, for a
    // click).
    const auto pointer = get_display()->get_default_seat()->get_pointer();
    Gdk::ModifierType buttons {};
    int x = 0;
    int y = 0;
    get_window()->get_device_position(pointer, x, y, buttons);
    if ((buttons & Gdk::BUTTON1_MASK) == Gdk::ModifierType {}) {
        int pointer_x = 0;
        int pointer_y = 0;
        pointer->get_position(pointer_x, pointer_y);
        int left = 0;
        int top = 0;
        toplevel->get_position(left, top);
        // Example: pressed at (500, 300) on the root, with the pointer now at (520, 310): the
        // window moves 20 right and 10 down.
        const int dx = pointer_x - static_cast<int>(event->x_root);
        const int dy = pointer_y - static_cast<int>(event->y_root);
        if (dx != 0 || dy != 0)
            toplevel->move(left + dx, top + dy);
        return true;
    }
    // The button is still down, so the window manager's drag follows the pointer until it is
    // released.
    toplevel->begin_move_drag(static_cast<int>(event->button), static_cast<int>(event->x_root),
                              static_cast<int>(event->y_root), event->time);
    return true;
}

void Control::hand_on_release(const GdkEventButton* event)
{
    // A release handed on is marked send_event, so it is never handed on a second time.
    if (event->send_event)
        return;
    Control* top = this;
    while (top->m_parent)
        top = top->m_parent;
    if (!top->get_realized())
        return;
    int origin_x = 0;
    int origin_y = 0;
    top->get_window()->get_origin(origin_x, origin_y);
    const int x = static_cast<int>(event->x_root) - origin_x;
    const int y = static_cast<int>(event->y_root) - origin_y;
    // Off the window, no control of it sees the release.
    Control* target = top->control_at(x, y);
    // Nothing is done when the release already lies over this control.
    if (!target || target == this || !target->get_realized())
        return;
    target->get_window()->get_origin(origin_x, origin_y);
    GdkEvent* handed = gdk_event_copy(reinterpret_cast<const GdkEvent*>(event));
    // The copy holds a reference to the old window; it is swapped for a new reference to the
    // target's window, which gdk_event_free later drops.
    g_object_unref(handed->button.window);
    handed->button.window = GDK_WINDOW(g_object_ref(target->get_window()->gobj()));
    // Coordinates are made relative to the target's own window.
    handed->button.x = event->x_root - origin_x;
    handed->button.y = event->y_root - origin_y;
    handed->button.send_event = TRUE;
    target->event(handed);
    gdk_event_free(handed);
}

void Control::get_preferred_width_vfunc(int& minimum, int& natural) const
{
    // The size stays fixed, whatever width or height is offered.
    minimum = natural = m_width;
}

void Control::get_preferred_height_vfunc(int& minimum, int& natural) const
{
    minimum = natural = m_height;
}

void Control::get_preferred_width_for_height_vfunc(int, int& minimum, int& natural) const
{
    minimum = natural = m_width;
}

void Control::get_preferred_height_for_width_vfunc(int, int& minimum, int& natural) const
{
    minimum = natural = m_height;
}

void Control::on_realize()
{
    Gtk::Fixed::on_realize();
    // The cursor can be set only once the window exists, which is after realizing.
    apply_cursor();
}

void Control::on_map()
{
    Gtk::Fixed::on_map();
    // Raises this control's own children so the first added ends on top.
    restack_children();
    // A child shown later (a page made current) has just been realized on top.
    if (m_parent)
        m_parent->restack_children();
}

void Control::on_style_updated()
{
    Gtk::Fixed::on_style_updated();
    // On a style or screen change, on_fonts_changed gives subclasses a hook to update anything
    // that depends on fonts.
    on_fonts_changed();
}

void Control::on_screen_changed(const Glib::RefPtr<Gdk::Screen>& previous)
{
    Gtk::Fixed::on_screen_changed(previous);
    on_fonts_changed();
}

bool Control::on_focus(Gtk::DirectionType direction)
{
    // Tab passes by what is no tab stop, but goes on into its child controls.
    if (!m_tab_stop && m_children.empty())
        return false;
    return Gtk::Fixed::on_focus(direction);
}

bool Control::on_focus_in_event(GdkEventFocus* event)
{
    // The focus mark is drawn only while focused, so both gaining and losing focus repaint.
    queue_draw();
    return Gtk::Fixed::on_focus_in_event(event);
}

bool Control::on_focus_out_event(GdkEventFocus* event)
{
    queue_draw();
    return Gtk::Fixed::on_focus_out_event(event);
}

bool Control::on_key_press_event(GdkEventKey* event)
{
    // Keyboard activation applies only to a focused button, page tab or link.
    if (has_focus() && is_activation_key(event->keyval) && has_action())
        return activate();
    return Gtk::Fixed::on_key_press_event(event);
}

bool Control::on_button_release_event(GdkEventButton*)
{
    // Returning true stops the release from reaching the parent control.
    return true;
}

bool Control::on_motion_notify_event(GdkEventMotion*)
{
    return true;
}

bool Control::on_draw(const Cairo::RefPtr<Cairo::Context>& cr)
{
    // Widgets in the container that are not child controls are drawn first, beneath; child
    // controls are then drawn last to first, so the first is painted last and shows on top.
    for (Gtk::Widget* child : get_children()) {
        if (std::find(m_children.begin(), m_children.end(), child) == m_children.end())
            propagate_draw(*child, cr);
    }
    for (auto it = m_children.rbegin(); it != m_children.rend(); ++it)
        propagate_draw(**it, cr);
    return false;
}

void Control::draw_focus_mark(const Cairo::RefPtr<Cairo::Context>& cr) const
{
    auto* window = dynamic_cast<const Gtk::Window*>(get_toplevel());
    // Drawn only when this control has focus and its window shows focus.
    if (!has_focus() || !window || !window->get_focus_visible())
        return;
    cr->save();
    cr->set_line_width(1);
    platform::set_source(cr, focus_mark_outer);
    // Half-pixel offsets put the 1-wide lines on pixel centres: the outer line on the second ring
    // of pixels, the inner line on the third.
    cr->rectangle(1.5, 1.5, width() - 3, height() - 3);
    cr->stroke();
    platform::set_source(cr, focus_mark_inner);
    cr->rectangle(2.5, 2.5, width() - 5, height() - 5);
    cr->stroke();
    cr->restore();
}

void Control::apply_cursor()
{
    // Before realizing there is no window, and on_realize applies the cursor then.
    if (auto window = get_window())
        window->set_cursor(platform::cursor_for(get_display(), m_pointer == Pointer::Hand
                                                                   ? platform::CursorShape::Hand
                                                                   : platform::CursorShape::Arrow));
}

void Control::restack_children()
{
    // Windows created later stack higher; raise from the last child to the first so
    // the first one ends on top.
    for (auto it = m_children.rbegin(); it != m_children.rend(); ++it) {
        if (auto window = (*it)->get_window())
            window->raise();
    }
}

bool BodyControl::on_button_press_event(GdkEventButton* event)
{
    // The result is ignored: the press is consumed whether or not a move began.
    move_window_with(event);
    return true;
}

}
