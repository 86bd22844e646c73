/*
 * Loads the caller's fontconfig text into the current configuration, then puts a CSS provider on
 * the default screen that sets one font family and a 12-pixel size for every widget.
 */
#include "platform/InterfaceFont.h"

#include <fontconfig/fontconfig.h>
#include <gdkmm/screen.h>
#include <gtkmm/cssprovider.h>
#include <gtkmm/stylecontext.h>


namespace platform {

namespace {

constexpr const char* interface_font_css = "* { font-family: \"Morvanta UI\"; font-size: 12px; }";

}

void install_interface_font(const std::string& font_aliases)
{
    FcConfigParseAndLoadFromMemory(FcConfigGetCurrent(), reinterpret_cast<const FcChar8*>(font_aliases.c_str()),
                                   FcFalse);

    auto provider = Gtk::CssProvider::create();
    // Added at settings priority, so providers registered at a higher priority can still override
    // it.
    provider->load_from_data(interface_font_css);
    Gtk::StyleContext::add_provider_for_screen(Gdk::Screen::get_default(), provider,
                                               GTK_STYLE_PROVIDER_PRIORITY_SETTINGS);
}

}
