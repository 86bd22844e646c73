#include "tests/e2e/composer/FileDialogs.h"

#include "tests/support/ScreenImage.h"
#include "tests/support/Wait.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <stdexcept>

namespace composer_e2e {

using testing_support::Milliseconds;
using testing_support::WindowId;

namespace {

// The dialogs' own titles.
constexpr const char* open_title = "打开";
constexpr const char* save_title = "另存为";
constexpr const char* save_failure_title = "保存失败";

constexpr Milliseconds dialog_wait { 15'000 };
// Enter sometimes only closes the location completion that typing opened; if the dialog
// has not answered by then, Enter is pressed again.
constexpr Milliseconds enter_answer_wait { 3'000 };
constexpr int enter_attempts = 5;
// A dialog whose look stays the same for a step has handled what came before and drawn
// its answer; a busy program (under the sanitizers, say) may take long for that.
constexpr Milliseconds look_step { 150 };
constexpr Milliseconds look_wait { 10'000 };
// Times a path is typed into an open dialog before it counts as deaf to it, and Enters
// pressed after each.
constexpr int path_attempts = 3;
constexpr int enters_per_path = 2;

// A window that GTK shows over `parent`, such as the replace prompt over a save dialog.
std::optional<WindowId> transient_of(const testing_support::XDisplay& display, WindowId parent)
{
    Window root_return = None, parent_return = None;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display.get(), display.root(), &root_return, &parent_return, &children, &count))
        return std::nullopt;
    std::optional<WindowId> found;
    for (unsigned int i = 0; i < count && !found; ++i) {
        Window owner = None;
        XWindowAttributes attributes {};
        // Not the name field's completion list: that is a popup, past the window manager.
        if (XGetTransientForHint(display.get(), children[i], &owner) && owner == parent
            && display.is_viewable(children[i]) && XGetWindowAttributes(display.get(), children[i], &attributes)
            && !attributes.override_redirect)
            found = children[i];
    }
    if (children)
        XFree(children);
    return found;
}

}

void FileDialogs::fail(const std::string& what) const
{
    // The whole screen, for looking at what the dialog showed.
    const auto png = std::filesystem::temp_directory_path() / "e2e_composer-dialog.png";
    XWindowAttributes root {};
    XGetWindowAttributes(m_display.get(), m_display.root(), &root);
    try {
        testing_support::grab(m_display, 0, 0, root.width, root.height).save_png(png);
    } catch (const std::exception&) {
    }
    throw std::runtime_error(what + " (the screen is saved as " + png.string() + ")");
}

FileDialogs::FileDialogs(const testing_support::XDisplay& display, testing_support::Keyboard& keyboard)
    : m_display(display)
    , m_keyboard(keyboard)
{
}

WindowId FileDialogs::wait_dialog(const char* title)
{
    auto dialog = m_display.find_window_by_name(title, dialog_wait);
    if (!dialog)
        fail(std::string("the dialog \"") + title + "\" did not show");
    // No window manager gives a new dialog the keyboard here: the keys typed at it must not
    // depend on where the pointer happens to be or which window last took the focus.
    XSetInputFocus(m_display.get(), *dialog, RevertToPointerRoot, CurrentTime);
    XSync(m_display.get(), False);
    // Let GTK finish showing it and give its field the focus.
    testing_support::settle(Milliseconds(300));
    wait_settled(*dialog);
    return *dialog;
}

void FileDialogs::wait_settled(WindowId dialog) const
{
    const auto screen = m_display.geometry(m_display.root());
    const auto deadline = std::chrono::steady_clock::now() + look_wait;
    std::optional<testing_support::ScreenImage> last;
    while (screen && std::chrono::steady_clock::now() < deadline) {
        const auto geometry = m_display.geometry(dialog);
        if (!geometry)
            return;
        // What of it lies on the screen: a test may have moved it partly off.
        const int left = std::max(geometry->x, 0);
        const int top = std::max(geometry->y, 0);
        const int right = std::min(geometry->x + geometry->width, screen->width);
        const int bottom = std::min(geometry->y + geometry->height, screen->height);
        if (right <= left || bottom <= top)
            return;
        testing_support::ScreenImage look = testing_support::grab(m_display, left, top, right - left, bottom - top);
        if (last && last->pixels() == look.pixels())
            return;
        last = std::move(look);
        testing_support::settle(look_step);
    }
}

bool FileDialogs::press_enter(WindowId dialog, std::optional<WindowId>& prompt_window, int times)
{
    auto answered = [&] {
        prompt_window = transient_of(m_display, dialog);
        return prompt_window || !m_display.is_viewable(dialog);
    };
    for (int attempt = 0; attempt < times; ++attempt) {
        m_keyboard.key(XK_Return);
        if (testing_support::wait_until(answered, enter_answer_wait))
            return true;
    }
    return false;
}

void FileDialogs::enter(WindowId dialog, ReplacePrompt prompt)
{
    std::optional<WindowId> prompt_window;
    if (!press_enter(dialog, prompt_window, enter_attempts)) {
        Window focus = None;
        int revert_to = 0;
        XGetInputFocus(m_display.get(), &focus, &revert_to);
        fail("the file dialog (window " + std::to_string(dialog) + ") did not take Enter; the keyboard went to window "
             + std::to_string(focus));
    }

    if (prompt == ReplacePrompt::NotAsked) {
        if (prompt_window)
            fail("the save dialog asked before replacing a file that should be new");
        return;
    }
    if (!prompt_window)
        fail("the save dialog took an existing file's name without asking first");
    testing_support::settle(Milliseconds(300));
    if (prompt == ReplacePrompt::Replace) {
        m_keyboard.key_combo({ XK_Alt_L, XK_r });
        if (!m_display.wait_unmapped(dialog, dialog_wait))
            fail("Alt+R on the replace prompt did not close the save dialog");
    } else {
        m_keyboard.key(XK_Escape);
        if (!m_display.wait_unmapped(*prompt_window, dialog_wait))
            fail("Escape did not close the replace prompt");
        if (!m_display.is_viewable(dialog))
            fail("declining the replace prompt closed the save dialog");
    }
}

void FileDialogs::escape(WindowId dialog)
{
    m_keyboard.key(XK_Escape);
    if (!m_display.wait_unmapped(dialog, dialog_wait))
        fail("Escape did not close the file dialog");
}

void FileDialogs::open_file(const std::filesystem::path& path)
{
    const WindowId dialog = wait_dialog(open_title);
    // Keys typed while a busy program is still making the location field go astray, and the
    // field then holds a path that lost its start ("/morvanta-test-…/photo.jpg" was seen): the
    // dialog stays, or tells of a missing file in a box of its own. The box is closed and
    // the path typed anew.
    for (int attempt = 0; attempt < path_attempts; ++attempt) {
        m_keyboard.key_combo({ XK_Control_L, XK_l });
        // The location field is made and focused on Ctrl+L; keys typed at once may miss it.
        testing_support::settle(Milliseconds(300));
        wait_settled(dialog);
        m_keyboard.key_combo({ XK_Control_L, XK_a });
        m_keyboard.type_text(path.string());
        std::optional<WindowId> error_box;
        if (press_enter(dialog, error_box, enters_per_path) && !error_box)
            return;
        if (error_box) {
            m_keyboard.key(XK_Escape);
            if (!m_display.wait_unmapped(*error_box, dialog_wait))
                fail("Escape did not close the open dialog's error box");
        }
    }
    fail("the open dialog did not open " + path.string());
}

void FileDialogs::save_file(const std::filesystem::path& path, ReplacePrompt prompt)
{
    const WindowId dialog = wait_dialog(save_title);
    // The name field has the focus and may hold the last name: replace all of it.
    m_keyboard.key_combo({ XK_Control_L, XK_a });
    m_keyboard.type_text(path.string());
    enter(dialog, prompt);
    if (prompt == ReplacePrompt::Decline)
        escape(dialog);
}

void FileDialogs::accept_open()
{
    enter(wait_dialog(open_title), ReplacePrompt::NotAsked);
}

void FileDialogs::accept_save(ReplacePrompt prompt)
{
    const WindowId dialog = wait_dialog(save_title);
    enter(dialog, prompt);
    if (prompt == ReplacePrompt::Decline)
        escape(dialog);
}

void FileDialogs::cancel_open()
{
    escape(wait_dialog(open_title));
}

void FileDialogs::cancel_save()
{
    escape(wait_dialog(save_title));
}

}

namespace composer_e2e {

void FileDialogs::dismiss_save_failure()
{
    const WindowId box = wait_dialog(save_failure_title);
    m_keyboard.key(XK_Return);
    if (!m_display.wait_unmapped(box, dialog_wait))
        fail("Enter did not close the box that tells of a failed save");
}

bool FileDialogs::save_failure_showing() const
{
    return m_display.find_window_by_name(save_failure_title, Milliseconds(0)).has_value();
}

}
