#pragma once

#include "platform/FileDialog.h"

#include <gtkmm/window.h>

#include <string>

namespace ui {

// The settings of a modal open or save dialog, kept between showings: the kind last
// written and the path last chosen stay in force.
class CommonDlg {
public:
    using DialogKind = platform::FileDialogOptions::Kind;

    CommonDlg(std::string name, const std::string& filter);

    const std::string& name() const { return m_name; }

    DialogKind dialog_kind() const { return m_options.kind; }
    void set_dialog_kind(DialogKind kind) { m_options.kind = kind; }

    // The full path of the last confirmed file, or the name it was given.
    const std::string& file_name() const { return m_options.file_name; }
    void set_file_name(std::string name) { m_options.file_name = std::move(name); }

    // Shows the dialog over `owner`; true when the user confirmed a file.
    bool open(Gtk::Window& owner);
    // While shown, the window takes nothing else: not even a file dropped on it.
    bool is_open() const { return m_open; }

private:
    std::string m_name;
    platform::FileDialogOptions m_options;
    bool m_open { false };
};

}
