#pragma once

#include "bench/FigureTable.h"

namespace bench {

// The composer frame with a photo in a window on the screen, saved as both save buttons save
// it once the dialog is accepted: its snapshot made and written to a file, complete on the
// disk. Against the bare write and flush of a file of the same size.
void add_snapshot_figure(FigureTable& table, int runs);

}
