#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace platform {

struct GifStructure {
    int width = 0; // the logical screen, which every frame is composited onto
    int height = 0;
    int frame_count = 0;
};

// Walks the blocks of a GIF file the way the GIF loader reads them, without decoding,
// so that a file can be turned away before the loader allocates for it. nullopt unless
// the file is complete up to its trailer, the screen is within the picture budget, every
// frame is non-empty and lies inside the screen, and the frames fit the animation budget.
//
// The loader needs those checks: it allocates the screen and each frame as their headers
// say, and a frame reaching past the screen makes its disposal step write out of bounds.
std::optional<GifStructure> read_gif_structure(std::span<const uint8_t> bytes);

}
