/*
 * Gives controls an ATK object type of their own: a subclass of GTK's container accessible that
 * also implements AtkAction. Each of its handlers finds the Control that wraps the object's widget
 * and asks it for role, name, selected state and action. When the widget is no Control, or the
 * control says nothing, the parent class answers. initialize stores the object on its widget, so
 * existing_accessible can find it without making one.
 */
#include "ui/controls/ControlAccessible.h"

#include "ui/controls/Control.h"

#include <glibmm/main.h>
#include <gtk/gtk-a11y.h>

namespace ui::accessibility {

namespace {

// Key under which initialize stores the ATK object on its widget; existing_accessible reads it
// back.
constexpr const char* accessible_key = "morvanta-accessible";
// Key under which the accessible keeps its own copy of the name; storing a new copy frees the old
// one with g_free.
constexpr const char* name_key = "morvanta-accessible-name";

struct ControlAccessible {
    GtkContainerAccessible parent;
};

struct ControlAccessibleClass {
    GtkContainerAccessibleClass parent_class;
};

void control_accessible_action_init(AtkActionIface* iface);

G_DEFINE_TYPE_WITH_CODE(ControlAccessible, control_accessible, GTK_TYPE_CONTAINER_ACCESSIBLE,
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_ACTION, control_accessible_action_init))

Control* control_of(gpointer accessible)
{
    // The widget is null once it has been destroyed while the ATK object still lives.
    GtkWidget* widget = gtk_accessible_get_widget(GTK_ACCESSIBLE(accessible));
    if (!widget)
        return nullptr;
    // Null when the widget has no C++ wrapper or its wrapper is not a Control.
    return dynamic_cast<Control*>(Glib::ObjectBase::_get_current_wrapper(G_OBJECT(widget)));
}

AtkRole atk_role(Role role)
{
    switch (role) {
    case Role::Button:
        return ATK_ROLE_PUSH_BUTTON;
    case Role::PageTab:
        return ATK_ROLE_PAGE_TAB;
    case Role::Link:
        return ATK_ROLE_LINK;
    case Role::Image:
        return ATK_ROLE_IMAGE;
    case Role::Label:
        return ATK_ROLE_LABEL;
    case Role::Panel:
        break;
    }
    // Panel, and any value not listed above, ends here.
    return ATK_ROLE_PANEL;
}

void initialize(AtkObject* accessible, gpointer widget)
{
    // The parent's initialize runs first and binds the object to its widget, which control_of
    // depends on.
    ATK_OBJECT_CLASS(control_accessible_parent_class)->initialize(accessible, widget);
    g_object_set_data(G_OBJECT(widget), accessible_key, accessible);
}

const gchar* get_name(AtkObject* accessible)
{
    // A name the parent class already gives, such as one set with atk_object_set_name, wins over
    // the control's own.
    const gchar* given = ATK_OBJECT_CLASS(control_accessible_parent_class)->get_name(accessible);
    Control* control = control_of(accessible);
    if (given || !control)
        return given;
    const Glib::ustring name = control->accessible_name();
    if (name.empty())
        return nullptr;
    // Kept with the object, so that the text outlives this call.
    g_object_set_data_full(G_OBJECT(accessible), name_key, g_strdup(name.c_str()), g_free);
    // Each call replaces the stored copy, so a pointer returned earlier is good only until the
    // next call.
    return static_cast<const gchar*>(g_object_get_data(G_OBJECT(accessible), name_key));
}

AtkRole get_role(AtkObject* accessible)
{
    Control* control = control_of(accessible);
    // A Panel keeps whatever role the container accessible reports.
    if (!control || control->role() == Role::Panel)
        return ATK_OBJECT_CLASS(control_accessible_parent_class)->get_role(accessible);
    return atk_role(control->role());
}

AtkStateSet* ref_state_set(AtkObject* accessible)
{
    AtkStateSet* states = ATK_OBJECT_CLASS(control_accessible_parent_class)->ref_state_set(accessible);
    Control* control = control_of(accessible);
    // Only page tabs are selectable; is_selected decides whether SELECTED is added as well.
    if (control && control->role() == Role::PageTab) {
        atk_state_set_add_state(states, ATK_STATE_SELECTABLE);
        if (control->is_selected())
            atk_state_set_add_state(states, ATK_STATE_SELECTED);
    }
    return states;
}

void control_accessible_class_init(ControlAccessibleClass* klass)
{
    AtkObjectClass* object_class = ATK_OBJECT_CLASS(klass);
    object_class->initialize = initialize;
    object_class->get_name = get_name;
    object_class->get_role = get_role;
    object_class->ref_state_set = ref_state_set;
}

void control_accessible_init(ControlAccessible*) { }

gint get_n_actions(AtkAction* action)
{
    Control* control = control_of(action);
    // Reports the action even while the control is disabled; do_action is what refuses it then.
    return control && control->has_action() ? 1 : 0;
}

gboolean do_action(AtkAction* action, gint index)
{
    Control* control = control_of(action);
    // Checked at the moment of the call; only index 0 exists.
    if (!control || index != 0 || !control->has_action() || !control->is_enabled() || !control->is_shown())
        return FALSE;
    // Later, from the main loop: the click may open a modal dialog, which must not hold up
    // the assistive technology's call waiting for this answer.
    Glib::signal_idle().connect_once(sigc::hide_return(sigc::mem_fun(*control, &Control::activate)));
    return TRUE;
}

const gchar* get_action_name(AtkAction* action, gint index)
{
    // "click" is given only for index 0 of a control that has an action; every other case gets
    // null.
    return index == 0 && get_n_actions(action) == 1 ? "click" : nullptr;
}

void control_accessible_action_init(AtkActionIface* iface)
{
    iface->get_n_actions = get_n_actions;
    iface->do_action = do_action;
    iface->get_name = get_action_name;
}

}

void describe_controls(Gtk::Widget& control)
{
    gtk_widget_class_set_accessible_type(GTK_WIDGET_GET_CLASS(control.gobj()), control_accessible_get_type());
}

AtkObject* existing_accessible(Gtk::Widget& widget)
{
    // Null until GTK has made the object; asking here never makes one.
    return static_cast<AtkObject*>(g_object_get_data(G_OBJECT(widget.gobj()), accessible_key));
}

}
