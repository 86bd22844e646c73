#pragma once

#include "platform/Colour.h"
#include "ui/controls/Control.h"

#include <optional>

namespace ui {

// A flat rectangle: a 1-pixel outline inside the control, optionally filled. A press
// on it moves the window.
class ShapeBox : public BodyControl {
public:
    ShapeBox(std::string name, int width, int height, platform::Rgb line, std::optional<platform::Rgb> fill);

protected:
    bool on_draw(const Cairo::RefPtr<Cairo::Context>& cr) override;

private:
    platform::Rgb m_line;
    std::optional<platform::Rgb> m_fill;
};

}
