#include "platform/SharedLibraries.h"

#include <glib.h>

#include <sstream>

namespace platform::shared_libraries {

std::vector<std::filesystem::path> needed_by(const std::filesystem::path& library)
{
    // ldd comes with the C library. It only lists: the dynamic linker maps the libraries in
    // its own process and runs none of their code.
    const gchar* argv[] = { "ldd", library.c_str(), nullptr };
    gchar* out = nullptr;
    gint status = 0;
    if (!g_spawn_sync(nullptr, const_cast<gchar**>(argv), nullptr,
                      GSpawnFlags(G_SPAWN_SEARCH_PATH | G_SPAWN_STDERR_TO_DEV_NULL), nullptr, nullptr, &out,
                      nullptr, &status, nullptr))
        return {};
    const std::string listing = out ? out : "";
    g_free(out);
    if (!g_spawn_check_wait_status(status, nullptr))
        return {};
    return paths_in_listing(listing);
}

std::vector<std::filesystem::path> paths_in_listing(const std::string& listing)
{
    // "\tlibname.so.1 => /lib/x86_64-linux-gnu/libname.so.1 (0x00007f...)"; a library not
    // found reads "libname.so.1 => not found", the kernel's "linux-vdso.so.1 (0x...)".
    std::vector<std::filesystem::path> paths;
    std::istringstream lines(listing);
    std::string line;
    constexpr std::string_view arrow = " => ";
    while (std::getline(lines, line)) {
        const std::size_t at = line.find(arrow);
        if (at == std::string::npos)
            continue;
        const std::size_t start = at + arrow.size();
        const std::size_t end = line.find(" (", start);
        const std::string path = line.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!path.empty() && path.front() == '/')
            paths.emplace_back(path);
    }
    return paths;
}

}
