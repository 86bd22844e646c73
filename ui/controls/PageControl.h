#pragma once

#include "ui/controls/Control.h"

namespace ui {

// Pages of controls with no visible tab strip: only code chooses the current page.
// Each direct child belongs to one page and shows only while that page is current,
// whatever its own visible setting.
class PageControl : public Control {
public:
    PageControl(std::string name, int width, int height, int page_count);

    int page_count() const { return m_page_count; }
    void add_page_child(Control& child, int page, int x, int y);

    int current_page() const { return m_current; }
    void set_current_page(int page);

protected:
    bool on_draw(const Cairo::RefPtr<Cairo::Context>& cr) override;
    bool on_button_press_event(GdkEventButton* event) override;

private:
    int m_page_count;
    int m_current { -1 };
    std::vector<std::pair<Control*, int>> m_pages;
};

}
