#include "ui/controls/PageControl.h"

#include "platform/Colour.h"

namespace ui {

PageControl::PageControl(std::string name, int width, int height, int page_count)
    : Control(std::move(name), width, height)
    , m_page_count(page_count)
{
}

void PageControl::add_page_child(Control& child, int page, int x, int y)
{
    m_pages.emplace_back(&child, page);
    add_child(child, x, y);
    child.set_child_visible(page == m_current);
}

void PageControl::set_current_page(int page)
{
    if (page == m_current || page < 0 || page >= m_page_count)
        return;
    m_current = page;
    for (auto [child, child_page] : m_pages)
        child->set_child_visible(child_page == page);
}

bool PageControl::on_draw(const Cairo::RefPtr<Cairo::Context>& cr)
{
    // Its own rectangle only: GTK lets it draw on the area of its children too, and a child
    // on a page not yet shown, never laid out, stretches that area to the window's corner.
    platform::set_source(cr, platform::dialog_face_colour);
    cr->rectangle(0, 0, width(), height());
    cr->fill();
    return Control::on_draw(cr);
}

bool PageControl::on_button_press_event(GdkEventButton*)
{
    // The bare page area takes presses and does nothing with them.
    return true;
}

}
