#include "app/EndProgram.h"

#include <gtk/gtk.h>

#include <cstdio>
#include <unistd.h>

namespace app {

void EndProgram(int exit_code)
{
    // The web engine's helper processes go with their connection to this one.
    std::fflush(nullptr);
    _exit(exit_code);
}

void fatal_error(const char* message)
{
    // The box runs a loop of its own, in which a handler may fail again: the first report
    // stands, and a second one only ends the process.
    static bool reporting = false;
    if (reporting)
        EndProgram(-1);
    reporting = true;
    std::fprintf(stderr, "Morvanta: %s\n", message);
    if (gdk_display_get_default()) {
        GtkWidget* box = gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, GTK_MESSAGE_ERROR, GTK_BUTTONS_OK,
                                                "%s", message);
        gtk_window_set_title(GTK_WINDOW(box), "Morvanta");
        gtk_dialog_run(GTK_DIALOG(box));
    }
    EndProgram(-1);
}

}
