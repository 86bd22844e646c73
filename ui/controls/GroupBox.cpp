/*
 * Paints a group box in layers: the background fill, then a one-pixel double frame, then the
 * caption over a patch of background that cuts the frame's top line. The children are drawn last,
 * over all of it. The frame's colours follow the platform control skin, and a skin change only
 * queues a redraw. The caption is measured on construction and again when fonts change.
 */
#include "ui/controls/GroupBox.h"

#include "platform/ControlSkin.h"

#include <pangomm/layout.h>

namespace ui {

namespace {

void frame(const Cairo::RefPtr<Cairo::Context>& cr, double left, double top, double right, double bottom,
           platform::Rgb colour)
{
    platform::set_source(cr, colour);
    // Half-pixel offsets put the line on pixel centres. For example, left 0 and right 100 give x
    // 0.5 and width 99, which strokes pixel columns 0 and 99.
    cr->rectangle(left + 0.5, top + 0.5, right - left - 1, bottom - top - 1);
    cr->stroke();
}

}

GroupBox::GroupBox(std::string name, int width, int height, Glib::ustring caption, platform::Rgb caption_colour,
                   platform::Rgb background)
    : BodyControl(std::move(name), width, height)
    , m_caption(std::move(caption))
    , m_caption_colour(caption_colour)
    , m_background(background)
{
    // Disconnected in the destructor, so the slot never reaches a destroyed box.
    m_skin_changed = platform::control_skin::signal_changed().connect([this] { queue_draw(); });
    layout_caption();
}

GroupBox::~GroupBox()
{
    m_skin_changed.disconnect();
}

Glib::ustring GroupBox::accessible_name() const
{
    const Glib::ustring given = Control::accessible_name();
    return given.empty() ? m_caption : given;
}

void GroupBox::layout_caption()
{
    m_caption_layout = create_pango_layout(m_caption);
    m_caption_layout->get_pixel_size(m_caption_width, m_caption_height);
    queue_draw();
}

bool GroupBox::on_draw(const Cairo::RefPtr<Cairo::Context>& cr)
{
    platform::set_source(cr, m_background);
    cr->paint();

    // The frame runs through the middle of the caption's line.
    const int top = m_caption.empty() ? 0 : m_caption_height / 2;
    const int w = width();
    const int h = height();

    cr->set_line_width(1);
    // With a skin outline, the outline is the outer ring and the window colour fills the ring just
    // inside it.
    if (auto outline = platform::control_skin::outline()) {
        frame(cr, 0, top, w, h, *outline);
        frame(cr, 1, top + 1, w - 1, h - 1, platform::window_colour);
    } else {
        // The etched frame: a shadow line with a highlight below and right of it.
        frame(cr, 1, top + 1, w, h, platform::window_colour);
        // Drawn after the highlight, so wherever the two lines cross, the grey shadow wins.
        frame(cr, 0, top, w - 1, h - 1, { 160, 160, 160 });
    }

    if (!m_caption.empty()) {
        constexpr int caption_x = 8;
        platform::set_source(cr, m_background);
        // The patch reaches two pixels past each side of the text to blank out the frame's top
        // line. For example, a caption 40 wide clears x 6 to 50.
        cr->rectangle(caption_x - 2, 0, m_caption_width + 4, m_caption_height);
        cr->fill();
        platform::set_source(cr, m_caption_colour);
        cr->move_to(caption_x, 0);
        m_caption_layout->show_in_cairo_context(cr);
    }
    // The children are drawn last, over the frame and the caption.
    return Control::on_draw(cr);
}

}
