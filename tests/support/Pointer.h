#pragma once

#include "tests/support/XDisplay.h"

namespace testing_support {

struct Point {
    int x { 0 };
    int y { 0 };
};

// The mouse, driven through XTest in root coordinates, so the program under test receives the
// same events as from a real pointer.
class Pointer {
public:
    explicit Pointer(const XDisplay& display);

    void move_to(int x, int y);
    // Buttons as X numbers them: 1 left, 2 middle, 3 right.
    void press(unsigned int button = 1);
    void release(unsigned int button = 1);
    void click(int x, int y, unsigned int button = 1);
    void double_click(int x, int y, unsigned int button = 1);
    // Press at `from`, move to `to` in `steps` motions, release there.
    void drag(Point from, Point to, int steps = 10, unsigned int button = 1);

    // Waits until no program holds the pointer any longer, as one does while it moves a window.
    // Until then other windows get neither motion nor crossing events.
    bool wait_until_free(Milliseconds timeout);

private:
    void flush();

    const XDisplay& m_display;
};

}
