/*
 * Wires the composer page's controls to their handlers: eleven toggles that flip their badges, a
 * load button and a save button. Photos go through a PhotoLoader whose result is shown in the
 * frame, and a save first calls the loader's finish so the snapshot is taken after any pending
 * load has been delivered.
 */
#include "composer/ComposerPage.h"

#include "composer/SaveSnapshot.h"

#include <utility>

namespace composer {

namespace {

// Each toggle and the badge it shows and hides.
constexpr std::pair<const char*, const char*> toggles[] = {
    { "图形按钮8", "图形按钮25" },  { "图形按钮21", "图形按钮22" }, { "图形按钮11", "图形按钮10" },
    { "图形按钮23", "图形按钮24" }, { "图形按钮12", "图形按钮13" }, { "图形按钮26", "图形按钮27" },
    { "图形按钮14", "图形按钮15" }, { "图形按钮28", "图形按钮29" }, { "图形按钮17", "图形按钮16" },
    { "图形按钮6", "图形按钮20" },  { "图形按钮18", "图形按钮19" },
};

}

ComposerPage::ComposerPage(ui::ControlTree& tree)
    : m_window(tree.window())
    , m_dialog(tree.get<ui::CommonDlg>("通用对话框1"))
    , m_frame(tree.get<ui::PicBox>("图片框1"))
    , m_loader([this](std::optional<platform::Picture> photo) { m_frame.show_picture(std::move(photo)); })
{
    for (auto [toggle, badge] : toggles) {
        // Each badge is looked up once here and bound into its toggle's handler, so a click flips
        // only that badge.
        ui::PicBtn& shown = tree.get<ui::PicBtn>(badge);
        tree.get<ui::PicBtn>(toggle).signal_click().connect([this, &shown] { toggle_badge(shown); });
    }
    tree.get<ui::PicBtn>("图形按钮5").signal_click().connect([this] { load_photo(); });
    tree.get<ui::PicBtn>("图形按钮7").signal_click().connect([this] { save(); });
}

void ComposerPage::toggle_badge(ui::PicBtn& badge)
{
    badge.set_shown(!badge.is_shown());
}

void ComposerPage::load_photo()
{
    // The dialog kind is set on every call, since the same dialog also serves the save button.
    m_dialog.set_dialog_kind(ui::CommonDlg::DialogKind::Open);
    if (!m_dialog.open(m_window))
        return;
    // The frame's current size is passed so the picture is decoded for that box.
    m_loader.load(m_dialog.file_name(), m_frame.width(), m_frame.height());
}

void ComposerPage::save()
{
    save_snapshot(m_dialog, m_frame, m_window, [this] { m_loader.finish(); });
}

}
