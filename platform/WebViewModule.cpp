// The entries of the web view module, which the program links at run time (platform/WebEngine).

#include "platform/WebKitView.h"

#include <gmodule.h>
#include <webkit2/webkit2.h>

// The engine's shared state, made before the first view so that no single step takes long.
extern "C" G_MODULE_EXPORT void morvanta_start_web_engine()
{
    webkit_web_context_get_default();
}

extern "C" G_MODULE_EXPORT platform::WebView* morvanta_new_web_view()
{
    return new platform::WebKitView();
}
