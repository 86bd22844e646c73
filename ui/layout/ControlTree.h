/*
 * Owns the main window and its dialogs and maps layout names to controls, so code can fetch a
 * control of a given kind by its name.
 */
#pragma once

#include "ui/controls/CommonDlg.h"
#include "ui/controls/Control.h"
#include "ui/controls/Window.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace ui {

// The main window and its controls, looked up by their layout names.
class ControlTree {
public:
    explicit ControlTree(std::unique_ptr<Window> window);
    ~ControlTree();

    Window& window() { return *m_window; }

    void add(Control& control);
    void add(std::unique_ptr<CommonDlg> dialog);

    // The control of that name and kind; throws std::logic_error naming what was looked for.
    template <class T>
    T& get(const std::string& name)
    {
        // Dialogs are chosen at compile time from their own map; every other T is searched among
        // the controls.
        if constexpr (std::is_same_v<T, CommonDlg>) {
            auto it = m_dialogs.find(name);
            if (it == m_dialogs.end())
                throw std::logic_error("no dialog named " + name);
            return *it->second;
        } else {
            auto it = m_controls.find(name);
            // A control of another kind gives null from dynamic_cast and fails like a missing
            // name. The typeid(T).name() in the message is implementation-defined.
            T* control = it == m_controls.end() ? nullptr : dynamic_cast<T*>(it->second);
            if (!control)
                throw std::logic_error("no control named " + name + " of kind " + typeid(T).name());
            return *control;
        }
    }

    Control* find(const std::string& name) const;
    size_t size() const { return m_controls.size() + m_dialogs.size(); }

private:
    std::unique_ptr<Window> m_window;
    std::map<std::string, Control*> m_controls;
    std::map<std::string, std::unique_ptr<CommonDlg>> m_dialogs;
};

}
