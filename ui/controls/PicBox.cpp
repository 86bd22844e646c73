/*
 * Shows a decoded still or animated picture, stretched over the box's client area, on a background
 * colour with an optional one-pixel border. show_picture turns every frame into a cairo surface up
 * front. When there is more than one frame, a chain of one-shot timeouts advances m_frame and
 * redraws; each timeout schedules the next one from the new frame's own delay. Disconnecting
 * m_animation stops the chain, as show_picture and the destructor do.
 */
#include "ui/controls/PicBox.h"

#include "platform/CairoImage.h"
#include "platform/PictureDecoder.h"

#include <glibmm/main.h>

#include <algorithm>

namespace ui {

namespace {

// Browsers play frames with a shorter delay than this at this pace.
constexpr int min_frame_delay_ms = 20;

}

PicBox::PicBox(std::string name, int width, int height)
    : BodyControl(std::move(name), width, height)
{
}

PicBox::~PicBox()
{
    // Stops any pending timeout, whose callback captures this.
    m_animation.disconnect();
}

void PicBox::set_background(platform::Rgb colour)
{
    // An unchanged value skips the redraw.
    if (m_background == colour)
        return;
    m_background = colour;
    queue_draw();
}

void PicBox::set_border(bool border)
{
    if (m_border == border)
        return;
    m_border = border;
    queue_draw();
}

void PicBox::set_picture(std::span<const uint8_t> file)
{
    show_picture(platform::decode_picture(file, width(), height()));
}

void PicBox::show_picture(std::optional<platform::Picture> picture)
{
    // The old chain is stopped first, so no pending timeout can index frames that are being
    // cleared.
    m_animation.disconnect();
    m_frames.clear();
    m_surfaces.clear();
    // Reset so it indexes the new frames; with no picture, only the background is painted.
    m_frame = 0;
    if (picture) {
        m_frames = std::move(picture->frames);
        for (const auto& frame : m_frames)
            m_surfaces.push_back(platform::to_cairo_surface(frame.image));
        // A single frame is a still picture and starts no timer.
        if (m_frames.size() > 1)
            schedule_next_frame();
    }
    queue_draw();
}

void PicBox::schedule_next_frame()
{
    // Short delays are clamped: a delay of 0 or 10 becomes 20 ms, while 100 stays 100.
    const int delay = std::max(m_frames[m_frame].delay_ms, min_frame_delay_ms);
    m_animation = Glib::signal_timeout().connect(
        [this] {
            // Wraps around: with 3 frames, m_frame runs 0, 1, 2, 0.
            m_frame = (m_frame + 1) % m_frames.size();
            queue_draw();
            schedule_next_frame();
            // Returning false ends this timeout; the one scheduled just before takes over with the
            // new frame's delay.
            return false;
        },
        delay);
}

bool PicBox::on_draw(const Cairo::RefPtr<Cairo::Context>& cr)
{
    platform::set_source(cr, m_background);
    cr->paint();
    // A border takes the outermost pixels: the client area, where the picture goes, lies inside it.
    const int inset = m_border ? 1 : 0;
    const int client_width = width() - 2 * inset;
    const int client_height = height() - 2 * inset;
    // A border on a 2×2 box leaves a client area of 0×0, so no picture is painted.
    if (!m_surfaces.empty() && client_width > 0 && client_height > 0) {
        // Smooth scaling on displays of more than 16 bits, plain pixel repetition otherwise.
        platform::paint_stretched(cr, m_surfaces[m_frame], inset, inset, client_width, client_height,
                                  get_visual()->get_depth() > 16 ? Cairo::FILTER_GOOD : Cairo::FILTER_NEAREST);
    }
    // Stroked after the picture so that the border stays on top of it.
    if (m_border) {
        platform::set_source(cr, platform::window_frame_colour);
        cr->set_line_width(1);
        cr->rectangle(0.5, 0.5, width() - 1, height() - 1);
        cr->stroke();
    }
    return Control::on_draw(cr);
}

}
