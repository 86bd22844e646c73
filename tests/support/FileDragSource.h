#pragma once

#include "tests/support/Pointer.h"

#include <functional>
#include <string>
#include <vector>

typedef struct _GtkWidget GtkWidget;

namespace testing_support {

// A small window of the test's own, from which the pointer drags a list of addresses
// (text/uri-list) as a file manager does. The test process runs its side of the drag,
// GTK's, only while `drag_to` drives it.
class FileDragSource {
public:
    // A 40 × 40 window at `place` on the screen, offering `uris` ("file:///tmp/a.png").
    FileDragSource(Point place, std::vector<std::string> uris);
    ~FileDragSource();

    FileDragSource(const FileDragSource&) = delete;
    FileDragSource& operator=(const FileDragSource&) = delete;

    // Presses on the window, moves the pointer to `target` in steps and releases it there.
    // Returns once the drag has ended: true when the window under `target` took the drop.
    bool drag_to(Pointer& pointer, Point target);

private:
    void run_for(Milliseconds time);
    // Runs GTK's side until `done` holds, at most a few seconds; whether it does.
    bool run_until(const std::function<bool()>& done);

    std::vector<std::string> m_uris;
    Point m_place;
    GtkWidget* m_window { nullptr };
    bool m_entered { false };
    bool m_pressed { false };
    bool m_begun { false };
    bool m_ended { false };
    bool m_failed { false };
    bool m_taken { false };
};

}
