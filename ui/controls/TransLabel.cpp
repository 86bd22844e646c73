/*
 * Keeps one line of plain text in a Pango layout that is rebuilt whenever the text, the font or
 * the desktop fonts change, and caches its pixel size for placement in on_draw. Unchanged values
 * are ignored; colour and alignment changes only queue a redraw.
 */
#include "ui/controls/TransLabel.h"

namespace ui {

TransLabel::TransLabel(std::string name, int width, int height)
    : Control(std::move(name), width, height)
{
    set_role(Role::Label);
    layout_text();
}

void TransLabel::set_text(const Glib::ustring& text)
{
    if (m_text == text)
        return;
    m_text = text;
    layout_text();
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
    if (m_font == font)
        return;
    m_font = std::move(font);
    layout_text();
}

void TransLabel::set_align(Align align)
{
    if (m_align == align)
        return;
    m_align = align;
    queue_draw();
}

Glib::ustring TransLabel::accessible_name() const
{
    const Glib::ustring given = Control::accessible_name();
    // A name given to the control wins; otherwise the label's text names it.
    return given.empty() ? m_text : given;
}

bool TransLabel::activate()
{
    if (!is_enabled() || !has_action())
        return false;
    m_left_press.emit();
    return true;
}

void TransLabel::layout_text()
{
    // Plain text, not markup: an ampersand shows as itself.
    m_layout = create_pango_layout(m_text);
    if (m_font)
        m_layout->set_font_description(*m_font);
    m_layout->get_pixel_size(m_text_width, m_text_height);
    queue_draw();
}

bool TransLabel::on_draw(const Cairo::RefPtr<Cairo::Context>& cr)
{
    // Centred text wider than the control starts left of it: 100 px of text in an 89 px label
    // gives (89 - 100) / 2 = -5.
    const int x = m_align == Align::Centre ? (width() - m_text_width) / 2 : 0;
    const int y = (height() - m_text_height) / 2;
    platform::set_source(cr, m_colour);
    cr->move_to(x, y);
    m_layout->show_in_cairo_context(cr);
    draw_focus_mark(cr);
    return true;
}

bool TransLabel::on_button_press_event(GdkEventButton* event)
{
    // The second press of a double-click is skipped, so a double-click raises the signal once.
    if (event->type == GDK_BUTTON_PRESS && event->button == 1 && !platform::is_second_press_of_double_click(*event))
        m_left_press.emit();
    return true;
}

}
