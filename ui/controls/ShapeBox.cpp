#include "ui/controls/ShapeBox.h"

namespace ui {

ShapeBox::ShapeBox(std::string name, int width, int height, platform::Rgb line, std::optional<platform::Rgb> fill)
    : BodyControl(std::move(name), Kind::ShapeBox, width, height)
    , m_line(line)
    , m_fill(fill)
{
}

bool ShapeBox::on_draw(const Cairo::RefPtr<Cairo::Context>& cr)
{
    platform::set_source(cr, m_fill.value_or(platform::dialog_face_colour));
    cr->paint();
    platform::set_source(cr, m_line);
    cr->set_line_width(1);
    cr->rectangle(0.5, 0.5, width() - 1, height() - 1);
    cr->stroke();
    return Control::on_draw(cr);
}

}
