#pragma once

#include "platform/Colour.h"
#include "ui/controls/Control.h"
#include "ui/controls/PicBtn.h"
#include "ui/controls/TransLabel.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

// The main window as data: its own settings and its controls in layout order. Among
// controls of one parent, the earlier lies on top.
namespace ui::layout {

struct Place {
    int x { 0 };
    int y { 0 };
    int width { 0 };
    int height { 0 };
};

// Embedded picture files by name under pictures/; empty where the control has none.
struct Pictures {
    std::string normal;
    std::string hover;
    std::string pressed;
};

struct PicBtnSettings {
    PicBtn::Mode mode { PicBtn::Mode::Push };
    Pictures pictures;
    bool checked { false };
    std::optional<platform::Rgb> key;
};

enum class Font { Interface, SongBold12 };

struct TransLabelSettings {
    std::string text;
    platform::Rgb colour;
    Font font { Font::Interface };
    TransLabel::Align align { TransLabel::Align::Left };
};

struct PageControlSettings {
    int pages { 1 };
    int current { 0 };
};

struct HtmlViewerSettings {
    std::string address;
};

struct PicBoxSettings {
    bool border { false };
    platform::Rgb background { platform::window_colour };
    std::string picture;
};

struct ShapeBoxSettings {
    platform::Rgb line;
    std::optional<platform::Rgb> fill;
};

struct GroupBoxSettings {
    std::string caption;
    platform::Rgb caption_colour;
    platform::Rgb background { platform::dialog_face_colour };
};

struct EditBoxSettings {
    std::string text;
};

struct CommonDlgSettings {
    std::string filter;
};

using Settings = std::variant<PicBtnSettings, TransLabelSettings, PageControlSettings, HtmlViewerSettings,
                              PicBoxSettings, ShapeBoxSettings, GroupBoxSettings, EditBoxSettings, CommonDlgSettings>;

struct ControlSpec {
    std::string name;
    std::string parent; // empty: the window itself
    int page { -1 };    // for the children of the page control
    Place place;
    Settings settings;
    bool disabled { false };
    bool tab_stop { false }; // reached by Tab (see Control::set_tab_stop)
    Pointer pointer { Pointer::Arrow };
};

struct WindowSpec {
    std::string title;
    int width { 0 };
    int height { 0 };
    std::string background_picture;
    std::string icon;
};

const WindowSpec& main_window();
const std::vector<ControlSpec>& main_window_controls();

}
