#pragma once

#include "tests/support/AppProcess.h"
#include "tests/support/Environment.h"
#include "tests/support/TempDir.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace main_window {

// One object of the program as AT-SPI shows it.
struct Accessible {
    std::string role;
    std::string name;
    std::set<std::string> states; // visible, showing, focusable, focused, selectable, selected
    std::string actions;          // comma-separated
    std::string labelled_by;      // the name of the object that labels it

    bool has(const std::string& state) const { return states.count(state) > 0; }
};

// A session bus of the test's own, with the accessibility bus that AT-SPI starts on it, and a
// real AT-SPI client (pyatspi) reading the program through it. Everything the bus started
// ends with it.
class ScreenReader {
public:
    ScreenReader();
    ~ScreenReader();

    // What a program needs to join this bus with its accessibility bridge on.
    testing_support::Environment program_environment() const;

    // Waits until the program is on the accessibility bus; false when it never comes.
    bool wait_for_program();
    std::vector<Accessible> objects();
    // The objects of that role and name.
    std::vector<Accessible> find(const std::string& role, const std::string& name);
    // Takes the default action of the object of that name, as a screen reader's user would.
    void act(const std::string& name);
    // The name of the object that has the keyboard focus, or "".
    std::string focused();

private:
    // The client's output; throws when it fails, except for "not on the bus yet" (empty).
    std::string client(const std::vector<std::string>& arguments);

    testing_support::TempDir m_home;
    std::string m_address;
    std::unique_ptr<testing_support::AppProcess> m_bus;
};

}
