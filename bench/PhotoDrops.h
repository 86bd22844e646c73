#pragma once

#include "bench/StartedProgram.h"

#include <optional>

namespace bench {

// Drops `count` camera photos, one after another, on the photo frame of the started program
// as a file manager would, each once the frame shows the one before, and then reads the
// program's resident memory; in MiB, or nothing when a photo did not load.
std::optional<double> resident_after_photo_drops(StartedProgram& program, int count);

}
