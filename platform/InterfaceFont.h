#pragma once

#include <string>

namespace platform {

// Loads fontconfig aliases (a fonts.conf text) that make the faces the program names
// resolve to installed CJK fonts, and makes a 12-pixel CJK sans the default interface
// font of every widget, dialogs included. Call once, after the toolkit starts and
// before the first window.
void install_interface_font(const std::string& font_aliases);

}
