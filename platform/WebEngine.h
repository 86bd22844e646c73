#pragma once

#include "platform/WebView.h"

#include <sigc++/functors/slot.h>

#include <filesystem>
#include <memory>

// The web engine lives in a module of its own: its libraries take longer to link than the
// whole window takes to draw. The program has it linked on a thread of its own once its first
// frame is on the screen, and then sets the engine up on the GUI thread in small steps, one to
// a main-loop iteration, so that the input that comes meanwhile is handled between them.
namespace platform::web_engine {

// Lists the libraries behind the module in this file on a thread of its own and returns at
// once; the linking waits for load_in_background. Once; when the module cannot be linked, the
// reason goes to stderr and the program goes on without web views. For programs that do not
// live beside the module.
void prepare(const std::filesystem::path& module);
// Has the module linked, the one the installed program, or the one in the build tree, finds
// beside itself unless another was prepared, and returns at once.
void load_in_background();
bool is_loaded();

// Runs `step` on the GUI thread: at once when the engine is loaded and set up, otherwise once
// it is, after the steps asked for before it, one step to a main-loop iteration and each only
// when no input waits. A step whose object has gone (a slot of a sigc::trackable) is skipped.
void when_loaded(const sigc::slot<void()>& step);

// A new view; only once the engine is loaded.
std::unique_ptr<WebView> new_view();

}
