#pragma once

#include "tests/support/Keyboard.h"
#include "tests/support/XDisplay.h"

#include <filesystem>
#include <optional>
#include <string>

namespace composer_e2e {

// What a save dialog is expected to ask before it takes an existing file's name.
enum class ReplacePrompt {
    NotAsked, // a new name: no prompt
    Replace, // the prompt comes and is answered with its "Replace" mnemonic, Alt+R
    Decline, // the prompt comes and is closed with Escape, back to the dialog
};

// The program's GTK file dialogs driven from the keyboard as a user would: a full path
// typed into the location field (Ctrl+L) of an open dialog or into the name field of a
// save dialog, then Enter. Each call waits for the dialog to show and, unless declined,
// to close; it throws when the dialog does not behave. The pointer is left where it was,
// on the button that opened the dialog, so the keys reach the program whichever way the
// X server gives out the keyboard focus.
class FileDialogs {
public:
    FileDialogs(const testing_support::XDisplay& display, testing_support::Keyboard& keyboard);

    void open_file(const std::filesystem::path& path);
    void save_file(const std::filesystem::path& path, ReplacePrompt prompt = ReplacePrompt::NotAsked);
    // Enter on whatever the dialog holds when it opens.
    void accept_open();
    void accept_save(ReplacePrompt prompt);
    // Escape.
    void cancel_open();
    void cancel_save();

    // The program's modal box that tells of a failed save: waits for it and closes it
    // with Enter, as a user who has read it would.
    void dismiss_save_failure();
    // Whether that box shows now.
    bool save_failure_showing() const;

private:
    testing_support::WindowId wait_dialog(const char* title);
    // Waits until the dialog looks the same twice in a row.
    void wait_settled(testing_support::WindowId dialog) const;
    // Presses Enter, up to `times` times, until the dialog closes or shows a box of its own,
    // which it gives back; false when it did neither.
    bool press_enter(testing_support::WindowId dialog, std::optional<testing_support::WindowId>& box, int times);
    void enter(testing_support::WindowId dialog, ReplacePrompt prompt);
    void escape(testing_support::WindowId dialog);
    [[noreturn]] void fail(const std::string& what) const;

    const testing_support::XDisplay& m_display;
    testing_support::Keyboard& m_keyboard;
};

}
