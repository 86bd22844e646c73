#pragma once

#include "platform/Colour.h"
#include "ui/controls/Control.h"

#include <pangomm/layout.h>

namespace ui {

// A filled area with a thin group frame and a caption at its top left. A press on it
// moves the window.
class GroupBox : public BodyControl {
public:
    GroupBox(std::string name, int width, int height, Glib::ustring caption, platform::Rgb caption_colour,
             platform::Rgb background);
    ~GroupBox() override;

    Glib::ustring accessible_name() const override;

protected:
    bool on_draw(const Cairo::RefPtr<Cairo::Context>& cr) override;
    void on_fonts_changed() override { layout_caption(); }

private:
    // Lays the caption out again, after the desktop's font changed.
    void layout_caption();

    Glib::ustring m_caption;
    Glib::RefPtr<Pango::Layout> m_caption_layout;
    int m_caption_width { 0 };
    int m_caption_height { 0 };
    platform::Rgb m_caption_colour;
    platform::Rgb m_background;
    sigc::connection m_skin_changed;
};

}
