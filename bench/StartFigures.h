#pragma once

#include "bench/FigureTable.h"

#include <X11/Xlib.h>

#include <string>
#include <vector>

namespace bench {

// The programs whose start is measured side by side: ours, the bare window and the naive
// program with two web views, all of the same size; and the pages our views start with.
struct StartSubjects {
    std::vector<std::string> ours;
    std::vector<std::string> bare;
    std::vector<std::string> naive;
    std::string banner_address;
    std::string lookup_address;
};

// Starts the three programs in turn, `runs` times, each from exec until its window has stopped
// changing outside the banner and its pages have loaded, and adds the start, page and memory
// figures to the table.
void add_start_figures(FigureTable& table, Display* display, const StartSubjects& subjects, int runs);

}
