// The floor of the first frame: a bare gtkmm program with a frameless window of the
// program's size and as many small children as the program has controls, shown at once.

#include "bench/BaselineWindow.h"

#include <gtkmm/application.h>
#include <gtkmm/fixed.h>
#include <gtkmm/label.h>

#include <string>

int main(int argc, char** argv)
{
    auto application = Gtk::Application::create("org.morvanta.bench.BareWindow", Gio::APPLICATION_NON_UNIQUE);
    Gtk::Window window;
    bench::shape_like_the_program(window, "bare window");
    Gtk::Fixed children;
    for (int i = 0; i < 70; ++i)
        children.put(*Gtk::manage(new Gtk::Label(std::to_string(i))), 6 + (i % 7) * 52, 8 + (i / 7) * 52);
    window.add(children);
    window.show_all();
    return application->run(window, 1, argv);
}
