/*
 * Makes the edit box a Gtk::Entry placed at the control's top left and sized to its rectangle.
 * Every edit box shares one stylesheet. label_with ties the entry's ATK object to a prompt
 * label's.
 */
#include "ui/controls/EditBox.h"

#include <atkmm/object.h>
#include <gtkmm/cssprovider.h>

namespace ui {

namespace {

// Fits the entry to the layout's small rectangle, and hides the selection while the
// entry does not have the focus.
constexpr const char* edit_box_css = R"(
entry.edit-box {
    min-height: 0;
    padding: 0 3px;
    border-radius: 0;
    color: rgb(0,0,0);
    background-color: rgb(255,255,255);
}
entry.edit-box:not(:focus) selection {
    background-color: transparent;
    color: rgb(0,0,0);
}
)";

}

EditBox::EditBox(std::string name, int width, int height)
    : Control(std::move(name), width, height)
{
    // Made once, when the first edit box is built, and shared by every later one.
    static Glib::RefPtr<Gtk::CssProvider> provider = [] {
        auto p = Gtk::CssProvider::create();
        p->load_from_data(edit_box_css);
        return p;
    }();
    auto style = m_entry.get_style_context();
    style->add_class("edit-box");
    // One step below application priority, so a provider added at application priority overrides
    // these rules.
    style->add_provider(provider, GTK_STYLE_PROVIDER_PRIORITY_APPLICATION - 1);
    m_entry.set_has_frame(true);
    m_entry.set_size_request(width, height);
    // With a width of one character, the size request rather than a default character count
    // decides the entry's width.
    m_entry.set_width_chars(1);
    put(m_entry, 0, 0);
    m_entry.show();
}

void EditBox::label_with(TransLabel& prompt)
{
    AtkObject* field = m_entry.get_accessible()->gobj();
    AtkObject* label = prompt.get_accessible()->gobj();
    // The prompt's text at this moment is copied in as the field's name.
    atk_object_set_name(field, prompt.text().c_str());
    atk_object_add_relationship(field, ATK_RELATION_LABELLED_BY, label);
    atk_object_add_relationship(label, ATK_RELATION_LABEL_FOR, field);
}

}
