/*
 * Keeps the three section plates, their labels and the page control in step. Selecting a section
 * checks its plate and shows its page, and the others table names the two sections whose plates
 * and labels change back.
 */
#include "app/Sections.h"

namespace app {

namespace {

constexpr auto selected_label = platform::Rgb::from_bgr(0x808080);
constexpr auto other_label = platform::Rgb::from_bgr(0xC37B05);

// For each section, the other two plates and the other two labels in the order they are written.
struct Others {
    std::array<int, 2> plates;
    std::array<int, 2> labels;
};

// Example: select(2) unchecks plate 1 and then plate 0, then recolours label 0 and then label 1.
constexpr std::array<Others, Sections::count> others { {
    { { 1, 2 }, { 1, 2 } },
    { { 0, 2 }, { 0, 2 } },
    { { 1, 0 }, { 0, 1 } },
} };

}

Sections::Sections(ui::ControlTree& tree)
    : m_plates { &tree.get<ui::PicBtn>("图形按钮9"), &tree.get<ui::PicBtn>("图形按钮1"),
                 &tree.get<ui::PicBtn>("图形按钮4") }
    , m_labels { &tree.get<ui::TransLabel>("透明标签7"), &tree.get<ui::TransLabel>("透明标签3"),
                 &tree.get<ui::TransLabel>("透明标签4") }
    , m_pages(tree.get<ui::PageControl>("高级选择夹1"))
{
}

// Each call writes all three plates and all three labels, so the result does not depend on which
// section was selected before.
void Sections::select(int section)
{
    const Others& other = others[section];
    m_plates[section]->set_checked(true);
    m_labels[section]->set_text_colour(selected_label);
    m_plates[other.plates[0]]->set_checked(false);
    m_plates[other.plates[1]]->set_checked(false);
    m_pages.set_current_page(section);
    m_labels[other.labels[0]]->set_text_colour(other_label);
    m_labels[other.labels[1]]->set_text_colour(other_label);
}

}
