/*
 * Keeps a file dialog's options across showings and runs the platform dialog, storing the chosen
 * path only when one is confirmed.
 */
#include "ui/controls/CommonDlg.h"

namespace ui {

CommonDlg::CommonDlg(std::string name, const std::string& filter)
    : m_name(std::move(name))
{
    m_options.filters = platform::parse_file_filters(filter);
}

bool CommonDlg::open(Gtk::Window& owner)
{
    m_open = true;
    auto chosen = platform::run_file_dialog(owner, m_options);
    m_open = false;
    if (!chosen)
        return false;
    m_options.file_name = std::move(*chosen);
    return true;
}

}
