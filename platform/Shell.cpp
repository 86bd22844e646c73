/*
 * Passes the address to GIO's default handler for its scheme, discarding any launch error.
 */
#include "platform/Shell.h"

#include <gio/gio.h>

namespace platform {

void open_in_browser(const std::string& address)
{
    GError* error = nullptr;
    g_app_info_launch_default_for_uri(address.c_str(), nullptr, &error);
    g_clear_error(&error);
}

}
