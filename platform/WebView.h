#pragma once

#include <gtkmm/widget.h>

#include <optional>
#include <string>

typedef struct _WebKitWebView WebKitWebView;

namespace platform {

// Starts the web engine; once, before the first view.
void initialise_web_engine();

// The embedded web browser with its own scroll bars and context menu: text at the
// medium size, online, showing its own dialogs. Links load in the view itself; a page
// that asks for a new window gets a separate browser window of its own.
class WebView {
public:
    WebView();
    ~WebView();
    WebView(const WebView&) = delete;
    WebView& operator=(const WebView&) = delete;

    Gtk::Widget& widget() { return *m_widget; }
    WebKitWebView* view() const;

    // Starts loading the address and returns at once. Only while the view's very first load
    // still waits for the engine to start does a new address wait for that, the newest one.
    void navigate(const std::string& address);
    std::string address() const { return m_address; }

private:
    enum class Engine { Idle, Starting, Running };

    static void on_load_event(WebKitWebView* view, int event, gpointer self);
    static gboolean on_load_failed(WebKitWebView* view, int event, char* uri, GError* error, gpointer self);
    static void on_process_ended(WebKitWebView* view, int reason, gpointer self);
    void engine_running();

    WebKitWebView* m_view { nullptr };
    Gtk::Widget* m_widget { nullptr };
    std::string m_address;
    Engine m_engine { Engine::Idle };
    std::optional<std::string> m_held;
};

}
