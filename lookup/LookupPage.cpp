/*
 * Runs the lookup page: the query button points the lookup view at the address for the typed text,
 * and the save button saves the frame through the composer's save routine.
 */
#include "lookup/LookupPage.h"

#include "config/Addresses.h"
#include "ui/controls/PicBtn.h"
#include "composer/SaveSnapshot.h"

namespace lookup {

LookupPage::LookupPage(ui::ControlTree& tree)
    : m_window(tree.window())
    , m_number(tree.get<ui::EditBox>("编辑框1"))
    , m_view(tree.get<ui::HtmlViewer>("超文本浏览框1"))
    , m_dialog(tree.get<ui::CommonDlg>("通用对话框1"))
    , m_frame(tree.get<ui::PicBox>("图片框1"))
{
    tree.get<ui::PicBtn>("图形按钮31").signal_click().connect([this] { query(); });
    tree.get<ui::PicBtn>("图形按钮30").signal_click().connect([this] { save(); });
}

void LookupPage::query()
{
    const std::string text = m_number.text();
    // Empty text leaves the view where it is.
    if (text.empty())
        return;
    // The text goes into the path as typed: no trimming, no check, no escaping.
    m_view.set_address(config::addresses::lookup(text));
}

void LookupPage::save()
{
    // No hook is passed, so unlike the composer's save this one does not wait for a photo load.
    composer::save_snapshot(m_dialog, m_frame, m_window);
}

}
