#pragma once

#include "tests/support/Pointer.h"
#include "tests/support/Wait.h"

// The mouse at a person's pace: a press and its release some tens of milliseconds apart, with
// the motion of a drag in between. Each gesture ends once the program has let go of the
// pointer. Points are in root coordinates.
namespace testing_support {

// Long enough for the program to have handled the press before the release arrives.
constexpr Milliseconds human_pause { 50 };

void click(Pointer& pointer, Point at);

// Press at `from`, move to `to` in small steps, release there.
void drag(Pointer& pointer, Point from, Point to);

}
