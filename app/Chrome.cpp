#include "app/Chrome.h"

#include "app/EndProgram.h"
#include "platform/WindowShape.h"

namespace app {

void RoundWindowCorners(Gtk::Window& window, int size)
{
    const platform::Rect rect = platform::GetWindowRect(window);
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    // One more than the size: the round-rect region stops a pixel short of its corner.
    platform::SetWindowRgn(window, platform::CreateRoundRectRgn(0, 0, width + 1, height + 1, size, size), true);
}

void minimise(Gtk::Window& window)
{
    window.iconify();
}

void close_program()
{
    EndProgram(0);
}

}
