/*
 * Describes the main window as data. Each control spec gives a layout name, the parent's layout
 * name, a place {x, y, width, height} relative to that parent, and kind-specific settings, plus
 * optional page, disabled, hand-pointer and tab-stop flags. Helpers build the recurring settings,
 * such as three-picture sets, section plates, keyed badges, labels and cells. Wrappers set one
 * flag each, so every row reads as nested calls. The window spec and the control list are each
 * built once on first use and returned by reference.
 */
#include "ui/layout/Layout.h"

#include "config/Addresses.h"
#include "config/BuildConfig.h"

namespace ui::layout {

// ---------------------------------------------------------------------------------
// Index: helpers for the rows · header strip · page area (composer, lookup,
// materials) · banner and bottom band
// ---------------------------------------------------------------------------------

namespace {

constexpr platform::Rgb black { 0, 0, 0 };
constexpr platform::Rgb white { 255, 255, 255 };
constexpr platform::Rgb title_grey { 51, 51, 51 };
constexpr platform::Rgb section_blue { 5, 123, 195 };
constexpr platform::Rgb separator_blue { 139, 191, 227 };
constexpr platform::Rgb prompt_red { 255, 0, 0 };
// The badges' key colour: their grey pixels are neither drawn nor hit, so only each badge's own
// shape shows over the picture beneath.
constexpr platform::Rgb badge_key { 128, 128, 128 };

// Parent name for controls placed directly on the window.
constexpr const char* window_name = "";
// The page control's layout name, and the parent of every on_page control.
constexpr const char* pages = "高级选择夹1";

// For example, three("close") gives close_normal.bmp, close_hover.bmp and close_pressed.bmp;
// three("upload", "jpg") gives the same names ending in .jpg.
Pictures three(const std::string& stem, const std::string& extension = "bmp")
{
    return { stem + "_normal." + extension, stem + "_hover." + extension, stem + "_pressed." + extension };
}

PicBtnSettings push(Pictures pictures)
{
    return { PicBtn::Mode::Push, std::move(pictures), false, std::nullopt };
}

PicBtnSettings plate(bool checked)
{
    // The third name fills the pressed slot, which a two-state button shows while checked; hover
    // is never shown in that mode, so that slot stays empty.
    return { PicBtn::Mode::TwoState, { "plate_normal.bmp", "", "plate_checked.bmp" }, checked, std::nullopt };
}

PicBtnSettings badge(const std::string& picture)
{
    // Only a normal picture, keyed on the grey, so each badge is a push button cut to its own
    // shape.
    return { PicBtn::Mode::Push, { picture, "", "" }, false, badge_key };
}

TransLabelSettings section_label(const std::string& text)
{
    // Centred within the label's own box in section blue. For example, 透明标签7 at x 11 and 64 wide
    // sits inside plate 图形按钮9 at x 8 and 70 wide.
    return { text, section_blue, Font::Interface, TransLabel::Align::Centre };
}

TransLabelSettings link_label(const char* text)
{
    return { text, title_grey, Font::SongBold12, TransLabel::Align::Left };
}

PicBoxSettings history_cell()
{
    return { true, white, "" };
}

PicBoxSettings sample_picture()
{
    // Every materials sample shows the same portrait, without a border.
    return { false, white, "portrait.jpg" };
}

ShapeBoxSettings black_mat()
{
    // Black outline with black fill: a solid mat.
    return { black, black };
}

// Fields not set here keep their ControlSpec defaults.
ControlSpec control(std::string name, std::string parent, Place place, Settings settings)
{
    ControlSpec spec;
    spec.name = std::move(name);
    spec.parent = std::move(parent);
    spec.place = place;
    spec.settings = std::move(settings);
    return spec;
}

ControlSpec on_page(int page, std::string name, Place place, Settings settings)
{
    ControlSpec spec = control(std::move(name), pages, place, std::move(settings));
    // on_page always parents a control to the page control and records which page holds it.
    spec.page = page;
    return spec;
}

ControlSpec disabled(ControlSpec spec)
{
    // Each wrapper takes the spec by value and returns it with one flag set, so they nest in any
    // order, as in tab_stop(hand(...)).
    spec.disabled = true;
    return spec;
}

ControlSpec hand(ControlSpec spec)
{
    spec.pointer = Pointer::Hand;
    return spec;
}

ControlSpec tab_stop(ControlSpec spec)
{
    spec.tab_stop = true;
    return spec;
}

// Tab stops: every button but the badges, the section plates, the edit box and the link
// labels. The web views are none, so that Tab never ends up inside a page.
std::vector<ControlSpec> build_controls()
{
    // The section labels are disabled, and a disabled TransLabel takes no presses, so presses
    // reach the plates beneath them. The three plates are two-state, with only the first checked,
    // matching page 0, which is made current first. Places are relative to the parent: badge
    // 图形按钮25 at { 1, 1 } sits at the top-left corner of 图片框1. The lookup view, at x -46 and 232
    // wide over its 140-px frame, overhangs the frame by (232 - 140) / 2 = 46 px on each side.
    return {
        // Header strip. The section labels come before their plates so that they lie on top.
        disabled(control("透明标签2", window_name, { 8, 5, 256, 16 },
                         TransLabelSettings { "Morvanta", title_grey, Font::SongBold12, TransLabel::Align::Left })),
        disabled(control("透明标签7", window_name, { 11, 32, 64, 16 }, section_label("真人秀制作"))),
        disabled(control("透明标签3", window_name, { 88, 32, 56, 16 }, section_label("QQ秀查询"))),
        disabled(control("透明标签4", window_name, { 155, 32, 64, 16 }, section_label("真人秀素材"))),
        tab_stop(control("图形按钮2", window_name, { 300, 0, 32, 26 }, push(three("minimise")))),
        tab_stop(control("图形按钮3", window_name, { 331, 0, 42, 26 }, push(three("close")))),
        tab_stop(hand(control("图形按钮9", window_name, { 8, 27, 70, 25 }, plate(true)))),
        tab_stop(hand(control("图形按钮1", window_name, { 80, 27, 70, 25 }, plate(false)))),
        tab_stop(hand(control("图形按钮4", window_name, { 152, 27, 70, 25 }, plate(false)))),
        control("外形框1", window_name, { 1, 51, 372, 1 }, ShapeBoxSettings { separator_blue, std::nullopt }),
        control("通用对话框1", window_name, { 264, 32, 26, 26 }, CommonDlgSettings { "图片文件(*.jpg,*.bmp)|*.jpg;*.bmp" }),

        // Page area; the created handler makes page 0 current before the window shows.
        control(pages, window_name, { 1, 52, 367, 252 }, PageControlSettings { 3, 1 }),

        // Page 0: the composer.
        on_page(0, "分组框1", { 163, 5, 200, 239 }, GroupBoxSettings { "功能区域", section_blue, white }),
        on_page(0, "外形框2", { 5, 5, 152, 240 }, black_mat()),
        control("图片框1", "外形框2", { 6, 7, 140, 226 }, PicBoxSettings { false, white, "portrait.jpg" }),
        tab_stop(control("图形按钮8", "分组框1", { 6, 17, 92, 28 }, push(three("vip")))),
        tab_stop(control("图形按钮21", "分组框1", { 101, 17, 92, 28 }, push(three("blue")))),
        tab_stop(control("图形按钮11", "分组框1", { 6, 48, 92, 28 }, push(three("yellow")))),
        tab_stop(control("图形按钮23", "分组框1", { 101, 48, 92, 28 }, push(three("king")))),
        tab_stop(control("图形按钮12", "分组框1", { 6, 79, 92, 28 }, push(three("red")))),
        tab_stop(control("图形按钮26", "分组框1", { 101, 79, 92, 28 }, push(three("book")))),
        tab_stop(control("图形按钮14", "分组框1", { 6, 109, 92, 28 }, push(three("green")))),
        tab_stop(control("图形按钮28", "分组框1", { 101, 109, 92, 28 }, push(three("year")))),
        tab_stop(control("图形按钮17", "分组框1", { 6, 140, 92, 28 }, push(three("purple")))),
        tab_stop(control("图形按钮6", "分组框1", { 101, 140, 92, 28 }, push(three("couple")))),
        tab_stop(control("图形按钮18", "分组框1", { 6, 172, 92, 28 }, push(three("pink")))),
        tab_stop(control("图形按钮5", "分组框1", { 6, 205, 90, 26 }, push(three("upload", "jpg")))),
        tab_stop(control("图形按钮7", "分组框1", { 101, 205, 92, 28 }, push(three("save")))),
        control("图形按钮29", "图片框1", { 42, 3, 100, 20 }, badge("badge_year.bmp")),
        control("图形按钮27", "图片框1", { 3, 40, 20, 20 }, badge("badge_book.bmp")),
        control("图形按钮25", "图片框1", { 1, 1, 42, 20 }, badge("badge_vip.bmp")),
        control("图形按钮24", "图片框1", { 119, 21, 20, 20 }, badge("badge_king.bmp")),
        control("图形按钮22", "图片框1", { 98, 21, 20, 20 }, badge("badge_blue.bmp")),
        control("图形按钮20", "图片框1", { 21, 40, 20, 20 }, badge("badge_couple.bmp")),
        control("图形按钮19", "图片框1", { 79, 21, 20, 20 }, badge("badge_pink.bmp")),
        control("图形按钮16", "图片框1", { 60, 21, 20, 20 }, badge("badge_purple.bmp")),
        control("图形按钮15", "图片框1", { 40, 21, 20, 20 }, badge("badge_green.bmp")),
        control("图形按钮13", "图片框1", { 21, 21, 20, 20 }, badge("badge_red.bmp")),
        control("图形按钮10", "图片框1", { 2, 21, 20, 20 }, badge("badge_yellow.bmp")),

        // Page 1: the QQ Show lookup.
        on_page(1, "外形框3", { 5, 5, 154, 239 }, black_mat()),
        control("外形框4", "外形框3", { 7, 7, 140, 226 }, ShapeBoxSettings { black, std::nullopt }),
        // WebKit shows a lone picture at the top of the view, centred across it: as high as
        // the frame and 92 px wider, the view puts a 140 x 226 picture exactly into the frame,
        // and a vertical scroll bar, if a page has one, lies outside it on the right.
        control("超文本浏览框1", "外形框4", { -46, 0, 232, 226 },
                HtmlViewerSettings { config::addresses::lookup_start() }),
        on_page(1, "分组框2", { 163, 5, 200, 189 }, GroupBoxSettings { "历史查询", section_blue, white }),
        tab_stop(on_page(1, "图形按钮31", { 162, 222, 92, 28 }, push(three("query")))),
        tab_stop(on_page(1, "图形按钮30", { 261, 222, 92, 28 }, push(three("save")))),
        on_page(1, "透明标签5", { 166, 201, 61, 16 }, TransLabelSettings { "查询的QQ：", prompt_red }),
        tab_stop(on_page(1, "编辑框1", { 231, 199, 121, 20 }, EditBoxSettings { config::default_qq })),
        hand(control("图片框3", "分组框2", { 12, 16, 50, 50 }, history_cell())),
        hand(control("图片框4", "分组框2", { 75, 16, 50, 50 }, history_cell())),
        hand(control("图片框5", "分组框2", { 137, 16, 50, 50 }, history_cell())),
        hand(control("图片框6", "分组框2", { 12, 72, 50, 50 }, history_cell())),
        hand(control("图片框8", "分组框2", { 75, 72, 50, 50 }, history_cell())),
        hand(control("图片框9", "分组框2", { 137, 72, 50, 50 }, history_cell())),
        hand(control("图片框7", "分组框2", { 12, 128, 50, 50 }, history_cell())),
        hand(control("图片框10", "分组框2", { 75, 128, 50, 50 }, history_cell())),
        hand(control("图片框11", "分组框2", { 137, 128, 50, 50 }, history_cell())),

        // Page 2: the materials, with no behaviour.
        tab_stop(on_page(2, "图形按钮36", { 210, 8, 96, 29 }, push(three("couples")))),
        tab_stop(on_page(2, "图形按钮35", { 108, 8, 96, 29 }, push(three("girls")))),
        tab_stop(on_page(2, "图形按钮34", { 7, 8, 96, 29 }, push(three("boys")))),
        tab_stop(on_page(2, "图形按钮33", { 64, 208, 92, 28 }, push(three("prev")))),
        tab_stop(on_page(2, "图形按钮32", { 216, 208, 92, 28 }, push(three("next")))),
        hand(on_page(2, "图片框14", { 248, 48, 103, 148 }, sample_picture())),
        hand(on_page(2, "图片框13", { 24, 48, 103, 148 }, sample_picture())),
        hand(on_page(2, "图片框12", { 136, 48, 103, 148 }, sample_picture())),

        // The banner and the bottom band, in every section.
        control("分组框3", window_name, { 8, 304, 360, 200 }, GroupBoxSettings { "", black }),
        control("超文本浏览框2", "分组框3", { -264, -360, 1500, 3600 },
                HtmlViewerSettings { config::addresses::banner() }),
        tab_stop(control("透明标签1", window_name, { 7, 522, 89, 16 }, link_label(config::portal_name))),
        tab_stop(control("透明标签6", window_name, { 104, 520, 89, 24 }, link_label(config::trading_name))),
        tab_stop(control("透明标签8", window_name, { 216, 520, 89, 24 }, link_label(config::home_name))),
        tab_stop(control("透明标签9", window_name, { 312, 520, 89, 24 }, link_label(config::forum_name))),
    };
}

}

const WindowSpec& main_window()
{
    // Title, client size 372 x 550, then the background picture and icon file names.
    static const WindowSpec spec { "Morvanta", 372, 550, "skin.jpg", "diamond.ico" };
    return spec;
}

const std::vector<ControlSpec>& main_window_controls()
{
    // Built on the first call and kept, so every caller sees the same rows in declaration order.
    static const std::vector<ControlSpec> controls = build_controls();
    return controls;
}

}
