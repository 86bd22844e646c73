#pragma once

#include "platform/Colour.h"
#include "platform/Image.h"
#include "ui/controls/Control.h"

#include <gtkmm/window.h>
#include <sigc++/signal.h>

#include <optional>

namespace ui {

// The main window: no frame of the window system, a taskbar button, a background picture
// stretched over the whole client area. A press on its own surface moves it, and Esc
// closes it unless the focused control takes the key.
class Window : public Gtk::Window {
public:
    Window(const Glib::ustring& title, int width, int height);
    ~Window() override;

    int width() const { return m_width; }
    int height() const { return m_height; }

    void set_background_picture(std::optional<platform::Image> picture);
    void set_icon_picture(const platform::Image& icon);

    // Places the window centred on the primary monitor.
    void centre_on_screen();

    // The client area, parent of the top-level controls.
    Control& client() { return *m_client; }

    // Raised once by whoever builds the window, when all its controls exist.
    sigc::signal<void()>& signal_created() { return m_created; }

protected:
    bool on_key_press_event(GdkEventKey* event) override;
    void on_show() override;

private:
    int m_width;
    int m_height;
    Control* m_client { nullptr };
    sigc::signal<void()> m_created;
};

}
