#pragma once

#include <gtkmm/widget.h>

#include <functional>
#include <string>

namespace ui {

// Makes a widget, and every widget inside it, take a file dropped from a file manager
// (a text/uri-list). While `accepts` says no, the drop is refused where the pointer is.
// A drop of a local file hands its path to `dropped`; a web address, a folder or a file
// that is not there is refused and `dropped` is not called.
class FileDrop {
public:
    using Accepts = std::function<bool()>;
    using Dropped = std::function<void(const std::string& path)>;

    FileDrop(Gtk::Widget& target, Accepts accepts, Dropped dropped);

    FileDrop(const FileDrop&) = delete;
    FileDrop& operator=(const FileDrop&) = delete;

private:
    bool on_motion(const Glib::RefPtr<Gdk::DragContext>& context, guint time);
    bool on_drop(const Glib::RefPtr<Gdk::DragContext>& context, guint time);
    void on_received(const Glib::RefPtr<Gdk::DragContext>& context, const Gtk::SelectionData& data, guint time);

    Gtk::Widget& m_target;
    Accepts m_accepts;
    Dropped m_dropped;
};

}
