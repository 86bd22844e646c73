#pragma once

#include "tests/support/XDisplay.h"

#include <filesystem>
#include <optional>
#include <string>

namespace install {

// What the desktop learns from the program's main window.
struct WindowFacts {
    testing_support::WindowGeometry geometry;
    std::string class_name;  // WM_CLASS, instance part
    std::string class_class; // WM_CLASS, class part
    int icon_width { 0 };    // the first image of _NET_WM_ICON
    int icon_height { 0 };
};

// Starts `binary` through ProgramWindow from a fresh working directory, waits for its
// window "Morvanta" and reads it. Nothing when no window shows.
std::optional<WindowFacts> start_and_read_window(const testing_support::XDisplay& display,
                                                 const std::filesystem::path& binary);

}
