/*
 * Sends key events through XTest, mapping each wanted keysym to a keycode and a shift state. A
 * keysym found on a key at level 0 or 1 uses that key; any other is put on a keycode that carried
 * no symbols when the object was built, and the destructor clears those keycodes again. key_combo
 * presses Shift once for the whole combination when any key needs it, and type_text turns each
 * UTF-8 character into a keysym and one key stroke.
 */
#include "tests/support/Keyboard.h"

#include <X11/Xlib.h>
#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <glib.h>

#include <stdexcept>
#include <vector>

namespace testing_support {

Keyboard::Keyboard(const XDisplay& display)
    : m_display(display)
{
    Display* dpy = m_display.get();
    int event_base, error_base, major, minor;
    if (!XTestQueryExtension(dpy, &event_base, &error_base, &major, &minor))
        throw std::runtime_error("the X server has no XTest extension");
    m_shift = XKeysymToKeycode(dpy, XK_Shift_L);

    int min_code = 0, max_code = 0, per_code = 0;
    XDisplayKeycodes(dpy, &min_code, &max_code);
    // The map holds `per_code` keysyms for each keycode in a row, starting at min_code.
    KeySym* map = XGetKeyboardMapping(dpy, min_code, max_code - min_code + 1, &per_code);
    for (int code = min_code; code <= max_code; ++code) {
        const KeySym* syms = map + (code - min_code) * per_code;
        bool empty = true;
        for (int i = 0; i < per_code; ++i)
            empty = empty && syms[i] == NoSymbol;
        // Only keycodes carrying no keysym at all are kept as spares, so lending one changes no
        // existing key.
        if (empty)
            m_spare_codes.push_back(static_cast<KeyCode>(code));
    }
    XFree(map);
}

Keyboard::~Keyboard()
{
    // Each borrowed code goes back to carrying nothing, two levels of NoSymbol as it was lent with
    // two levels.
    KeySym none[2] = { NoSymbol, NoSymbol };
    for (auto [keysym, code] : m_borrowed)
        XChangeKeyboardMapping(m_display.get(), code, 2, none, 1);
    // Syncing pushes the mapping changes to the server before the display can go away.
    m_display.sync();
}

KeySymbol Keyboard::keysym_for(char32_t c)
{
    if (c == U'\n')
        return XK_Return;
    if (c == U'\t')
        return XK_Tab;
    // Latin-1 keysyms equal their code points; all others are 0x01000000 + code point.
    if ((c >= 0x20 && c <= 0x7e) || (c >= 0xa0 && c <= 0xff))
        return c;
    // Any other character, such as 中 (U+4E2D), gives 0x01004E2D.
    return 0x01000000 | c;
}

KeyCode Keyboard::borrow_keycode(KeySymbol keysym)
{
    if (auto it = m_borrowed.find(keysym); it != m_borrowed.end())
        return it->second;
    if (m_spare_codes.empty())
        throw std::runtime_error("no spare keycode to type keysym " + std::to_string(keysym));
    // Round robin, so a mapping is not overwritten while a client may still be reading it.
    KeyCode code = m_spare_codes[m_next_spare++ % m_spare_codes.size()];
    // The keysym that last held this code loses its entry, so a later request for it borrows again
    // instead of using a code that now types something else.
    std::erase_if(m_borrowed, [code](const auto& entry) { return entry.second == code; });
    // The keysym is set on both levels, so it types the same with or without Shift held.
    KeySym syms[2] = { keysym, keysym };
    XChangeKeyboardMapping(m_display.get(), code, 2, syms, 1);
    m_display.sync();
    // Clients reload their keymap when told it changed; give them that moment.
    settle(Milliseconds(20));
    m_borrowed[keysym] = code;
    return code;
}

Keyboard::Stroke Keyboard::stroke_for(KeySymbol keysym)
{
    Display* dpy = m_display.get();
    // A keysym only found at another level or group of its key falls through and is borrowed.
    if (KeyCode code = XKeysymToKeycode(dpy, keysym)) {
        if (XkbKeycodeToKeysym(dpy, code, 0, 0) == keysym)
            return { code, false };
        if (XkbKeycodeToKeysym(dpy, code, 0, 1) == keysym)
            return { code, true };
    }
    return { borrow_keycode(keysym), false };
}

void Keyboard::send(KeyCode code, bool down)
{
    XTestFakeKeyEvent(m_display.get(), code, down ? True : False, CurrentTime);
    m_display.sync();
    // Each event is synced and followed by 2 ms, so the program receives them one at a time in
    // order.
    settle(Milliseconds(2));
}

void Keyboard::key(KeySymbol keysym)
{
    key_combo({ keysym });
}

void Keyboard::key_combo(std::initializer_list<KeySymbol> keysyms)
{
    std::vector<Stroke> strokes;
    for (KeySymbol keysym : keysyms)
        strokes.push_back(stroke_for(keysym));
    // Shift wraps the whole combination: it goes down before every key and up after every release.
    bool shift = false;
    for (const Stroke& s : strokes)
        shift = shift || s.shift;
    if (shift)
        send(m_shift, true);
    for (const Stroke& s : strokes)
        send(s.code, true);
    for (auto it = strokes.rbegin(); it != strokes.rend(); ++it)
        send(it->code, false);
    if (shift)
        send(m_shift, false);
}

void Keyboard::type_text(const std::string& utf8)
{
    const char* end = nullptr;
    // The whole string is checked first, so invalid input types nothing at all.
    if (!g_utf8_validate(utf8.data(), static_cast<gssize>(utf8.size()), &end))
        throw std::invalid_argument("type_text: not UTF-8: " + utf8);
    for (const char* p = utf8.data(); p < utf8.data() + utf8.size(); p = g_utf8_next_char(p))
        key(keysym_for(g_utf8_get_char(p)));
}

}
