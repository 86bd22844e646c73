// A naive gtkmm program with the program's two web views: it makes both and starts their
// loads before it shows its frameless window. The views have the program's sizes, 1500 ×
// 3600 and 232 × 226, so that their memory compares; the banner, in the banner's place, is
// cut by the window's edges only, and the lookup view lies on a page hidden at start.
// Arguments: the banner's and the lookup view's addresses.

#include "bench/BaselineWindow.h"

#include <gtkmm/application.h>
#include <gtkmm/fixed.h>
#include <webkit2/webkit2.h>

namespace {

WebKitWebView* view_in(Gtk::Fixed& parent, int x, int y, int width, int height, const char* address)
{
    GtkWidget* view = webkit_web_view_new();
    gtk_widget_set_size_request(view, width, height);
    gtk_fixed_put(parent.gobj(), view, x, y);
    webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), address);
    return WEBKIT_WEB_VIEW(view);
}

}

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    auto application = Gtk::Application::create("org.morvanta.bench.NaiveWebViews", Gio::APPLICATION_NON_UNIQUE);
    Gtk::Window window;
    bench::shape_like_the_program(window, "naive web views");
    Gtk::Fixed children;
    view_in(children, 8, 304, 1500, 3600, argv[1]);
    Gtk::Fixed hidden_page;
    children.put(hidden_page, 1, 52);
    view_in(hidden_page, 12, 12, 232, 226, argv[2]);
    window.add(children);
    window.show_all();
    hidden_page.hide();
    return application->run(window, 1, argv);
}
