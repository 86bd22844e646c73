#pragma once

#include <gtkmm/widget.h>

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

    Gtk::Widget& widget() { return *m_widget; }
    WebKitWebView* view() const;

    // Starts loading the address and returns at once.
    void navigate(const std::string& address);
    std::string address() const { return m_address; }

private:
    Gtk::Widget* m_widget { nullptr };
    std::string m_address;
};

}
