/*
 * Makes a top-level window for a page that asked for a new one. The new view is related to the
 * opener's view and placed in a default-sized window. Signals from the view show the window when
 * ready, destroy it on close, and copy the page title to it.
 */
#include "platform/BrowserWindow.h"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

namespace platform::BrowserWindow {

namespace {

constexpr int default_width = 800;
constexpr int default_height = 600;

void show_window(WebKitWebView* view, gpointer window)
{
    // The window stays hidden until the engine reports the page ready to show.
    gtk_widget_show_all(GTK_WIDGET(window));
}

void close_window(WebKitWebView* view, gpointer window)
{
    // Destroying the window also takes the view it holds.
    gtk_widget_destroy(GTK_WIDGET(window));
}

void follow_title(WebKitWebView* view, GParamSpec*, gpointer window)
{
    const char* title = webkit_web_view_get_title(view);
    // A page with no title gets an empty window title rather than a null one.
    gtk_window_set_title(GTK_WINDOW(window), title ? title : "");
}

}

WebKitWebView* open_for(WebKitWebView* opener)
{
    GtkWidget* view = webkit_web_view_new_with_related_view(opener);
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(window), default_width, default_height);
    gtk_container_add(GTK_CONTAINER(window), view);
    g_signal_connect(view, "ready-to-show", G_CALLBACK(show_window), window);
    g_signal_connect(view, "close", G_CALLBACK(close_window), window);
    g_signal_connect(view, "notify::title", G_CALLBACK(follow_title), window);
    // The window is not shown here; the engine makes use of the returned view, and ready-to-show
    // shows it later.
    return WEBKIT_WEB_VIEW(view);
}

}
