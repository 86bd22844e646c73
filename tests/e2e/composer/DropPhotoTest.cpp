// A photo dragged from a file manager and dropped on the composer loads as one picked with
// the upload button; the window still moves by its body afterwards.

#include "tests/e2e/composer/ComposerTest.h"
#include "tests/support/FileDragSource.h"
#include "tests/support/Gestures.h"

#include <X11/Xlib.h>

namespace composer_e2e {
namespace {

// Where the drag source sits: top left of the screen, away from the centred window.
constexpr testing_support::Point source_place { 20, 20 };

// Points of the composer section: the frame's middle, below its badges; a toggle button;
// the bare page beside the function group; the black mat below the frame.
constexpr testing_support::Point on_frame = places::photo_frame.at(70, 150);
constexpr testing_support::Point on_toggle = places::group_toggle(6, 48).centre();
constexpr testing_support::Point on_page_edge = places::page_point(2, 248);
constexpr testing_support::Point on_mat = places::composer_mat.at(74, 237);

std::string file_uri(const std::filesystem::path& path)
{
    return "file://" + path.string();
}

class DropPhoto : public ComposerTest {
protected:
    // Drags the files from a source of the test's own and drops them at a point of the
    // window; true when the program took the drop.
    bool drop(const std::vector<std::string>& uris, testing_support::Point at)
    {
        testing_support::FileDragSource source(source_place, uris);
        return source.drag_to(app.window().pointer(), app.window().on_screen(at));
    }

    // Drags the window by a point of it; true once it has followed by exactly (dx, dy).
    bool drag_window(testing_support::Point at, int dx, int dy)
    {
        const auto before = app.window().geometry();
        if (!before)
            return false;
        const testing_support::Point from = app.window().on_screen(at);
        testing_support::drag(app.window().pointer(), from, { from.x + dx, from.y + dy });
        const testing_support::WindowGeometry moved { before->x + dx, before->y + dy, before->width, before->height };
        return testing_support::wait_until([&] { return app.window().geometry() == moved; },
                                           testing_support::state_timeout);
    }
};

TEST_F(DropPhoto, LoadsAsFromTheUploadButtonAndIsRemembered)
{
    const BlockPhoto photo = colour_blocks(160, 256, 2, 2);
    write_jpeg(file("photo.jpg"), photo);
    EXPECT_TRUE(drop({ file_uri(file("photo.jpg")) }, on_frame));
    EXPECT_EQ("", app.wait_frame(FrameExpectation::stretched(photo, 8).with_badges(all_badges())));

    // Anywhere on the section, also on a button; of several files, the first.
    const BlockPhoto other = colour_blocks(70, 113, 3, 2);
    write_bmp24(file("other photo.bmp"), other.image());
    for (testing_support::Point at : { on_toggle, on_page_edge }) {
        app.load_photo(file("photo.jpg"));
        ASSERT_EQ("", app.wait_frame(FrameExpectation::stretched(photo, 8).with_badges(all_badges())));
        EXPECT_TRUE(drop({ file_uri(file("other photo.bmp")), file_uri(file("photo.jpg")) }, at));
        EXPECT_EQ("", app.wait_frame(FrameExpectation::stretched(other, 3).with_badges(all_badges())));
    }

    // The open dialog now offers the dropped file: Enter loads it again, as it is now.
    const BlockPhoto changed = colour_blocks(50, 80, 2, 3);
    write_bmp24(file("other photo.bmp"), changed.image());
    app.window().click(places::composer_upload);
    app.dialogs().accept_open();
    EXPECT_EQ("", app.wait_frame(FrameExpectation::stretched(changed, 3).with_badges(all_badges())));

    // A press on the frame, and on the mat around it, still moves the window.
    EXPECT_TRUE(drag_window(on_frame, 37, 23));
    EXPECT_TRUE(drag_window(on_mat, -37, -23));
}

TEST_F(DropPhoto, WhatIsNoLocalPhotoIsHandledAsTheUploadButtonWould)
{
    const FrameExpectation shown = load_gradient_photo().with_badges(all_badges());
    ASSERT_EQ("", app.wait_frame(shown));

    // What the upload button could never pick is refused and changes nothing.
    const std::vector<std::string> refused[] = {
        { "http://127.0.0.1:9/photo.jpg" },
        { file_uri(file("missing.jpg")) },
        { file_uri(files.path()) },
        { "file://elsewhere.example" + file("photo.bmp").string() },
    };
    for (const auto& uris : refused) {
        SCOPED_TRACE(uris.front());
        EXPECT_FALSE(drop(uris, on_frame));
    }
    // Nor does the composer take drops while another section shows.
    ASSERT_TRUE(app.window().select_section(1));
    EXPECT_FALSE(drop({ file_uri(file("photo.bmp")) }, on_page_edge));
    ASSERT_TRUE(app.window().select_section(0));
    EXPECT_EQ("", app.wait_frame(shown));

    // A file that is no picture leaves the frame white, as loading it would.
    testing_support::write_file(file("notes.png"), "This is a text file, not a photo.\n");
    EXPECT_TRUE(drop({ file_uri(file("notes.png")) }, on_frame));
    EXPECT_EQ("", app.wait_frame(FrameExpectation::white().with_badges(all_badges())));
}

// While the open dialog is up, a drop on the composer is refused; once the dialog is
// cancelled, drops load again.
TEST_F(DropPhoto, IsRefusedWhileADialogIsOpen)
{
    const FrameExpectation shown = load_gradient_photo().with_badges(all_badges());
    ASSERT_EQ("", app.wait_frame(shown));
    const BlockPhoto photo = colour_blocks(70, 113, 3, 2);
    write_bmp24(file("dropped.bmp"), photo.image());

    app.window().click(places::composer_upload);
    std::optional<testing_support::WindowId> dialog;
    ASSERT_TRUE(testing_support::wait_until([&] { return (dialog = app.window().other_window()).has_value(); },
                                            testing_support::state_timeout));
    // Moved aside, as a user would to see the window behind it.
    const auto& display = app.window().display();
    const auto window = app.window().geometry();
    ASSERT_TRUE(window);
    const int aside_x = window->x + window->width + 10;
    XMoveWindow(display.get(), *dialog, aside_x, 0);
    display.sync();
    ASSERT_TRUE(testing_support::wait_until(
        [&] {
            auto now = display.geometry(*dialog);
            return now && now->x == aside_x;
        },
        testing_support::state_timeout));
    EXPECT_FALSE(drop({ file_uri(file("dropped.bmp")) }, on_frame));
    app.dialogs().cancel_open();
    EXPECT_EQ("", app.wait_frame(shown));

    EXPECT_TRUE(drop({ file_uri(file("dropped.bmp")) }, on_frame));
    EXPECT_EQ("", app.wait_frame(FrameExpectation::stretched(photo, 3).with_badges(all_badges())));
}

}
}
