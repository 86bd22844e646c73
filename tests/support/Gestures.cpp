#include "tests/support/Gestures.h"

namespace testing_support {

namespace {

// A press on the body moves the window, and a window being moved holds the pointer until the
// program has handled the release: the next gesture would reach nothing before.
void release(Pointer& pointer)
{
    pointer.release();
    pointer.wait_until_free(Milliseconds(5'000));
}

}

void click(Pointer& pointer, Point at)
{
    pointer.move_to(at.x, at.y);
    pointer.press();
    settle(human_pause);
    release(pointer);
}

void drag(Pointer& pointer, Point from, Point to)
{
    constexpr int steps = 8;
    pointer.move_to(from.x, from.y);
    pointer.press();
    settle(human_pause);
    for (int i = 1; i <= steps; ++i)
        pointer.move_to(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps);
    settle(human_pause);
    release(pointer);
}

}
