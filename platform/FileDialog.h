#pragma once

#include <gtkmm/window.h>

#include <optional>
#include <string>
#include <vector>

namespace platform {

struct FileFilter {
    std::string description;
    std::vector<std::string> patterns; // "*.jpg"; matched regardless of case
};

// "description|*.a;*.b|description|*.c" as a list of filters; an entry without patterns
// is dropped.
std::vector<FileFilter> parse_file_filters(const std::string& text);

struct FileDialogOptions {
    enum class Kind { Open, Save };
    Kind kind { Kind::Open };
    std::string title;        // empty: the toolkit's title for the kind
    std::string file_name;    // pre-fills the dialog; a full path opens in its folder
    std::string folder;       // empty: the toolkit's choice
    std::vector<FileFilter> filters;
    size_t selected_filter { 0 };
    bool ask_before_overwrite { true };
};

// Shows a modal file dialog over `parent`: an open dialog takes only existing files in
// existing folders, a save dialog also new names (in existing folders), asking first
// before an existing file is replaced. The chosen full path, or nothing when cancelled.
std::optional<std::string> run_file_dialog(Gtk::Window& parent, const FileDialogOptions& options);

}
