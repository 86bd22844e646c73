#pragma once

#include "ui/controls/CommonDlg.h"
#include "ui/controls/Control.h"

#include <gtkmm/window.h>

#include <functional>

namespace composer {

// Asks for a file name in the save dialog and writes the frame's snapshot under it. A
// cancelled dialog writes nothing and says nothing; a save that fails writes nothing and
// says so in a modal message. `before_snapshot` runs once the name is chosen, just before
// the frame is taken.
void save_snapshot(ui::CommonDlg& dialog, ui::Control& frame, Gtk::Window& owner,
                   const std::function<void()>& before_snapshot = {});

}
