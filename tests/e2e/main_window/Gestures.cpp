/*
 * Sends pointer gestures with a human_pause between pressing and moving or releasing, so the
 * program sees a held button and not a single instant event.
 */
#include "tests/e2e/main_window/Gestures.h"

namespace main_window {

using testing_support::Point;
using testing_support::Pointer;

void click(Pointer& pointer, Point at)
{
    pointer.move_to(at.x, at.y);
    pointer.press();
    testing_support::settle(human_pause);
    pointer.release();
}

void drag(Pointer& pointer, Point from, Point to)
{
    constexpr int steps = 8;
    pointer.move_to(from.x, from.y);
    pointer.press();
    testing_support::settle(human_pause);
    // Eight evenly spaced moves, rounded down by integer division: going from (0, 0) to (80, 40)
    // passes (10, 5), (20, 10) and so on up to (80, 40).
    for (int i = 1; i <= steps; ++i)
        pointer.move_to(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps);
    testing_support::settle(human_pause);
    pointer.release();
}

}
