#include "tests/support/Environment.h"

namespace testing_support {

Environment overlay(Environment base, const Environment& over)
{
    for (const auto& [name, value] : over)
        base.insert_or_assign(name, value);
    return base;
}

Environment desktop_environment(const std::filesystem::path& root)
{
    namespace fs = std::filesystem;
    fs::path home = root / "home";
    fs::path runtime = root / "runtime";
    for (const fs::path& dir : { home / ".config", home / ".local/share", home / ".cache", runtime })
        fs::create_directories(dir);
    // GLib ignores a runtime folder that others may read.
    fs::permissions(runtime, fs::perms::owner_all, fs::perm_options::replace);
    return {
        { "HOME", home.string() },
        { "XDG_CONFIG_HOME", (home / ".config").string() },
        { "XDG_DATA_HOME", (home / ".local/share").string() },
        { "XDG_CACHE_HOME", (home / ".cache").string() },
        { "XDG_RUNTIME_DIR", runtime.string() },
        { "GSETTINGS_BACKEND", "memory" },
        { "GDK_BACKEND", "x11" },
        { "NO_AT_BRIDGE", "1" },
        // No session bus: without this, each run would launch a bus and accessibility
        // services of its own that outlive it.
        { "DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (runtime / "no-bus").string() },
    };
}

}
