#pragma once

#include <gtkmm/widget.h>

#include <string>

namespace platform {

// The embedded web browser with its own scroll bars and context menu: text at the
// medium size, online, showing its own dialogs. Links load in the view itself; a page
// that asks for a new window gets a separate browser window of its own. Made by the web
// engine (platform/WebEngine.h) once it is loaded.
class WebView {
public:
    virtual ~WebView() = default;

    virtual Gtk::Widget& widget() = 0;
    // Starts loading the address and returns at once.
    virtual void navigate(const std::string& address) = 0;
};

}
