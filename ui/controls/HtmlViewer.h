#pragma once

#include "platform/WebView.h"
#include "ui/controls/Control.h"

#include <memory>
#include <string>

namespace ui {

// The embedded web browser, at the control's rectangle; a parent smaller than the view
// shows only the part that lies inside it. The control is there from the start; its view
// comes as soon as the web engine is loaded and loads the address given until then. It
// claims no Esc: that key is the window's.
class HtmlViewer : public Control {
public:
    HtmlViewer(std::string name, int width, int height);

    const std::string& address() const { return m_address; }
    // Stores the address and starts loading it; the load goes on in the background.
    void set_address(const std::string& address);

protected:
    bool on_button_press_event(GdkEventButton* event) override;
    bool wraps_focusable_widget() const override { return true; }

private:
    void make_view();
    bool hand_on_escape(GdkEventKey* event);

    std::string m_address;
    std::unique_ptr<platform::WebView> m_view;
};

}
