// The figures of scripts/bench in one table: start, pages, web processes and memory of the
// program against a bare window and a naive program, photo loads against libjpeg-turbo
// alone. Run under an X server with nothing else on it. Exits non-zero only when a figure
// could not be measured. Argument: the number of runs of each figure (at least 7).

#include "bench/FigureTable.h"
#include "bench/PhotoFigures.h"
#include "bench/SnapshotFigure.h"
#include "bench/StartFigures.h"
#include "config/Addresses.h"

#include <X11/Xlib.h>

#include <algorithm>
#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc == 4 && std::string(argv[1]) == "--peak-rise")
        return bench::measure_peak_rise(argv[2], argv[3]);
    const int runs = std::max(7, argc > 1 ? std::atoi(argv[1]) : 7);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display to measure on\n");
        return 1;
    }
    std::printf("%d runs of each figure\n", runs);
    bench::FigureTable table;
    bench::add_start_figures(table, display,
                             { { MORVANTA_BENCH_PROGRAM }, { BENCH_BARE_WINDOW },
                               { BENCH_NAIVE_WEB_VIEWS, config::addresses::banner(), config::addresses::lookup_start() },
                               config::addresses::banner(), config::addresses::lookup_start() },
                             runs);
    bench::add_photo_figures(table, runs);
    bench::add_snapshot_figure(table, runs);
    XCloseDisplay(display);
    return table.all_measured() ? 0 : 1;
}
