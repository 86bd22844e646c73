#pragma once

#include "tests/support/XDisplay.h"
#include "tests/support/XTypes.h"

#include <X11/keysym.h>

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace testing_support {

// The keyboard, driven through XTest. A keysym that no key carries (say 中) is put on a spare
// keycode for as long as this object lives; the keymap is put back on destruction. Keep one
// Keyboard at a time: two would lend out the same spare keycodes.
class Keyboard {
public:
    explicit Keyboard(const XDisplay& display);
    ~Keyboard();
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;

    // Presses and releases the key that gives `keysym`, with Shift when the keysym needs it.
    void key(KeySymbol keysym);
    // Presses the keys in order and releases them in reverse: {XK_Control_L, XK_l}.
    void key_combo(std::initializer_list<KeySymbol> keysyms);
    // Types every character of a UTF-8 string; '\n' is Return and '\t' is Tab.
    void type_text(const std::string& utf8);

    static KeySymbol keysym_for(char32_t character);

private:
    using KeyCode = unsigned char;

    struct Stroke {
        KeyCode code { 0 };
        bool shift { false };
    };

    Stroke stroke_for(KeySymbol keysym);
    KeyCode borrow_keycode(KeySymbol keysym);
    void send(KeyCode code, bool down);

    const XDisplay& m_display;
    KeyCode m_shift { 0 };
    std::vector<KeyCode> m_spare_codes;
    std::size_t m_next_spare { 0 };
    std::map<KeySymbol, KeyCode> m_borrowed;
};

}
