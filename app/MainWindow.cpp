/*
 * Builds the window's control tree from its layout and wires the window's buttons, section plates
 * and link labels to their handlers. The rest of the setup waits for the window's created signal,
 * which must fire before the window is shown.
 */
#include "app/MainWindow.h"

#include "app/Chrome.h"
#include "platform/ControlSkin.h"
#include "promo/LinkLabels.h"
#include "ui/layout/LayoutBuilder.h"

namespace app {

namespace {

constexpr int corner_size = 9;
constexpr int skin_scheme = 1;

}

// The header must declare m_tree before the sections and pages, because members are built in
// declaration order and these take *m_tree.
MainWindow::MainWindow()
    : m_tree(ui::build_main_window(ui::layout::main_window(), ui::layout::main_window_controls(),
                                   ui::layout::main_window_captions()))
    , m_sections(*m_tree)
    , m_composer(*m_tree)
    , m_lookup(*m_tree)
{
    ui::Window& win = window();
    // One button minimises the window and the other ends the process at once; `win` stays valid
    // because the tree owns the window.
    m_tree->get<ui::PicBtn>("图形按钮2").signal_click().connect([&win] { minimise(win); });
    m_tree->get<ui::PicBtn>("图形按钮3").signal_click().connect([] { close_program(); });
    for (int section = 0; section < Sections::count; ++section)
        m_sections.plate(section).signal_click().connect([this, section] { m_sections.select(section); });
    promo::connect_link_labels(*m_tree);
    win.signal_created().connect([this] { on_created(); });
}

void MainWindow::on_created()
{
    RoundWindowCorners(window(), corner_size);
    platform::control_skin::apply(skin_scheme);
    m_sections.select(0);
}

}
