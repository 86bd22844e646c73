/*
 * Turns filter strings into filter lists and runs a modal GTK file chooser. parse_file_filters
 * splits the text into description and pattern pairs. run_file_dialog makes a GTK filter with
 * case-insensitive glob patterns from each one, selects the requested filter, pre-fills the folder
 * or name, and returns the accepted path.
 */
#include "platform/FileDialog.h"

#include <glibmm/fileutils.h>
#include <glibmm/miscutils.h>
#include <glibmm/unicode.h>
#include <gtkmm/filechooserdialog.h>

namespace platform {

namespace {

// Keeps empty pieces and always returns at least one: "a||b" gives "a", "" and "b", and an empty
// text gives one empty string.
std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

// "*.jpg" as "*.[jJ][pP][gG]": GTK matches patterns case-sensitively.
std::string either_case(const std::string& pattern)
{
    std::string glob;
    for (char c : pattern) {
        const char lower = Glib::Ascii::tolower(c);
        const char upper = Glib::Ascii::toupper(c);
        // Characters without case, such as '*', '.' and digits, are copied unchanged.
        if (lower == upper)
            glob += c;
        else
            glob += std::string { '[', lower, upper, ']' };
    }
    return glob;
}

// Plain patterns rather than a custom match function: the completion of a path typed into
// the dialog asks the filter about names whose other details it leaves unset, and gtkmm's
// wrapper of a custom filter copies those unset (null) strings and crashes.
Glib::RefPtr<Gtk::FileFilter> to_gtk_filter(const FileFilter& filter)
{
    auto gtk_filter = Gtk::FileFilter::create();
    gtk_filter->set_name(filter.description);
    // Patterns match regardless of case, so *.jpg also lists PHOTO.JPG.
    for (const auto& pattern : filter.patterns)
        gtk_filter->add_pattern(either_case(pattern));
    return gtk_filter;
}

}

std::vector<FileFilter> parse_file_filters(const std::string& text)
{
    std::vector<FileFilter> filters;
    const auto parts = split(text, '|');
    // Parts pair up as a description then its patterns, and an odd last part is ignored:
    // "A|*.a;;*.b|B" gives A with *.a and *.b, and drops B.
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        FileFilter filter { parts[i], {} };
        for (auto& pattern : split(parts[i + 1], ';')) {
            if (!pattern.empty())
                filter.patterns.push_back(pattern);
        }
        if (!filter.patterns.empty())
            filters.push_back(std::move(filter));
    }
    return filters;
}

std::optional<std::string> run_file_dialog(Gtk::Window& parent, const FileDialogOptions& options)
{
    const bool save = options.kind == FileDialogOptions::Kind::Save;
    // An empty title falls back to a fixed save or open title chosen by kind.
    const Glib::ustring title = !options.title.empty() ? options.title : save ? "另存为" : "打开";
    Gtk::FileChooserDialog dialog(parent, title, save ? Gtk::FILE_CHOOSER_ACTION_SAVE : Gtk::FILE_CHOOSER_ACTION_OPEN);
    dialog.set_modal(true);
    dialog.add_button("取消(_C)", Gtk::RESPONSE_CANCEL);
    dialog.add_button(save ? "保存(_S)" : "打开(_O)", Gtk::RESPONSE_ACCEPT);
    dialog.set_default_response(Gtk::RESPONSE_ACCEPT);
    // Restricted to local files, so that the chosen file has a file name to return.
    dialog.set_local_only(true);
    dialog.set_do_overwrite_confirmation(save && options.ask_before_overwrite);

    for (const auto& filter : options.filters)
        dialog.add_filter(to_gtk_filter(filter));
    // Filters are added in the order of options.filters, so list_filters uses the same indices; an
    // index out of range leaves the dialog's default filter.
    if (options.selected_filter < options.filters.size())
        dialog.set_filter(dialog.list_filters()[options.selected_filter]);

    if (!options.folder.empty())
        dialog.set_current_folder(options.folder);
    // file_name is applied after folder, so an absolute file name overrides the folder.
    if (!options.file_name.empty()) {
        const std::string path = options.file_name;
        // An existing absolute path is selected directly. Otherwise its folder is opened and, when
        // saving, its base name is offered as the new name. A relative name only fills the name
        // field of a save dialog.
        if (Glib::path_is_absolute(path) && Glib::file_test(path, Glib::FILE_TEST_EXISTS)) {
            dialog.set_filename(path);
        } else {
            if (Glib::path_is_absolute(path))
                dialog.set_current_folder(Glib::path_get_dirname(path));
            if (save)
                dialog.set_current_name(Glib::path_get_basename(path));
        }
    }

    if (dialog.run() != Gtk::RESPONSE_ACCEPT)
        return std::nullopt;
    std::string chosen = dialog.get_filename();
    // An empty name is treated like a cancel.
    if (chosen.empty())
        return std::nullopt;
    return chosen;
}

}
