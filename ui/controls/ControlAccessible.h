#pragma once

#include <atk/atk.h>
#include <gtkmm/widget.h>

// How controls show themselves to assistive technologies: GTK gives every widget an ATK
// object, which the AT-SPI bridge exposes to screen readers. A control's object takes its
// role, name, selected state and its one action (a click) from the control.
namespace ui::accessibility {

// Has GTK make the ATK objects of the control's widget class of the control-aware type, before
// any is asked for. Widgets of that class that are no controls keep a plain container's.
void describe_controls(Gtk::Widget& control);

// The widget's ATK object if an assistive technology has asked for it; null otherwise.
AtkObject* existing_accessible(Gtk::Widget& widget);

}
