#pragma once

#include <cstdint>
#include <vector>

namespace bench {

enum class Chroma { Halved, Full }; // 4:2:0 or 4:4:4

// A JPEG file as a camera writes one: width × height pixels of three-component colour at
// quality 90, with smooth shading and fine grain, so that it takes as long to decode as a
// photo does (flat colours would decode unrealistically fast). An orientation other than 1
// is written into an EXIF block, as a phone held upright writes it.
std::vector<uint8_t> camera_jpeg(int width, int height, Chroma chroma = Chroma::Halved, int orientation = 1);

}
