#pragma once

#include "platform/Region.h"

#include <gtkmm/fixed.h>

#include <optional>
#include <string>
#include <vector>

namespace ui {

enum class Pointer { Arrow, Hand };

// What a control is to assistive technologies (a screen reader reads it through ATK).
// Panel is the plain container that every control is unless told otherwise.
enum class Role { Panel, Button, PageTab, Link, Image, Label };

// Every control is a GTK container with a GDK window of its own, placed at a fixed
// rectangle of its parent's client area. The window system then clips a control to
// its parent (also where it lies at a negative place), stacks siblings, and routes
// presses by each window's input shape, so a disabled control or a cut-away part of
// a shaped one hands its presses to whatever lies beneath.
class Control : public Gtk::Fixed {
public:
    Control(std::string name, int width, int height);
    ~Control() override;

    const std::string& name() const { return m_name; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    int x() const { return m_x; }
    int y() const { return m_y; }
    Control* parent_control() const { return m_parent; }

    // Places a child at (x, y) of this control's client area. Among siblings, the one
    // added first lies on top.
    void add_child(Control& child, int x, int y);
    const std::vector<Control*>& children() const { return m_children; }

    // Where the control's top-left corner lies in the top-level window, from the places
    // of the layout, so also while the control or an ancestor is hidden.
    std::pair<int, int> place_in_window() const;
    // The control that takes a press at (x, y) of this one, as the window system routes
    // it: the first-added shown and enabled child whose input shape holds the point, and
    // within it the same again; this control when no child does; nullptr off its rectangle.
    Control* control_at(int x, int y);

    // Shown only when the control and every ancestor of it are shown.
    bool is_shown() const;
    void set_shown(bool shown);

    bool is_enabled() const { return m_enabled; }
    void set_enabled(bool enabled);

    void set_pointer(Pointer pointer);

    // A tab stop is reached by Tab and Shift+Tab, in reading order; a control that is none
    // lets the focus pass by it and by any widget it wraps, but not by its child controls.
    bool is_tab_stop() const { return m_tab_stop; }
    void set_tab_stop(bool tab_stop);

    // The role and name that assistive technologies are told. An empty name leaves the
    // name to what the control shows as text, if anything.
    Role role() const { return m_role; }
    void set_role(Role role) { m_role = role; }
    virtual Glib::ustring accessible_name() const { return m_accessible_name; }
    void set_accessible_name(const Glib::ustring& name) { m_accessible_name = name; }

    // Buttons, section tabs and links have one action, what a click does: Space or Enter
    // on the focused control and an assistive technology's default action take it.
    bool has_action() const;
    // Does what a click does; false when the control has no action or is disabled.
    virtual bool activate() { return false; }
    // Whether the control is the selected one of its kind (a checked section plate).
    virtual bool is_selected() const { return false; }

protected:
    // The part of the control that takes the mouse, in its own coordinates; nullopt
    // means the whole rectangle. Call `update_input_shape` when it changes.
    virtual std::optional<platform::Region> input_shape() const { return std::nullopt; }
    void update_input_shape();
    virtual void on_enabled_changed() { }
    // A control that wraps a widget able to take the focus (an entry, a web view) hands the
    // focus to it instead of taking it itself.
    virtual bool wraps_focusable_widget() const { return false; }
    // The desktop's font or screen changed: text laid out before must be laid out again.
    virtual void on_fonts_changed() { }

    // Hands a left-button press to the window system's move loop for the top-level
    // window, as a press on a title bar would be. Returns true when it did.
    bool move_window_with(const GdkEventButton* event);
    // Hands a release that came to this control only because the toolkit still held the
    // mouse for it on to the control under the release, once.
    void hand_on_release(const GdkEventButton* event);

    void get_preferred_width_vfunc(int& minimum, int& natural) const override;
    void get_preferred_height_vfunc(int& minimum, int& natural) const override;
    void get_preferred_width_for_height_vfunc(int, int& minimum, int& natural) const override;
    void get_preferred_height_for_width_vfunc(int, int& minimum, int& natural) const override;
    void on_realize() override;
    void on_style_updated() override;
    void on_screen_changed(const Glib::RefPtr<Gdk::Screen>& previous) override;
    bool on_focus(Gtk::DirectionType direction) override;
    bool on_focus_in_event(GdkEventFocus* event) override;
    bool on_focus_out_event(GdkEventFocus* event) override;
    bool on_key_press_event(GdkEventKey* event) override;
    void on_map() override;
    // What reaches a control's own window stays with it: releases and motions that a
    // control leaves unhandled do not pass on to the control that holds it, as a release
    // on a label inside a button is not a release on the button.
    bool on_button_release_event(GdkEventButton* event) override;
    bool on_motion_notify_event(GdkEventMotion* event) override;
    // Draws the children from the bottom of the stack up: the one added first, last.
    bool on_draw(const Cairo::RefPtr<Cairo::Context>& cr) override;
    // A child taken out leaves the stack, the drawing and the focus order with it.
    void on_remove(Gtk::Widget* widget) override;

    // The focus mark, over whatever the control has drawn: only while it has the focus and
    // the keyboard has been used in the window, so a mouse user never sees one.
    void draw_focus_mark(const Cairo::RefPtr<Cairo::Context>& cr) const;
    // Tells assistive technologies that the selected state changed.
    void notify_selected_changed();

private:
    void apply_cursor();
    void restack_children();

    std::string m_name;
    int m_width;
    int m_height;
    int m_x { 0 };
    int m_y { 0 };
    Control* m_parent { nullptr };
    bool m_enabled { true };
    Pointer m_pointer { Pointer::Arrow };
    bool m_tab_stop { false };
    Role m_role { Role::Panel };
    Glib::ustring m_accessible_name;
    std::vector<Control*> m_children;
};

// A control whose presses move the window: picture boxes, shape boxes and group boxes.
class BodyControl : public Control {
public:
    using Control::Control;

protected:
    bool on_button_press_event(GdkEventButton* event) override;
};

}
