#pragma once

#include "bench/FigureTable.h"

#include <string>

namespace bench {

// Camera photos of 24 and 48 megapixels, 4:2:0 and 4:4:4, loaded for the composer frame as
// the picture box loads them, against libjpeg-turbo's bare 1/8-scale decode of the same file;
// and how far a 48-megapixel photo raises the peak memory of the process that loads it.
void add_photo_figures(FigureTable& table, int runs);

// In a fresh process: how far loading the photo in the file at `path` raises the peak, in
// KiB, printed on stdout; `loader` is "ours" or "bare". The exit code.
int measure_peak_rise(const std::string& loader, const std::string& path);

}
