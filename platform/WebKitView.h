#pragma once

#include "platform/WebView.h"

#include <optional>
#include <string>

typedef struct _WebKitWebView WebKitWebView;

namespace platform {

// The web view as WebKitGTK makes it. All views of the process share one web process.
class WebKitView final : public WebView {
public:
    WebKitView();
    ~WebKitView() override;
    WebKitView(const WebKitView&) = delete;
    WebKitView& operator=(const WebKitView&) = delete;

    Gtk::Widget& widget() override { return *m_widget; }
    // Only while the view's very first load still waits for the engine to start does a
    // new address wait for that, the newest one.
    void navigate(const std::string& address) override;

private:
    enum class Engine { Idle, Starting, Running };

    static void on_load_event(WebKitWebView* view, int event, gpointer self);
    static gboolean on_load_failed(WebKitWebView* view, int event, char* uri, GError* error, gpointer self);
    static void on_process_ended(WebKitWebView* view, int reason, gpointer self);
    void engine_running();

    WebKitWebView* m_view { nullptr };
    Gtk::Widget* m_widget { nullptr };
    Engine m_engine { Engine::Idle };
    std::optional<std::string> m_held;
};

}
