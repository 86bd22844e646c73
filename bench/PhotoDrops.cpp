#include "bench/PhotoDrops.h"

#include "bench/CameraPhoto.h"
#include "bench/ProcessMemory.h"
#include "bench/TemporaryFile.h"
#include "tests/support/FileDragSource.h"
#include "tests/support/Pointer.h"
#include "tests/support/WindowPlaces.h"
#include "tests/support/XDisplay.h"

#include <array>

namespace bench {

namespace {

using namespace std::chrono_literals;

// The photo frame's middle, below its badges.
constexpr testing_support::Point on_frame = testing_support::places::photo_frame.at(70, 150);
// Where the drag source sits: the top left of the screen, away from the centred window.
constexpr testing_support::Point source_place { 20, 20 };
constexpr auto shown_after = 300ms;

}

std::optional<double> resident_after_photo_drops(StartedProgram& program, int count)
{
    // Two 12-megapixel photos as a phone takes them, landscape and portrait, in turn, so that
    // each drop changes what the frame shows.
    const std::array<TemporaryFile, 2> photos { TemporaryFile(camera_jpeg(4000, 3000)),
                                                TemporaryFile(camera_jpeg(3000, 4000)) };
    if (!photos[0].ready() || !photos[1].ready())
        return std::nullopt;
    testing_support::XDisplay display;
    testing_support::Pointer pointer(display);
    for (int i = 0; i < count; ++i) {
        bool taken = false;
        const auto shown = program.change_after(
            [&](int left, int top) {
                testing_support::FileDragSource source(source_place, { "file://" + photos[i % 2].path() });
                taken = source.drag_to(pointer, { left + on_frame.x, top + on_frame.y });
            },
            shown_after);
        if (!taken || !shown)
            return std::nullopt;
    }
    return resident_kib(program.pid()) / 1024.0;
}

}
