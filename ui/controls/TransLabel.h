#pragma once

#include "platform/Colour.h"
#include "platform/DoubleClick.h"
#include "ui/controls/Control.h"

#include <pangomm/fontdescription.h>
#include <pangomm/layout.h>
#include <sigc++/signal.h>

#include <optional>

namespace ui {

// One line of text with no background of its own: what lies beneath shows through.
// A disabled label looks the same as an enabled one but takes no presses, so they
// reach whatever lies beneath it.
class TransLabel : public Control {
public:
    enum class Align { Left, Centre };

    TransLabel(std::string name, int width, int height);

    const Glib::ustring& text() const { return m_text; }
    void set_text(const Glib::ustring& text);
    void set_text_colour(platform::Rgb colour);
    platform::Rgb text_colour() const { return m_colour; }
    // Unset: the default interface font.
    void set_font(std::optional<Pango::FontDescription> font);
    void set_align(Align align);

    // The left button going down on the enabled label; not the second press of a double-click.
    // A link label's action raises it too.
    sigc::signal<void()>& signal_left_press() { return m_left_press; }

    Glib::ustring accessible_name() const override;
    bool activate() override;

protected:
    bool on_draw(const Cairo::RefPtr<Cairo::Context>& cr) override;
    bool on_button_press_event(GdkEventButton* event) override;
    void on_fonts_changed() override { layout_text(); }

private:
    // Lays the text out again, after its text, font or the desktop's font changed.
    void layout_text();

    Glib::ustring m_text;
    platform::Rgb m_colour;
    std::optional<Pango::FontDescription> m_font;
    Align m_align { Align::Left };
    Glib::RefPtr<Pango::Layout> m_layout;
    int m_text_width { 0 };
    int m_text_height { 0 };
    sigc::signal<void()> m_left_press;
};

}
