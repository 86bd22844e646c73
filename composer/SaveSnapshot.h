#pragma once

#include "ui/controls/CommonDlg.h"
#include "ui/controls/Control.h"

#include <gtkmm/window.h>

namespace composer {

// Asks for a file name in the save dialog and writes the frame's snapshot under it. A
// cancelled dialog writes nothing and says nothing; a save that fails writes nothing and
// says so in a modal message.
void save_snapshot(ui::CommonDlg& dialog, ui::Control& frame, Gtk::Window& owner);

}
