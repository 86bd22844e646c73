/*
 * Runs a picture button's state: mouse, keyboard and enable changes update the hover or pressed
 * state or the checked flag, and each change goes through picture_changed. picture_changed picks
 * the picture through shown_picture, recuts the key-colour shape when needed and queues a redraw.
 * That shape limits hits, clips drawing and is handed on as the input shape. Push buttons follow
 * the pointer from press to release; two-state buttons let go of the mouse on press and flip in
 * click.
 */
#include "ui/controls/PicBtn.h"

#include "platform/CairoImage.h"
#include "platform/CairoRegion.h"

#include <gdkmm/seat.h>

namespace ui {

PicBtn::PicBtn(std::string name, int width, int height, Mode mode)
    : Control(std::move(name), width, height)
    , m_mode(mode)
{
    set_role(Role::Button);
}

void PicBtn::set_picture(Look look, std::optional<platform::Image> picture)
{
    auto& slot = m_pictures[static_cast<int>(look)];
    if (picture) {
        auto surface = platform::to_cairo_surface(*picture);
        slot = Picture { std::move(*picture), surface };
    } else {
        slot.reset();
    }
    // Marked stale even when the shown pointer stays equal: a refilled slot keeps its address, so
    // comparing with m_shaped_for alone would miss the new pixels.
    m_shape_stale = true;
    picture_changed();
}

void PicBtn::set_key_colour(std::optional<platform::Rgb> key)
{
    if (m_key == key)
        return;
    m_key = key;
    m_shape_stale = true;
    picture_changed();
}

void PicBtn::set_checked(bool checked)
{
    if (m_mode != Mode::TwoState || m_checked == checked)
        return;
    m_checked = checked;
    picture_changed();
    notify_selected_changed();
}

const PicBtn::Picture* PicBtn::shown_picture() const
{
    auto slot = [this](Look look) -> const Picture* {
        auto& picture = m_pictures[static_cast<int>(look)];
        return picture ? &*picture : nullptr;
    };
    // The disabled look wins only when that picture exists; otherwise a disabled button picks a
    // look as an enabled one would.
    if (!is_enabled() && slot(Look::Disabled))
        return slot(Look::Disabled);
    // Two-state buttons ignore hover and press. A checked button shows Pressed if that picture is
    // present, so a checked button with no pressed picture shows Normal.
    if (m_mode == Mode::TwoState)
        return slot(m_checked && slot(Look::Pressed) ? Look::Pressed : Look::Normal);
    if (m_state == State::Hover && slot(Look::Hover))
        return slot(Look::Hover);
    if (m_state == State::Pressed && slot(Look::Pressed))
        return slot(Look::Pressed);
    return slot(Look::Normal);
}

void PicBtn::picture_changed()
{
    const Picture* shown = shown_picture();
    // The shape is recut only when a key is set and a picture or the key changed, or a different
    // slot is now shown; clearing the key drops the shape once.
    if (m_key && (m_shape_stale || shown != m_shaped_for)) {
        m_shaped_for = shown;
        m_shape_stale = false;
        if (!shown) {
            m_shape = platform::Region {};
        } else {
            const platform::Image& image = shown->image;
            const platform::Rgb key = *m_key;
            // The mask spans the overlap of control and image: a 100 x 20 picture on a 92 x 28
            // button is tested over 92 x 20 pixels.
            m_shape = platform::Region::from_mask(std::min(width(), image.width), std::min(height(), image.height),
                                                  [&](int x, int y) {
                                                      // Rows are tightly packed RGBA, so pixel (2, 1) of a
                                                      // 92-wide image starts at byte (1*92+2)*4 = 376;
                                                      // alpha is not compared.
                                                      const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
                                                      return !(p[0] == key.red && p[1] == key.green && p[2] == key.blue);
                                                  });
        }
        update_input_shape();
    } else if (!m_key && m_shape) {
        m_shape.reset();
        m_shaped_for = nullptr;
        update_input_shape();
    }
    queue_draw();
}

std::optional<platform::Region> PicBtn::input_shape() const
{
    return m_shape;
}

bool PicBtn::hits(double x, double y) const
{
    if (x < 0 || y < 0 || x >= width() || y >= height())
        return false;
    return !m_shape || m_shape->contains(static_cast<int>(x), static_cast<int>(y));
}

void PicBtn::set_state(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    picture_changed();
}

bool PicBtn::on_draw(const Cairo::RefPtr<Cairo::Context>& cr)
{
    // The shape clips the black backing and the picture alike; restore drops the clip before the
    // base class draws.
    cr->save();
    if (m_shape) {
        for (const platform::Rect& r : m_shape->rects())
            cr->rectangle(r.left, r.top, r.width(), r.height());
        cr->clip();
    }
    cr->set_source_rgb(0, 0, 0);
    cr->paint();
    if (const Picture* shown = shown_picture()) {
        cr->set_source(shown->surface, 0, 0);
        cr->paint();
    }
    draw_focus_mark(cr);
    cr->restore();
    return Control::on_draw(cr);
}

bool PicBtn::on_button_press_event(GdkEventButton* event)
{
    if (event->type != GDK_BUTTON_PRESS || event->button != 1)
        return true;
    if (m_mode == Mode::TwoState) {
        // A two-state button does not take hold of the mouse: the release goes to
        // whatever lies under the pointer then.
        get_display()->get_default_seat()->ungrab();
        return true;
    }
    // While the button is held, motion shows Pressed only over the button, and enter or leave no
    // longer switch to hover or normal.
    m_held = true;
    set_state(State::Pressed);
    return true;
}

bool PicBtn::on_button_release_event(GdkEventButton* event)
{
    if (event->button != 1)
        return true;
    m_held = false;
    if (!hits(event->x, event->y)) {
        set_state(State::Normal);
        // A two-state button lets go of the mouse as it handles the press. At a busy
        // moment the pointer may have moved on and been released before that, and the
        // toolkit, still holding the mouse for this button, gave it the release: it goes
        // where it would have gone had the button let go in time.
        if (m_mode == Mode::TwoState)
            hand_on_release(event);
        return true;
    }
    if (m_mode == Mode::Push)
        set_state(State::Normal);
    click();
    return true;
}

bool PicBtn::activate()
{
    if (!is_enabled())
        return false;
    click();
    return true;
}

void PicBtn::click()
{
    if (m_mode == Mode::TwoState) {
        // The flip and redraw happen before the signal, so handlers already read the new
        // is_checked.
        m_checked = !m_checked;
        picture_changed();
        notify_selected_changed();
    }
    m_click.emit();
}

bool PicBtn::on_motion_notify_event(GdkEventMotion* event)
{
    if (m_mode == Mode::Push) {
        const bool over = hits(event->x, event->y);
        // For example, a held button dragged off the shape shows Normal and shows Pressed again
        // back over it; a button that is not held shows Hover while over it.
        set_state(m_held ? (over ? State::Pressed : State::Normal) : (over ? State::Hover : State::Normal));
    }
    return true;
}

bool PicBtn::on_enter_notify_event(GdkEventCrossing* event)
{
    if (m_mode == Mode::Push && !m_held)
        set_state(State::Hover);
    return false;
}

bool PicBtn::on_leave_notify_event(GdkEventCrossing* event)
{
    if (m_mode == Mode::Push && !m_held)
        set_state(State::Normal);
    return false;
}

void PicBtn::on_enabled_changed()
{
    // A disabled picture, when there is one, replaces the others.
    picture_changed();
}

}
