#pragma once

#include "composer/PhotoLoader.h"
#include "ui/controls/CommonDlg.h"
#include "ui/controls/PicBox.h"
#include "ui/controls/PicBtn.h"
#include "ui/layout/ControlTree.h"

#include <vector>

namespace composer {

// The composer page: eleven toggles that show and hide the badges over the frame, a
// button that loads a photo into the frame and one that saves the frame as a BMP file.
// Photos load in the background (see PhotoLoader); a save waits for a load still under
// way, so that the card holds the photo the user chose last.
class ComposerPage {
public:
    explicit ComposerPage(ui::ControlTree& tree);

    void toggle_badge(ui::PicBtn& badge);
    void load_photo();
    void save();

private:
    ui::Window& m_window;
    ui::CommonDlg& m_dialog;
    ui::PicBox& m_frame;
    PhotoLoader m_loader;
};

}
