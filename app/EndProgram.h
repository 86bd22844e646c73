#pragma once

#include <string>

namespace app {

// Ends the process at once with the exit code; does not return. Nothing is saved.
[[noreturn]] void EndProgram(int exit_code);

// Shows the fatal-error box with the message, then ends the process with -1.
[[noreturn]] void fatal_error(const char* message);

}
