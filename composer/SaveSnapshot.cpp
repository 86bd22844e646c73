/*
 * Runs a save: it asks for a name, runs the caller's hook, snapshots the frame and writes the
 * bytes. Any failure, snapshot or write, is reported to the user.
 */
#include "composer/SaveSnapshot.h"

#include "composer/SaveFailureMessage.h"
#include "composer/SnapshotWindow.h"
#include "platform/FileAccess.h"

namespace composer {

void save_snapshot(ui::CommonDlg& dialog, ui::Control& frame, Gtk::Window& owner,
                   const std::function<void()>& before_snapshot)
{
    dialog.set_dialog_kind(ui::CommonDlg::DialogKind::Save);
    if (!dialog.open(owner))
        return;
    // Runs only after a name is chosen, so a cancelled dialog never waits on the hook.
    if (before_snapshot)
        before_snapshot();
    const std::vector<uint8_t> snapshot = SnapshotWindow(frame);
    // An empty snapshot would replace the chosen file with nothing: keep the file instead.
    if (snapshot.empty()) {
        // Error 0 is the value the failure message reserves for a snapshot that could not be
        // taken.
        show_save_failure(owner, dialog.file_name(), 0);
        return;
    }
    const platform::WriteResult written = platform::WriteFileBytes(dialog.file_name(), { std::span<const uint8_t>(snapshot) });
    // written.error carries the errno value the message turns into a reason.
    if (!written)
        show_save_failure(owner, dialog.file_name(), written.error);
}

}
