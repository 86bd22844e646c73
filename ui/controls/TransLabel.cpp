#include "ui/controls/TransLabel.h"

#include <pangomm/layout.h>

namespace ui {

TransLabel::TransLabel(std::string name, int width, int height)
    : Control(std::move(name), Kind::TransLabel, width, height)
{
}

void TransLabel::set_text(const Glib::ustring& text)
{
    if (m_text == text)
        return;
    m_text = text;
    queue_draw();
}

void TransLabel::set_text_colour(platform::Rgb colour)
{
    if (m_colour == colour)
        return;
    m_colour = colour;
    queue_draw();
}

void TransLabel::set_font(std::optional<Pango::FontDescription> font)
{
    m_font = std::move(font);
    queue_draw();
}

void TransLabel::set_align(Align align)
{
    if (m_align == align)
        return;
    m_align = align;
    queue_draw();
}

bool TransLabel::on_draw(const Cairo::RefPtr<Cairo::Context>& cr)
{
    // Plain text, not markup: an ampersand shows as itself.
    auto layout = create_pango_layout(m_text);
    if (m_font)
        layout->set_font_description(*m_font);
    int text_width = 0;
    int text_height = 0;
    layout->get_pixel_size(text_width, text_height);
    const int x = m_align == Align::Centre ? (width() - text_width) / 2 : 0;
    const int y = (height() - text_height) / 2;
    platform::set_source(cr, m_colour);
    cr->move_to(x, y);
    layout->show_in_cairo_context(cr);
    return true;
}

bool TransLabel::on_button_press_event(GdkEventButton* event)
{
    if (event->type == GDK_BUTTON_PRESS && event->button == 1 && !platform::is_second_press_of_double_click(*event))
        m_left_press.emit();
    return true;
}

}
