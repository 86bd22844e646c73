#include "ui/controls/HtmlViewer.h"

#include <gdk/gdkkeysyms.h>

namespace ui {

HtmlViewer::HtmlViewer(std::string name, int width, int height)
    : Control(std::move(name), width, height)
{
    m_view.widget().set_size_request(width, height);
    m_view.widget().signal_key_press_event().connect(sigc::mem_fun(*this, &HtmlViewer::hand_on_escape), false);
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

bool HtmlViewer::hand_on_escape(GdkEventKey* event)
{
    // Esc belongs to the window, whatever the page would do with it: kept from the engine,
    // it goes on up to the window unhandled.
    if (event->keyval == GDK_KEY_Escape)
        g_signal_stop_emission_by_name(m_view.widget().gobj(), "key-press-event");
    return false;
}

}
