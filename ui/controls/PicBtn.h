#pragma once

#include "platform/Colour.h"
#include "platform/Image.h"
#include "ui/controls/Control.h"

#include <cairomm/surface.h>
#include <sigc++/signal.h>

#include <optional>

namespace ui {

// A button drawn from pictures. In push mode it follows the mouse (normal, hover,
// pressed); in two-state mode it flips between checked and unchecked on each click.
// With a key colour, only the pixels of the shown picture that differ from it belong
// to the button: elsewhere it is neither drawn nor hit.
class PicBtn : public Control {
public:
    enum class Mode { Push, TwoState };
    enum class Look { Normal, Hover, Pressed, Disabled };

    PicBtn(std::string name, int width, int height, Mode mode);

    Mode mode() const { return m_mode; }

    // Each picture is optional; a missing one falls back as the choice order says.
    void set_picture(Look look, std::optional<platform::Image> picture);
    void set_key_colour(std::optional<platform::Rgb> key);

    bool is_checked() const { return m_checked; }
    // Two-state mode only; shows the pressed picture when checked, the normal one when not.
    void set_checked(bool checked);

    // A release of the left button over the enabled button, or its action taken from the
    // keyboard or by an assistive technology.
    sigc::signal<void()>& signal_click() { return m_click; }

    // Clicks the enabled button as a release over it does.
    bool activate() override;
    bool is_selected() const override { return m_checked; }

protected:
    std::optional<platform::Region> input_shape() const override;

    bool on_draw(const Cairo::RefPtr<Cairo::Context>& cr) override;
    bool on_button_press_event(GdkEventButton* event) override;
    bool on_button_release_event(GdkEventButton* event) override;
    bool on_motion_notify_event(GdkEventMotion* event) override;
    bool on_enter_notify_event(GdkEventCrossing* event) override;
    bool on_leave_notify_event(GdkEventCrossing* event) override;
    void on_enabled_changed() override;

private:
    enum class State { Normal, Hover, Pressed };

    struct Picture {
        platform::Image image;
        Cairo::RefPtr<Cairo::ImageSurface> surface;
    };

    const Picture* shown_picture() const;
    bool hits(double x, double y) const;
    void set_state(State state);
    // A two-state button flips before its click is raised.
    void click();
    // Recomputes the shape after the shown picture may have changed.
    void picture_changed();

    Mode m_mode;
    State m_state { State::Normal };
    bool m_checked { false };
    bool m_held { false };
    std::optional<Picture> m_pictures[4];
    std::optional<platform::Rgb> m_key;
    // The picture the shape was cut for; stale after a picture or the key is replaced.
    const Picture* m_shaped_for { nullptr };
    bool m_shape_stale { true };
    std::optional<platform::Region> m_shape;
    sigc::signal<void()> m_click;
};

}
