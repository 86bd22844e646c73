#include "ui/controls/Window.h"

#include "platform/CairoImage.h"

#include <gdk/gdkkeysyms.h>
#include <gdkmm/general.h>
#include <gdkmm/monitor.h>

namespace ui {

namespace {

// The window's own surface: background colour, then the picture stretched over it.
class Surface : public BodyControl {
public:
    Surface(int width, int height)
        : BodyControl("", width, height)
    {
    }

    void set_picture(std::optional<platform::Image> picture)
    {
        m_picture = picture ? platform::to_cairo_surface(*picture) : Cairo::RefPtr<Cairo::ImageSurface>();
        queue_draw();
    }

protected:
    bool on_draw(const Cairo::RefPtr<Cairo::Context>& cr) override
    {
        platform::set_source(cr, platform::dialog_face_colour);
        cr->paint();
        if (m_picture)
            platform::paint_stretched(cr, m_picture, 0, 0, width(), height());
        return Control::on_draw(cr);
    }

private:
    Cairo::RefPtr<Cairo::ImageSurface> m_picture;
};

}

Window::Window(const Glib::ustring& title, int width, int height)
    : m_width(width)
    , m_height(height)
{
    set_title(title);
    set_decorated(false);
    set_resizable(false);
    set_skip_taskbar_hint(false);
    set_keep_above(false);
    set_default_size(width, height);
    set_size_request(width, height);
    m_client = Gtk::manage(new Surface(width, height));
    add(*m_client);
    m_client->show();
    // The focus mark shows only once the keyboard is used: redraw the focused control then.
    property_focus_visible().signal_changed().connect([this] {
        if (Gtk::Widget* focused = get_focus())
            focused->queue_draw();
    });
}

Window::~Window() = default;

void Window::set_background_picture(std::optional<platform::Image> picture)
{
    static_cast<Surface*>(m_client)->set_picture(std::move(picture));
}

void Window::set_icon_picture(const platform::Image& icon)
{
    auto pixbuf = Gdk::Pixbuf::create(Gdk::COLORSPACE_RGB, true, 8, icon.width, icon.height);
    for (int y = 0; y < icon.height; ++y)
        std::copy_n(icon.rgba.data() + static_cast<size_t>(y) * icon.width * 4, icon.width * 4,
                    pixbuf->get_pixels() + static_cast<size_t>(y) * pixbuf->get_rowstride());
    set_icon(pixbuf);
}

void Window::centre_on_screen()
{
    auto monitor = get_display()->get_primary_monitor();
    if (!monitor)
        monitor = get_display()->get_monitor(0);
    Gdk::Rectangle area;
    if (monitor)
        monitor->get_geometry(area);
    // Integer division, truncating toward zero.
    move(area.get_x() + (area.get_width() - m_width) / 2, area.get_y() + (area.get_height() - m_height) / 2);
}

void Window::on_show()
{
    Gtk::Window::on_show();
    // GTK gives the focus to the first control as the window appears. Leave it with none:
    // the first Tab then reaches the first control, and a Space or Enter pressed before any
    // Tab clicks nothing.
    unset_focus();
}

bool Window::on_key_press_event(GdkEventKey* event)
{
    if (Gtk::Window::on_key_press_event(event))
        return true;
    if (event->keyval == GDK_KEY_Escape) {
        close();
        return true;
    }
    return false;
}

}
