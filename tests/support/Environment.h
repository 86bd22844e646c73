#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace testing_support {

// Variables laid over the test's own environment when a child is started.
using Environment = std::map<std::string, std::string>;

// `over` wins where both set a variable.
Environment overlay(Environment base, const Environment& over);

// A desktop session of its own under `root` (HOME, XDG config/data/cache/runtime folders), with
// settings kept in memory and GTK on X11 without the accessibility bus, so runs do not leak
// into each other or into the developer's files.
Environment desktop_environment(const std::filesystem::path& root);

}
