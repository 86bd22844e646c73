/*
 * Holds one shared skin for the whole screen. A scheme number picks an outline colour, and that
 * colour fills in a CSS stylesheet that is loaded into a provider at application priority, above
 * the theme. Applying a scheme first removes the previous provider, so at most one skin is active.
 * The outline stays readable, and every apply emits the changed signal.
 */
#include "platform/ControlSkin.h"

#include <gdkmm/screen.h>
#include <gtkmm/cssprovider.h>
#include <gtkmm/stylecontext.h>

#include <string>

namespace platform::control_skin {

namespace {

std::optional<Rgb> outline_of(int scheme)
{
    switch (scheme) {
    case 1:
        return Rgb { 123, 158, 189 };
    case 2:
        return Rgb { 164, 185, 127 };
    case 3:
        return Rgb { 198, 197, 215 };
    // Any other scheme gives no outline, and apply then leaves the theme's own look.
    default:
        return std::nullopt;
    }
}

std::string rgb(Rgb c)
{
    return "rgb(" + std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue) + ")";
}

std::string css(Rgb outline)
{
    const Rgb face = dialog_face_colour;
    // A disabled control is outlined in the button face darkened by 32.
    const Rgb disabled { static_cast<uint8_t>(face.red - 32), static_cast<uint8_t>(face.green - 32),
                         static_cast<uint8_t>(face.blue - 32) };
    return "entry, button, spinbutton, combobox button, checkbutton check, radiobutton radio,\n"
           "combobox window menu {\n"
           "  border: 1px solid " + rgb(outline) + ";\n"
           "  border-radius: 0;\n"
           "  box-shadow: inset 0 0 0 1px " + rgb(window_colour) + ";\n"
           "  background-image: none;\n"
           "  text-shadow: none;\n"
           "  -gtk-icon-shadow: none;\n"
           "}\n"
           "button, combobox button { background-color: " + rgb(face) + "; }\n"
           "button:hover, combobox button:hover { background-color: rgb(250,252,254); }\n"
           "button:active, button:checked { background-color: rgb(225,232,240); }\n"
           "entry, spinbutton { background-color: " + rgb(window_colour) + "; }\n"
           "entry:disabled, button:disabled, spinbutton:disabled, combobox button:disabled {\n"
           "  border-color: " + rgb(disabled) + ";\n"
           "  box-shadow: inset 0 0 0 1px " + rgb(face) + ";\n"
           "}\n"
           // A list's column headers are part of the list, which keeps its own look: plain
           // cells parted by light lines, as the standard look draws them.
           "treeview header button, treeview header button:hover, treeview header button:active,\n"
           "treeview header button:disabled {\n"
           "  border-style: none solid solid none;\n"
           "  border-color: rgb(215,210,206);\n"
           "  box-shadow: none;\n"
           "  background-color: " + rgb(window_colour) + ";\n"
           "}\n"
           "treeview header button:last-child { border-right-style: none; }\n";
}

struct State {
    std::optional<Rgb> outline;
    Glib::RefPtr<Gtk::CssProvider> provider;
    sigc::signal<void()> changed;
};

State& state()
{
    // A function-local static is created on first use and kept for the program's life.
    static State s;
    return s;
}

}

void apply(int scheme)
{
    State& s = state();
    auto screen = Gdk::Screen::get_default();
    if (s.provider) {
        // Removes the old stylesheet so that two skins never apply at once.
        Gtk::StyleContext::remove_provider_for_screen(screen, s.provider);
        s.provider.reset();
    }
    s.outline = outline_of(scheme);
    if (s.outline) {
        s.provider = Gtk::CssProvider::create();
        s.provider->load_from_data(css(*s.outline));
        Gtk::StyleContext::add_provider_for_screen(screen, s.provider, GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    }
    // Emitted on every call, even when the outline is unchanged or the skin was cleared, so
    // listeners can redraw.
    s.changed.emit();
}

std::optional<Rgb> outline()
{
    // nullopt while no scheme with an outline is applied.
    return state().outline;
}

sigc::signal<void()>& signal_changed()
{
    return state().changed;
}

}
