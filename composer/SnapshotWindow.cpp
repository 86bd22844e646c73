/*
 * Captures a control's rectangle from its window at the control's position and size, and encodes
 * the capture as a 24-bit BMP.
 */
#include "composer/SnapshotWindow.h"

#include "composer/BmpEncoder.h"
#include "platform/WindowCapture.h"

namespace composer {

std::vector<uint8_t> SnapshotWindow(ui::Control& control)
{
    auto [x, y] = control.place_in_window();
    auto pixels = platform::capture_window_area(control, x, y, control.width(), control.height());
    if (!pixels)
        return {};
    // The capture's stride is passed through, so rows may be wider than width × 4 bytes.
    return encode_bmp24({ pixels->get_data(), pixels->get_width(), pixels->get_height(), pixels->get_stride() });
}

}
