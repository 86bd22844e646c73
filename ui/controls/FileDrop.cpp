#include "ui/controls/FileDrop.h"

#include <glibmm/fileutils.h>
#include <gtkmm/selectiondata.h>

#include <optional>
#include <string_view>

namespace ui {

namespace {

const char* const uri_list = "text/uri-list";

// The path of the first entry when it names a file of this machine that is there.
std::optional<std::string> local_file(const std::vector<Glib::ustring>& uris)
{
    if (uris.empty())
        return std::nullopt;
    // The C call: glibmm's wrapper that also gives the host frees that text twice.
    gchar* host = nullptr;
    gchar* name = g_filename_from_uri(uris.front().c_str(), &host, nullptr);
    const bool on_this_machine = name && (!host || std::string_view(host) == "localhost");
    const std::string path = on_this_machine ? name : "";
    g_free(name);
    g_free(host);
    if (!on_this_machine)
        return std::nullopt; // a web address, or a file of another machine
    if (!Glib::file_test(path, Glib::FILE_TEST_IS_REGULAR))
        return std::nullopt;
    return path;
}

}

FileDrop::FileDrop(Gtk::Widget& target, Accepts accepts, Dropped dropped)
    : m_target(target)
    , m_accepts(std::move(accepts))
    , m_dropped(std::move(dropped))
{
    // No default handling: whether a drop is taken depends on `accepts` at that moment.
    target.drag_dest_set({ Gtk::TargetEntry(uri_list, Gtk::TargetFlags(0), 0) }, Gtk::DestDefaults(0),
                         Gdk::ACTION_COPY);
    target.signal_drag_motion().connect(
        [this](const Glib::RefPtr<Gdk::DragContext>& context, int, int, guint time) { return on_motion(context, time); },
        false);
    target.signal_drag_drop().connect(
        [this](const Glib::RefPtr<Gdk::DragContext>& context, int, int, guint time) { return on_drop(context, time); },
        false);
    target.signal_drag_data_received().connect(
        [this](const Glib::RefPtr<Gdk::DragContext>& context, int, int, const Gtk::SelectionData& data, guint,
               guint time) { on_received(context, data, time); },
        false);
}

bool FileDrop::on_motion(const Glib::RefPtr<Gdk::DragContext>& context, guint time)
{
    if (m_accepts() && m_target.drag_dest_find_target(context) == uri_list)
        context->drag_status(Gdk::ACTION_COPY, time);
    else
        context->drag_refuse(time);
    return true;
}

bool FileDrop::on_drop(const Glib::RefPtr<Gdk::DragContext>& context, guint time)
{
    if (!m_accepts() || m_target.drag_dest_find_target(context) != uri_list) {
        context->drag_finish(false, false, time);
        return true;
    }
    m_target.drag_get_data(context, uri_list, time);
    return true;
}

void FileDrop::on_received(const Glib::RefPtr<Gdk::DragContext>& context, const Gtk::SelectionData& data, guint time)
{
    // Asked again: a dialog may have opened since the drop.
    const auto path = m_accepts() ? local_file(data.get_uris()) : std::nullopt;
    // The drag source is let go before the file is read and decoded.
    context->drag_finish(path.has_value(), false, time);
    if (path)
        m_dropped(*path);
}

}
