#pragma once

typedef struct _WebKitWebView WebKitWebView;

namespace platform {

// A plain browser window for a page that asked for a new one: a top-level window that
// holds a view related to the page's own, shown when the page is ready and gone when the
// page or the user closes it.
namespace BrowserWindow {

// The new view, to be handed back to the engine.
WebKitWebView* open_for(WebKitWebView* opener);

}

}
