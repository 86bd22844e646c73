#pragma once

#include "ui/controls/CommonDlg.h"
#include "ui/controls/EditBox.h"
#include "ui/controls/HtmlViewer.h"
#include "ui/controls/PicBox.h"
#include "ui/layout/ControlTree.h"

namespace lookup {

// The QQ Show lookup page: the typed number's picture in the lookup view, and a save
// button that saves the composer frame like the composer's own.
class LookupPage {
public:
    explicit LookupPage(ui::ControlTree& tree);

    void query();
    void save();

private:
    ui::Window& m_window;
    ui::EditBox& m_number;
    ui::HtmlViewer& m_view;
    ui::CommonDlg& m_dialog;
    ui::PicBox& m_frame;
};

}
