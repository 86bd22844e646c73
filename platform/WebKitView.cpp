#include "platform/WebKitView.h"

#include "platform/BrowserWindow.h"

#include <webkit2/webkit2.h>

namespace platform {

namespace {

GtkWidget* open_browser_window(WebKitWebView* view, WebKitNavigationAction*, gpointer)
{
    return GTK_WIDGET(BrowserWindow::open_for(view));
}

// The first view that is still there. Every later view is related to it, so that all of
// them share its web process instead of starting one each.
WebKitWebView* first_view = nullptr;

GtkWidget* new_view()
{
    if (!first_view) {
        GtkWidget* view = webkit_web_view_new();
        first_view = WEBKIT_WEB_VIEW(view);
        g_object_add_weak_pointer(G_OBJECT(view), reinterpret_cast<gpointer*>(&first_view));
        return view;
    }
    return webkit_web_view_new_with_related_view(first_view);
}

}

WebKitView::WebKitView()
{
    GtkWidget* view = new_view();
    WebKitSettings* settings = webkit_web_view_get_settings(WEBKIT_WEB_VIEW(view));
    webkit_settings_set_zoom_text_only(settings, TRUE);
    // Both views lie partly outside the parents that clip them. Composited, the engine then
    // leaves the visible part blank or cut short; drawn directly, it shows it as laid out.
    webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    webkit_web_view_set_zoom_level(WEBKIT_WEB_VIEW(view), 1.0);
    g_signal_connect(view, "create", G_CALLBACK(open_browser_window), nullptr);
    g_signal_connect(view, "load-changed", G_CALLBACK(on_load_event), this);
    g_signal_connect(view, "load-failed", G_CALLBACK(on_load_failed), this);
    g_signal_connect(view, "web-process-terminated", G_CALLBACK(on_process_ended), this);
    // Held until this object goes, so that its handlers can be taken off whatever GTK did.
    m_view = WEBKIT_WEB_VIEW(g_object_ref(view));
    m_widget = Gtk::manage(Glib::wrap(view));
}

WebKitView::~WebKitView()
{
    g_signal_handlers_disconnect_by_data(m_view, this);
    g_object_unref(m_view);
}

void WebKitView::navigate(const std::string& address)
{
    // A second load asked for while the first still waits for its web process to start is
    // lost by the engine together with the first, and the view stays blank: hold it until
    // the first has begun.
    if (m_engine == Engine::Starting) {
        m_held = address;
        return;
    }
    if (m_engine == Engine::Idle)
        m_engine = Engine::Starting;
    webkit_web_view_load_uri(m_view, address.c_str());
}

void WebKitView::engine_running()
{
    if (m_engine != Engine::Starting)
        return;
    m_engine = Engine::Running;
    if (m_held) {
        const std::string address = *m_held;
        m_held.reset();
        webkit_web_view_load_uri(m_view, address.c_str());
    }
}

void WebKitView::on_load_event(WebKitWebView*, int, gpointer self)
{
    static_cast<WebKitView*>(self)->engine_running();
}

gboolean WebKitView::on_load_failed(WebKitWebView*, int, char*, GError*, gpointer self)
{
    static_cast<WebKitView*>(self)->engine_running();
    return FALSE;
}

void WebKitView::on_process_ended(WebKitWebView*, int, gpointer self)
{
    static_cast<WebKitView*>(self)->engine_running();
}

}
