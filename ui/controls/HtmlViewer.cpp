#include "ui/controls/HtmlViewer.h"

#include "platform/WebEngine.h"

#include <gdk/gdkkeysyms.h>

namespace ui {

HtmlViewer::HtmlViewer(std::string name, int width, int height)
    : Control(std::move(name), width, height)
{
    // Each view is a step of its own: making one holds the GUI thread for a while.
    platform::web_engine::when_loaded(sigc::mem_fun(*this, &HtmlViewer::make_view));
}

void HtmlViewer::set_address(const std::string& address)
{
    m_address = address;
    if (m_view)
        m_view->navigate(address);
}

void HtmlViewer::make_view()
{
    m_view = platform::web_engine::new_view();
    if (!m_view)
        return;
    Gtk::Widget& widget = m_view->widget();
    widget.set_size_request(width(), height());
    widget.signal_key_press_event().connect(sigc::mem_fun(*this, &HtmlViewer::hand_on_escape), false);
    put(widget, 0, 0);
    widget.show();
    if (!m_address.empty())
        m_view->navigate(m_address);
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
        g_signal_stop_emission_by_name(m_view->widget().gobj(), "key-press-event");
    return false;
}

}
