#pragma once

#include <cstdint>
#include <vector>

namespace bench {

// A JPEG file as a camera writes one: width × height pixels of three-component colour at
// quality 90, with smooth shading and fine grain, so that it takes as long to decode as a
// photo does (flat colours would decode unrealistically fast).
std::vector<uint8_t> camera_jpeg(int width, int height);

}
