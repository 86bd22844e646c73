/*
 * Registers controls by name without owning them and dialogs with ownership, throwing
 * std::logic_error on a repeated name.
 */
#include "ui/layout/ControlTree.h"

namespace ui {

ControlTree::ControlTree(std::unique_ptr<Window> window)
    : m_window(std::move(window))
{
}

ControlTree::~ControlTree() = default;

void ControlTree::add(Control& control)
{
    if (!m_controls.emplace(control.name(), &control).second)
        throw std::logic_error("two controls named " + control.name());
}

void ControlTree::add(std::unique_ptr<CommonDlg> dialog)
{
    // The name is copied first because emplace may move from the dialog pointer even when the name
    // is already taken.
    const std::string name = dialog->name();
    if (!m_dialogs.emplace(name, std::move(dialog)).second)
        throw std::logic_error("two dialogs named " + name);
}

Control* ControlTree::find(const std::string& name) const
{
    auto it = m_controls.find(name);
    return it == m_controls.end() ? nullptr : it->second;
}

}
