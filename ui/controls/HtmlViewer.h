#pragma once

#include "platform/WebView.h"
#include "ui/controls/Control.h"

namespace ui {

// The embedded web browser, at the control's rectangle; a parent smaller than the view
// shows only the part that lies inside it. It claims no Esc: that key is the window's.
class HtmlViewer : public Control {
public:
    HtmlViewer(std::string name, int width, int height);

    std::string address() const { return m_view.address(); }
    // Stores the address and starts loading it; the load goes on in the background.
    void set_address(const std::string& address);

protected:
    bool on_button_press_event(GdkEventButton* event) override;
    bool wraps_focusable_widget() const override { return true; }

private:
    bool hand_on_escape(GdkEventKey* event);

    platform::WebView m_view;
};

}
