#pragma once

#include "ui/controls/Control.h"
#include "ui/controls/TransLabel.h"

#include <gtkmm/entry.h>

namespace ui {

// A single-line text entry with a sunken edge: black text on white, any characters,
// no length limit, scrolling sideways as the text grows.
class EditBox : public Control {
public:
    EditBox(std::string name, int width, int height);

    Glib::ustring text() const { return m_entry.get_text(); }
    void set_text(const Glib::ustring& text) { m_entry.set_text(text); }
    Gtk::Entry& entry() { return m_entry; }

    // Names the text field after a prompt beside it, for assistive technologies.
    void label_with(TransLabel& prompt);

protected:
    bool wraps_focusable_widget() const override { return true; }

private:
    Gtk::Entry m_entry;
};

}
