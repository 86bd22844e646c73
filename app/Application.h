#pragma once

namespace app {

// The whole life of the program: start-up, the event loop, and the exit code of a
// normal end. A layout that cannot be built ends it with the fatal-error box and -1.
int run_application();

}
