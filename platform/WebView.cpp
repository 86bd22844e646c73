#include "platform/WebView.h"

#include "platform/BrowserWindow.h"

#include <webkit2/webkit2.h>

namespace platform {

namespace {

GtkWidget* open_browser_window(WebKitWebView* view, WebKitNavigationAction*, gpointer)
{
    return GTK_WIDGET(BrowserWindow::open_for(view));
}

}

void initialise_web_engine()
{
    webkit_web_context_get_default();
}

WebView::WebView()
{
    GtkWidget* view = webkit_web_view_new();
    WebKitSettings* settings = webkit_web_view_get_settings(WEBKIT_WEB_VIEW(view));
    webkit_settings_set_zoom_text_only(settings, TRUE);
    // Both views lie partly outside the parents that clip them. Composited, the engine then
    // leaves the visible part blank or cut short; drawn directly, it shows it as laid out.
    webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    webkit_web_view_set_zoom_level(WEBKIT_WEB_VIEW(view), 1.0);
    g_signal_connect(view, "create", G_CALLBACK(open_browser_window), nullptr);
    m_widget = Gtk::manage(Glib::wrap(view));
}

WebKitWebView* WebView::view() const
{
    return WEBKIT_WEB_VIEW(m_widget->gobj());
}

void WebView::navigate(const std::string& address)
{
    m_address = address;
    webkit_web_view_load_uri(view(), address.c_str());
}

}
