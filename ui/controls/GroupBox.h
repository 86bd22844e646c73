#pragma once

#include "platform/Colour.h"
#include "ui/controls/Control.h"

namespace ui {

// A filled area with a thin group frame and a caption at its top left. A press on it
// moves the window.
class GroupBox : public BodyControl {
public:
    GroupBox(std::string name, int width, int height, Glib::ustring caption, platform::Rgb caption_colour,
             platform::Rgb background);
    ~GroupBox() override;

protected:
    bool on_draw(const Cairo::RefPtr<Cairo::Context>& cr) override;

private:
    Glib::ustring m_caption;
    platform::Rgb m_caption_colour;
    platform::Rgb m_background;
    sigc::connection m_skin_changed;
};

}
