#pragma once

#include "platform/Image.h"

#include <cstdint>
#include <optional>
#include <span>

namespace platform {

// Decodes the two PCX kinds that are shown: 256-colour (8 bits, one plane, the palette
// in the last 769 bytes after a 0x0C marker) and black-and-white (1 bit, one plane).
// Written by hand: no library at hand reads PCX. Anything else is nullopt. The picture is
// reduced for box_width × box_height line by line (see ImageReducer).
std::optional<Image> decode_pcx(std::span<const uint8_t> bytes, int box_width = 0, int box_height = 0);

}
