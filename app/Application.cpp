#include "app/Application.h"

#include "app/EndProgram.h"
#include "app/MainWindow.h"
#include "config/BuildConfig.h"
#include "platform/InterfaceFont.h"
#include "platform/WebEngine.h"
#include "ui/layout/EmbeddedFiles.h"

#include <glibmm/main.h>
#include <gtkmm/main.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

namespace app {

namespace {

// The program's own folder becomes the working directory.
void enter_program_folder()
{
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error && chdir(program.parent_path().c_str()) != 0) {
        // Stay where we are: nothing of the program depends on it.
    }
}

// The web engine's libraries take longer to link than the whole window takes to draw, so
// they come once its first frame is on the screen; the views load their pages from then.
void load_web_engine_after_first_frame(Gtk::Window& window)
{
    static sigc::connection first_draw;
    first_draw = window.signal_draw().connect(
        [](const Cairo::RefPtr<Cairo::Context>&) {
            first_draw.disconnect();
            Glib::signal_idle().connect_once([] {
                // Once the X server has drawn all of it, and whatever it asked for since (the
                // exposures of the child windows) has been drawn too.
                gdk_display_sync(gdk_display_get_default());
                Glib::signal_idle().connect_once([] { platform::web_engine::load_in_background(); });
            });
            return false;
        },
        true);
}

}

int run_application()
{
    // Our own X11 window shapes, moves and captures need the X11 backend, also under XWayland.
    gdk_set_allowed_backends("x11");
    // The window's class is the launcher's id, so the desktop groups the window under it.
    // GTK derives a capitalised class from the name while it starts, so the class comes after.
    g_set_prgname(config::application_id);
    Gtk::Main toolkit;
    gdk_set_program_class(config::application_id);
    enter_program_folder();

    std::unique_ptr<MainWindow> main_window;
    try {
        platform::install_interface_font(
            [] { auto file = ui::embedded_file("fonts.conf"); return std::string(file.begin(), file.end()); }());
        main_window = std::make_unique<MainWindow>();
    } catch (const std::exception& error) {
        fatal_error((std::string("无法创建主窗口：") + error.what()).c_str());
    }

    ui::Window& window = main_window->window();
    window.centre_on_screen();
    window.signal_created().emit();
    window.signal_hide().connect([] { Gtk::Main::quit(); });
    load_web_engine_after_first_frame(window);
    window.show();
    window.present();
    Gtk::Main::run();
    EndProgram(0);
}

}
