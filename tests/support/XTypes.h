#pragma once

// The few Xlib types the support headers name, declared without <X11/Xlib.h>: its macros
// (None, Bool, Status, True) break GoogleTest and gtkmm headers included after it.

typedef struct _XDisplay Display;

namespace testing_support {

using WindowId = unsigned long; // Xlib's Window
using KeySymbol = unsigned long; // Xlib's KeySym; pass the XK_ names of <X11/keysym.h>

}
