#include "ui/controls/HtmlViewer.h"

namespace ui {

HtmlViewer::HtmlViewer(std::string name, int width, int height)
    : Control(std::move(name), Kind::HtmlViewer, width, height)
{
    m_view.widget().set_size_request(width, height);
    put(m_view.widget(), 0, 0);
    m_view.widget().show();
}

void HtmlViewer::set_address(const std::string& address)
{
    m_view.navigate(address);
}

bool HtmlViewer::on_button_press_event(GdkEventButton*)
{
    // What the page leaves of a press stays here: a press on the view never moves the window.
    return true;
}

}
