/*
 * Copies a compiled-in GResource file, found under the program's resource prefix, into a vector
 * and releases the GBytes before returning.
 */
#include "ui/layout/EmbeddedFiles.h"

#include <gio/gio.h>

#include <stdexcept>

extern "C" GResource* morvanta_resources_get_resource(void);

namespace ui {

std::vector<uint8_t> embedded_file(const std::string& name)
{
    // Registered when the program loads; asking for it keeps it linked in.
    morvanta_resources_get_resource();
    const std::string path = "/morvanta/" + name;
    // Errors are discarded by passing null, so a missing file shows only as the null result.
    GBytes* bytes = g_resources_lookup_data(path.c_str(), G_RESOURCE_LOOKUP_FLAGS_NONE, nullptr);
    if (!bytes)
        throw std::runtime_error("no embedded file " + name);
    gsize size = 0;
    const auto* data = static_cast<const uint8_t*>(g_bytes_get_data(bytes, &size));
    std::vector<uint8_t> file(data, data + size);
    g_bytes_unref(bytes);
    return file;
}

}
