#pragma once

#include <gtkmm/window.h>

#include <string>

namespace composer {

// The title of the box that tells of a failed save.
inline constexpr const char* save_failure_title = "保存失败";

// The reason a save failed, in a few words for the user, from the errno value that
// WriteFileBytes gave (0: the snapshot itself could not be taken).
std::string save_failure_reason(int error);

// Tells the user, in a modal box over owner, that the card was not saved to path and why:
// a failed save must never look like a saved card.
void show_save_failure(Gtk::Window& owner, const std::string& path, int error);

}
