/*
 * Turns the layout data into a live window and its controls. build_main_window first makes the
 * window with its background and icon, then works in passes over the specs in layout order. It
 * creates every control, with ControlFactory visiting each spec's settings, and adds it to the
 * tree. It then attaches each control to its parent at its place, or to one page of a page
 * control. Page selection and web addresses come next, and captions last. Parenting must wait
 * until every control is in the tree, because a parent may come later in layout order than its
 * children.
 */
#include "ui/layout/LayoutBuilder.h"

#include "platform/PictureDecoder.h"
#include "ui/controls/EditBox.h"
#include "ui/controls/GroupBox.h"
#include "ui/controls/HtmlViewer.h"
#include "ui/controls/PageControl.h"
#include "ui/controls/PicBox.h"
#include "ui/controls/ShapeBox.h"
#include "ui/layout/EmbeddedFiles.h"

namespace ui {

namespace {

using namespace layout;

std::vector<uint8_t> picture_file(const std::string& name)
{
    // Layout names are relative to pictures/ in the embedded files.
    return embedded_file("pictures/" + name);
}

// A picture of the layout, decoded; an empty name is no picture.
std::optional<platform::Image> picture(const std::string& name)
{
    if (name.empty())
        return std::nullopt;
    auto decoded = platform::decode_picture(picture_file(name));
    // Only the first frame is used; a file that does not decode, or decodes to no frames, throws
    // std::runtime_error out of build_main_window.
    if (!decoded || decoded->frames.empty())
        throw std::runtime_error("the embedded picture " + name + " does not decode");
    return std::move(decoded->frames.front().image);
}

std::optional<Pango::FontDescription> font(Font font)
{
    // Interface yields no description; only SongBold12 builds one, bold, at an absolute size of 12
    // device units scaled by Pango::SCALE.
    if (font == Font::Interface)
        return std::nullopt;
    Pango::FontDescription description;
    description.set_family("新宋体");
    description.set_weight(Pango::WEIGHT_BOLD);
    description.set_absolute_size(12 * Pango::SCALE);
    return description;
}

// One call operator per Settings alternative, so std::visit picks the control type from the spec;
// each control is sized from the place's width and height and handed to Gtk::manage, so the
// container it is later added to owns it.
class ControlFactory {
public:
    ControlFactory(const ControlSpec& spec)
        : m_spec(spec)
        , m_place(spec.place)
    {
    }

    Control* operator()(const PicBtnSettings& s) const
    {
        auto* button = Gtk::manage(new PicBtn(m_spec.name, m_place.width, m_place.height, s.mode));
        button->set_picture(PicBtn::Look::Normal, picture(s.pictures.normal));
        button->set_picture(PicBtn::Look::Hover, picture(s.pictures.hover));
        button->set_picture(PicBtn::Look::Pressed, picture(s.pictures.pressed));
        button->set_key_colour(s.key);
        button->set_checked(s.checked);
        return button;
    }

    Control* operator()(const TransLabelSettings& s) const
    {
        auto* label = Gtk::manage(new TransLabel(m_spec.name, m_place.width, m_place.height));
        label->set_text(s.text);
        label->set_text_colour(s.colour);
        label->set_font(font(s.font));
        label->set_align(s.align);
        return label;
    }

    Control* operator()(const PageControlSettings& s) const
    {
        return Gtk::manage(new PageControl(m_spec.name, m_place.width, m_place.height, s.pages));
    }

    Control* operator()(const HtmlViewerSettings&) const
    {
        // Navigates once the whole window exists, so that start-up is not held up.
        return Gtk::manage(new HtmlViewer(m_spec.name, m_place.width, m_place.height));
    }

    Control* operator()(const PicBoxSettings& s) const
    {
        auto* box = Gtk::manage(new PicBox(m_spec.name, m_place.width, m_place.height));
        box->set_border(s.border);
        box->set_background(s.background);
        // Unlike PicBtn, PicBox receives the raw embedded file bytes rather than a decoded image.
        if (!s.picture.empty())
            box->set_picture(picture_file(s.picture));
        return box;
    }

    Control* operator()(const ShapeBoxSettings& s) const
    {
        return Gtk::manage(new ShapeBox(m_spec.name, m_place.width, m_place.height, s.line, s.fill));
    }

    Control* operator()(const GroupBoxSettings& s) const
    {
        return Gtk::manage(
            new GroupBox(m_spec.name, m_place.width, m_place.height, s.caption, s.caption_colour, s.background));
    }

    Control* operator()(const EditBoxSettings& s) const
    {
        auto* box = Gtk::manage(new EditBox(m_spec.name, m_place.width, m_place.height));
        box->set_text(s.text);
        return box;
    }

    // build_main_window handles common dialogs before visiting, so this overload exists only so
    // that std::visit covers every alternative.
    Control* operator()(const CommonDlgSettings&) const { return nullptr; }

private:
    // A reference into the caller's spec: the factory is only used within the one std::visit call.
    const ControlSpec& m_spec;
    Place m_place;
};

void apply_caption(ControlTree& tree, const Caption& caption)
{
    Control* control = tree.find(caption.control);
    if (!control)
        throw std::logic_error("a caption names no control: " + caption.control);
    // A Panel role is not passed on to the control.
    if (caption.role != Role::Panel)
        control->set_role(caption.role);
    control->set_accessible_name(caption.name);
    if (!caption.labelled_by.empty())
        tree.get<EditBox>(caption.control).label_with(tree.get<TransLabel>(caption.labelled_by));
}

}

std::unique_ptr<ControlTree> build_main_window(const WindowSpec& window_spec, const std::vector<ControlSpec>& specs,
                                               const std::vector<Caption>& captions)
{
    auto window = std::make_unique<Window>(window_spec.title, window_spec.width, window_spec.height);
    // The background is set even when absent, while the icon is set only when a picture exists.
    window->set_background_picture(picture(window_spec.background_picture));
    if (auto icon = picture(window_spec.icon))
        window->set_icon_picture(*icon);
    auto tree = std::make_unique<ControlTree>(std::move(window));

    std::vector<std::pair<const ControlSpec*, Control*>> created;
    for (const ControlSpec& spec : specs) {
        // Common dialogs are owned by the tree and are never placed, so they stay out of the
        // created list and its later passes.
        if (auto* dialog = std::get_if<CommonDlgSettings>(&spec.settings)) {
            tree->add(std::make_unique<CommonDlg>(spec.name, dialog->filter));
            continue;
        }
        Control* control = std::visit(ControlFactory(spec), spec.settings);
        tree->add(*control);
        created.emplace_back(&spec, control);
    }

    // Children join their parents in layout order, so the earlier sibling lies on top.
    for (auto [spec, control] : created) {
        const Place& place = spec->place;
        // An empty parent name means the window's client area.
        Control* found = spec->parent.empty() ? &tree->window().client() : tree->find(spec->parent);
        if (!found)
            throw std::logic_error(spec->name + " has no parent named " + spec->parent);
        Control& parent = *found;
        // Any page of zero or more puts the control on that page, which needs a page-control
        // parent; the default of -1 makes it a plain child.
        if (spec->page >= 0) {
            auto* pages = dynamic_cast<PageControl*>(&parent);
            if (!pages)
                throw std::logic_error(spec->name + " is on a page of " + spec->parent + ", not a page control");
            pages->add_page_child(*control, spec->page, place.x, place.y);
        } else {
            parent.add_child(*control, place.x, place.y);
        }
        control->set_enabled(!spec->disabled);
        control->set_tab_stop(spec->tab_stop);
        control->set_pointer(spec->pointer);
        control->show();
    }

    // Runs after every control is placed, so the chosen page already holds its children; the
    // settings alternative decided what the factory built, so each static_cast matches the real
    // type.
    for (auto [spec, control] : created) {
        if (auto* pages = std::get_if<PageControlSettings>(&spec->settings))
            static_cast<PageControl*>(control)->set_current_page(pages->current);
        if (auto* view = std::get_if<HtmlViewerSettings>(&spec->settings))
            static_cast<HtmlViewer*>(control)->set_address(view->address);
    }
    // Captions come last so that every control can be found by name.
    for (const Caption& caption : captions)
        apply_caption(*tree, caption);
    return tree;
}

}
