#pragma once

#include "platform/Colour.h"
#include "platform/Picture.h"
#include "ui/controls/Control.h"

#include <cairomm/surface.h>
#include <sigc++/connection.h>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace ui {

// A picture stretched over the whole box, on a background colour, optionally inside a
// thin border. A press on the box moves the window. An animated GIF plays while it is
// the box's picture.
class PicBox : public BodyControl {
public:
    PicBox(std::string name, int width, int height);
    ~PicBox() override;

    void set_background(platform::Rgb colour);
    void set_border(bool border);

    // Decodes a whole image file, told by its first bytes; anything that does not
    // decode, and the empty buffer, leaves the box without a picture.
    void set_picture(std::span<const uint8_t> file);
    // A picture decoded already, for this box's size; nullopt leaves it without one.
    void show_picture(std::optional<platform::Picture> picture);
    bool has_picture() const { return !m_frames.empty(); }

protected:
    bool on_draw(const Cairo::RefPtr<Cairo::Context>& cr) override;

private:
    void schedule_next_frame();

    platform::Rgb m_background { platform::window_colour };
    bool m_border { false };
    std::vector<platform::PictureFrame> m_frames;
    std::vector<Cairo::RefPtr<Cairo::ImageSurface>> m_surfaces;
    size_t m_frame { 0 };
    sigc::connection m_animation;
};

}
