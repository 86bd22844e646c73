#include "ui/controls/ShapeBox.h"

namespace ui {

ShapeBox::ShapeBox(std::string name, int width, int height, platform::Rgb line, std::optional<platform::Rgb> fill)
    : BodyControl(std::move(name), width, height)
    , m_line(line)
    , m_fill(fill)
{
}

bool ShapeBox::on_draw(const Cairo::RefPtr<Cairo::Context>& cr)
{
    // The outline is the outermost ring of pixels, drawn as whole pixels so that a box one
    // pixel high or wide is a plain line; inside it, the fill or the background colour.
    platform::set_source(cr, m_line);
    cr->paint();
    if (width() > 2 && height() > 2) {
        platform::set_source(cr, m_fill.value_or(platform::dialog_face_colour));
        cr->rectangle(1, 1, width() - 2, height() - 2);
        cr->fill();
    }
    return Control::on_draw(cr);
}

}
