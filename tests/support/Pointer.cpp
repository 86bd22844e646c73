/*
 * Drives the X pointer through XTest on the display it was built with. Every move, press and
 * release is followed by flush, which syncs with the server and settles briefly, so events reach
 * the program one at a time and in order. click, double_click and drag are built from those three
 * steps, and wait_until_free polls with a grab to find out whether another client holds the
 * pointer.
 */
#include "tests/support/Pointer.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <stdexcept>

namespace testing_support {

Pointer::Pointer(const XDisplay& display)
    : m_display(display)
{
    int event_base, error_base, major, minor;
    // Checked once at construction, so later calls can assume the extension is present.
    if (!XTestQueryExtension(m_display.get(), &event_base, &error_base, &major, &minor))
        throw std::runtime_error("the X server has no XTest extension");
}

void Pointer::flush()
{
    m_display.sync();
    settle(Milliseconds(5));
}

void Pointer::move_to(int x, int y)
{
    XTestFakeMotionEvent(m_display.get(), DefaultScreen(m_display.get()), x, y, CurrentTime);
    flush();
}

void Pointer::press(unsigned int button)
{
    XTestFakeButtonEvent(m_display.get(), button, True, CurrentTime);
    flush();
}

void Pointer::release(unsigned int button)
{
    XTestFakeButtonEvent(m_display.get(), button, False, CurrentTime);
    flush();
}

void Pointer::click(int x, int y, unsigned int button)
{
    move_to(x, y);
    press(button);
    release(button);
}

void Pointer::double_click(int x, int y, unsigned int button)
{
    click(x, y, button);
    // The pointer is already in place after click, so the second press and release need no move.
    press(button);
    release(button);
}

void Pointer::drag(Point from, Point to, int steps, unsigned int button)
{
    move_to(from.x, from.y);
    press(button);
    // Clamping to at least one avoids division by zero. Integer steps from (0,0) to (10,5) in 4 go
    // (2,1), (5,2), (7,3), (10,5), ending exactly on `to`.
    steps = std::max(steps, 1);
    for (int i = 1; i <= steps; ++i)
        move_to(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps);
    release(button);
}

bool Pointer::wait_until_free(Milliseconds timeout)
{
    Display* display = m_display.get();
    return wait_until(
        [display] {
            // A grab of our own succeeds only when nobody else holds one; given back at once.
            if (XGrabPointer(display, DefaultRootWindow(display), False, 0, GrabModeAsync, GrabModeAsync, None, None,
                             CurrentTime)
                != GrabSuccess)
                return false;
            XUngrabPointer(display, CurrentTime);
            // The sync makes sure the ungrab has reached the server before the next poll, or
            // before the caller sends more events.
            XSync(display, False);
            return true;
        },
        timeout);
}

}
