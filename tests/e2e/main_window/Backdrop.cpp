/*
 * Puts a full-screen window of one colour under the program's window and records the root
 * coordinates of button presses that reach it. The constructor maps it and waits until it is
 * viewable, so it must be built before the program's window maps for that window to lie above it.
 * lower() restacks it after a window manager has moved managed windows under it. Presses are only
 * read from the event queue when presses() or wait_presses() runs pump(), so they collect between
 * those calls.
 */
#include "tests/e2e/main_window/Backdrop.h"

#include <X11/Xlib.h>

#include <bit>
#include <stdexcept>

namespace main_window {

using testing_support::Milliseconds;
using testing_support::Point;

namespace {

// Turns an 8-bit colour into a pixel value of the default visual by moving each channel to its
// mask's lowest set bit and dropping the bits that fall outside the mask; with a red mask of
// 0xff0000 the shift is 16, so red 255 becomes 0xff0000.
unsigned long pixel_of(Display* display, testing_support::Rgb c)
{
    Visual* visual = DefaultVisual(display, DefaultScreen(display));
    auto place = [](std::uint8_t value, unsigned long mask) {
        return (static_cast<unsigned long>(value) << std::countr_zero(mask)) & mask;
    };
    return place(c.red, visual->red_mask) | place(c.green, visual->green_mask) | place(c.blue, visual->blue_mask);
}

}

Backdrop::Backdrop()
{
    m_display = XOpenDisplay(nullptr);
    if (!m_display)
        throw std::runtime_error("the backdrop cannot open the display");
    const int screen = DefaultScreen(m_display);
    XSetWindowAttributes attributes {};
    // Left alone by a window manager, so it neither gets a frame nor is raised.
    attributes.override_redirect = True;
    attributes.background_pixel = pixel_of(m_display, colour);
    // Button presses are what presses() reports; expose events are drained by pump() and dropped.
    attributes.event_mask = ButtonPressMask | ExposureMask;
    m_window = XCreateWindow(m_display, RootWindow(m_display, screen), 0, 0, DisplayWidth(m_display, screen),
                             DisplayHeight(m_display, screen), 0, CopyFromParent, InputOutput, CopyFromParent,
                             CWOverrideRedirect | CWBackPixel | CWEventMask, &attributes);
    XMapWindow(m_display, m_window);
    // The sync sends the map request to the server before the loop below starts polling the
    // window's state.
    XSync(m_display, False);
    testing_support::wait_until(
        [this] {
            XWindowAttributes state {};
            return XGetWindowAttributes(m_display, m_window, &state) && state.map_state == IsViewable;
        },
        Milliseconds(5000));
}

Backdrop::~Backdrop()
{
    XDestroyWindow(m_display, m_window);
    XCloseDisplay(m_display);
}

void Backdrop::lower()
{
    XLowerWindow(m_display, m_window);
    XSync(m_display, False);
}

void Backdrop::pump()
{
    // Syncing first means events caused by requests already sent are in the queue before it is
    // drained.
    XSync(m_display, False);
    while (XPending(m_display)) {
        XEvent event;
        XNextEvent(m_display, &event);
        // Only button presses are kept; every other event is discarded.
        if (event.type == ButtonPress)
            m_presses.push_back({ event.xbutton.x_root, event.xbutton.y_root });
    }
}

std::vector<Point> Backdrop::presses()
{
    pump();
    return m_presses;
}

bool Backdrop::wait_presses(std::size_t count, Milliseconds timeout)
{
    return testing_support::wait_until([&] { return presses().size() >= count; }, timeout);
}

}
