// Checks the test support library against a real X server, real processes and real sockets:
// if these helpers lie, every end-to-end test built on them does too.
//
// Sections: a plain Xlib window · windows · pixels · pointer · keyboard · processes ·
// HTTP server · default browser.

#include <gtest/gtest.h>

#include "tests/support/AppProcess.h"
#include "tests/support/Environment.h"
#include "tests/support/FakeBrowser.h"
#include "tests/support/Files.h"
#include "tests/support/Keyboard.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/Pointer.h"
#include "tests/support/ScreenImage.h"
#include "tests/support/TempDir.h"
#include "tests/support/XDisplay.h"

// After GoogleTest: Xlib's macros (None, Bool) clash with its names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <arpa/inet.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstdlib>
#include <functional>

using namespace testing_support;

namespace {

// short_wait bounds checks that expect nothing to appear, so each negative answer costs only 200
// ms; long_wait bounds checks that expect something to happen, so only a failing test waits it
// out.
constexpr Milliseconds short_wait { 200 };
constexpr Milliseconds long_wait { 5000 };

// ---------------------------------------------------------------------------------------------
// A plain Xlib window on a connection of its own, standing in for the program under test.
// Override-redirect, so a window manager, if one runs, leaves its place alone.

class TestWindow {
public:
    // WmName stores the title with XStoreName; NetWmName writes it only as a UTF-8 _NET_WM_NAME
    // property, so both ways find_window_by_name can read a title are exercised.
    enum class Naming { WmName, NetWmName };

    // The window is created but not mapped; callers map it with map_and_focus. Throws
    // runtime_error when no display can be opened.
    TestWindow(int x, int y, int width, int height, Rgb background, const std::string& name = {},
               Naming naming = Naming::WmName)
    {
        m_display = XOpenDisplay(nullptr);
        if (!m_display)
            throw std::runtime_error("cannot open display");
        XSetWindowAttributes attributes {};
        attributes.override_redirect = True;
        attributes.background_pixel = pixel(background);
        // Selecting button, motion, key and structure events lets of_type see clicks, typing and
        // the MapNotify that map_and_focus waits for.
        attributes.event_mask = ButtonPressMask | ButtonReleaseMask | PointerMotionMask | KeyPressMask
            | KeyReleaseMask | StructureNotifyMask;
        Window root = DefaultRootWindow(m_display);
        m_window = XCreateWindow(m_display, root, x, y, width, height, 0, CopyFromParent, InputOutput,
                                 CopyFromParent, CWOverrideRedirect | CWBackPixel | CWEventMask, &attributes);
        // With WmName an empty name leaves the title unset, while NetWmName writes the property
        // even for an empty name.
        if (naming == Naming::WmName && !name.empty())
            XStoreName(m_display, m_window, name.c_str());
        if (naming == Naming::NetWmName)
            XChangeProperty(m_display, m_window, XInternAtom(m_display, "_NET_WM_NAME", False),
                            XInternAtom(m_display, "UTF8_STRING", False), 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(name.data()), int(name.size()));
        // XSync waits until the server has handled the requests, so the window exists before the
        // constructor returns and another connection such as XDisplay can see it.
        XSync(m_display, False);
    }

    // Closing the connection makes the server destroy every window it created, children included,
    // so no explicit destroy is needed.
    ~TestWindow()
    {
        XCloseDisplay(m_display);
    }

    Window id() const { return m_window; }
    Display* display() const { return m_display; }

    // The child is mapped at once but shows only while its parent is mapped; x and y are relative
    // to the parent.
    Window add_child(int x, int y, int width, int height, Rgb background)
    {
        Window child = XCreateSimpleWindow(m_display, m_window, x, y, width, height, 0, 0, pixel(background));
        XMapWindow(m_display, child);
        XSync(m_display, False);
        return child;
    }

    // Focus is set only after MapNotify arrives, because XSetInputFocus on a window that is not
    // yet viewable fails. A failing ASSERT_TRUE here returns from this function only; the test is
    // marked failed and the caller goes on.
    void map_and_focus()
    {
        XMapRaised(m_display, m_window);
        XSync(m_display, False);
        ASSERT_TRUE(wait_for(MapNotify, 1));
        XSetInputFocus(m_display, m_window, RevertToPointerRoot, CurrentTime);
        XSync(m_display, False);
    }

    void unmap() { XUnmapWindow(m_display, m_window); XSync(m_display, False); }
    void destroy() { XDestroyWindow(m_display, m_window); XSync(m_display, False); }

    // Events of `type` received so far, waiting (bounded) until there are at least `count`.
    std::vector<XEvent> of_type(int type, std::size_t count = 0)
    {
        std::vector<XEvent> found;
        // Each round pumps new events and rescans the whole stored list, so events returned by
        // earlier calls count again. Example: after two clicks, of_type(ButtonPress, 2) and
        // of_type(ButtonRelease, 2) both find their two events in the same list.
        wait_until([&] {
            pump();
            found.clear();
            for (const XEvent& e : m_events)
                if (e.type == type)
                    found.push_back(e);
            return found.size() >= count;
        }, count ? long_wait : Milliseconds(50));
        return found;
    }

    bool wait_for(int type, std::size_t count) { return of_type(type, count).size() >= count; }

    // Pumping first discards events still queued as well as stored ones, so they cannot turn up in
    // the next of_type.
    void forget_events()
    {
        pump();
        m_events.clear();
    }

    // The keysym a key press means with its modifiers, as a client would look it up.
    KeySym keysym_of(XEvent event)
    {
        char text[16];
        KeySym keysym = NoSymbol;
        // XLookupString applies the event's modifier state, so Shift with the z key gives XK_Z;
        // XLookupKeysym with index 0, used further down, ignores modifiers.
        XLookupString(&event.xkey, text, sizeof text, &keysym, nullptr);
        return keysym;
    }

private:
    // Converts an Rgb to a pixel value by shifting each 8-bit component up to the lowest set bit
    // of its visual mask. Example: a red_mask of 0xFF0000 has 16 trailing zeros, so red 0x20
    // becomes 0x200000.
    unsigned long pixel(Rgb c) const
    {
        Visual* visual = DefaultVisual(m_display, DefaultScreen(m_display));
        auto place = [](std::uint8_t value, unsigned long mask) {
            return (static_cast<unsigned long>(value) << std::countr_zero(mask)) & mask;
        };
        return place(c.red, visual->red_mask) | place(c.green, visual->green_mask) | place(c.blue, visual->blue_mask);
    }

    void pump()
    {
        // Syncing first puts every event caused by requests sent so far into the queue before
        // XPending is checked.
        XSync(m_display, False);
        while (XPending(m_display)) {
            XEvent event;
            XNextEvent(m_display, &event);
            // A MappingNotify arrives when the keymap changes, as when Keyboard borrows a keycode;
            // refreshing Xlib's cached mapping lets keysym_of see the new keysym.
            if (event.type == MappingNotify)
                XRefreshKeyboardMapping(&event.xmapping);
            m_events.push_back(event);
        }
    }

    Display* m_display { nullptr };
    Window m_window { None };
    // Every event received since the last forget_events, in arrival order.
    std::vector<XEvent> m_events;
};

// ---------------------------------------------------------------------------------------------
// Raw sockets, so the HTTP server is checked byte by byte without another client's help.

int connect_local(std::uint16_t port)
{
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Returns -1 when nothing accepts the connection; callers treat that as the server being
    // absent.
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    // The 5 s receive timeout makes recv on a silent server fail instead of blocking the test
    // forever.
    timeval bound { 5, 0 };
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof bound);
    return fd;
}

void send_request(int fd, const std::string& target)
{
    // Connection: close asks the server to close once it has answered, so http_get can read until
    // end of stream.
    std::string request = "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
    // MSG_NOSIGNAL turns a send to a closed peer into an EPIPE error instead of a SIGPIPE that
    // would end the test process.
    ASSERT_EQ(send(fd, request.data(), request.size(), MSG_NOSIGNAL), ssize_t(request.size()));
}

// status_line is the first line without its CRLF; head runs through the last header's CRLF; body
// is everything after the blank line.
struct HttpAnswer {
    std::string status_line;
    std::string head;
    std::string body;
};

HttpAnswer http_get(std::uint16_t port, const std::string& target)
{
    int fd = connect_local(port);
    // An empty answer on connect failure makes status checks fail on an empty status_line.
    if (fd < 0)
        return {};
    send_request(fd, target);
    std::string raw;
    char buffer[4096];
    // Reads until the server closes (recv returns 0) or recv fails, which includes the 5 s
    // timeout.
    for (ssize_t n; (n = recv(fd, buffer, sizeof buffer, 0)) > 0;)
        raw.append(buffer, std::size_t(n));
    close(fd);
    auto head_end = raw.find("\r\n\r\n");
    if (head_end == std::string::npos)
        return { raw, {}, {} };
    // Example: "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\nspaced" gives status line
    // "HTTP/1.1 200 OK", a head ending in "text/plain\r\n" so a search for "\r\nContent-Type:
    // ...\r\n" matches even the last header, and body "spaced". The first blank line ends the
    // head, so a body that itself contains "\r\n\r\n" stays whole.
    return { raw.substr(0, raw.find("\r\n")), raw.substr(0, head_end + 2), raw.substr(head_end + 4) };
}

// A zombie is dead too: whoever reaps it is not us.
bool process_gone(pid_t pid)
{
    // An empty read is taken to mean /proc has no entry, so the process is gone.
    std::string stat = read_file("/proc/" + std::to_string(pid) + "/stat");
    // The state field follows the command name in parentheses, and the name may itself contain
    // ')', so the last one is used; the state is two characters past it. Example: "1234 (sleep) Z
    // 1 ..." yields "Z".
    auto after_name = stat.rfind(')');
    return stat.empty() || (after_name != std::string::npos && stat.substr(after_name + 2, 1) == "Z");
}

}

// ---------------------------------------------------------------------------------------------
// Windows

TEST(XDisplaySupport, FindsAViewableWindowByItsExactNameAndReportsItsScreenRectangle)
{
    // XDisplay is a connection separate from TestWindow's, so every lookup goes through the
    // server.
    XDisplay display;
    struct Case { std::string name; TestWindow::Naming naming; };
    // One ASCII title stored as WM_NAME and one non-ASCII title stored only as _NET_WM_NAME.
    for (const Case& c : { Case { "morvanta selftest plain", TestWindow::Naming::WmName },
                           Case { "图片框 测试窗口", TestWindow::Naming::NetWmName } }) {
        SCOPED_TRACE(c.name);
        TestWindow window(100, 120, 200, 150, { 10, 20, 30 }, c.name, c.naming);
        Window child = window.add_child(15, 25, 40, 30, { 200, 10, 10 });
        window.map_and_focus();

        std::optional<Window> found = display.find_window_by_name(c.name, long_wait);
        ASSERT_TRUE(found);
        EXPECT_EQ(*found, window.id());
        EXPECT_EQ(display.geometry(*found), (WindowGeometry { 100, 120, 200, 150 }));
        // Geometry is in root coordinates: the child at 15,25 inside a window at 100,120 sits at
        // 115,145.
        EXPECT_EQ(display.geometry(child), (WindowGeometry { 115, 145, 40, 30 }));

        // Only the whole name counts.
        EXPECT_FALSE(display.find_window_by_name(c.name.substr(0, c.name.size() - 3), short_wait));
        // Both a prefix three bytes short and the name with a trailing space must miss; in the
        // UTF-8 name those three bytes are exactly its last character.
        EXPECT_FALSE(display.find_window_by_name(c.name + " ", short_wait));
    }
}

// Walks one window through every state: created, mapped, unmapped (still existing), destroyed.
TEST(XDisplaySupport, SeesWindowsMappedUnmappedAndGone)
{
    XDisplay display;
    const std::string name = "morvanta selftest lifecycle";
    TestWindow window(50, 60, 80, 40, { 0, 0, 0 }, name);

    EXPECT_FALSE(display.find_window_by_name(name, short_wait)) << "an unmapped window is not on screen";
    EXPECT_FALSE(display.is_viewable(window.id()));

    window.map_and_focus();
    EXPECT_TRUE(display.wait_mapped(window.id(), long_wait));
    EXPECT_TRUE(display.find_window_by_name(name, long_wait));

    window.unmap();
    EXPECT_TRUE(display.wait_unmapped(window.id(), long_wait));
    EXPECT_FALSE(display.find_window_by_name(name, short_wait));
    // Distinguishes an unmapped window from a destroyed one.
    EXPECT_TRUE(display.exists(window.id()));

    window.destroy();
    EXPECT_TRUE(display.wait_gone(window.id(), long_wait));
    EXPECT_FALSE(display.geometry(window.id()));
    EXPECT_FALSE(display.is_viewable(window.id()));
}

// ---------------------------------------------------------------------------------------------
// Pixels

TEST(ScreenImageSupport, ReadsBackEachColourWhereItIsShown)
{
    XDisplay display;
    const Rgb outer { 0x20, 0x80, 0xE0 };
    const Rgb inner { 0xF0, 0x40, 0x10 };
    TestWindow window(300, 200, 120, 90, outer);
    window.add_child(30, 10, 20, 40, inner);
    window.map_and_focus();

    std::optional<ScreenImage> image;
    // Grabs repeat until both colours show, since the server paints backgrounds asynchronously
    // after mapping; image is reassigned each round, so the failure message reports the last grab.
    ASSERT_TRUE(wait_until([&] {
        image = grab(display, 300, 200, 120, 90);
        return image->at(0, 0) == outer && image->at(30, 10) == inner;
    }, long_wait)) << "first pixel " << image->at(0, 0);

    ASSERT_EQ(image->width(), 120);
    ASSERT_EQ(image->height(), 90);
    struct Probe { int x, y; Rgb colour; };
    // The child spans x 30 to 49 and y 10 to 49, so 49,49 is its last pixel and 29, 50, 9 and 50
    // are the outer pixels just past each side; the others are the window's corners.
    for (Probe p : { Probe { 119, 0, outer }, Probe { 0, 89, outer }, Probe { 119, 89, outer },
                     Probe { 49, 49, inner }, Probe { 29, 10, outer }, Probe { 50, 10, outer },
                     Probe { 30, 9, outer }, Probe { 30, 50, outer } })
        EXPECT_EQ(image->at(p.x, p.y), p.colour) << "at " << p.x << ", " << p.y;
    // at() is bounds-checked: x must be 0 to 119 and y 0 to 89.
    EXPECT_THROW(image->at(120, 0), std::out_of_range);
    EXPECT_THROW(image->at(0, 90), std::out_of_range);
    EXPECT_THROW(image->at(-1, 0), std::out_of_range);

    // The same pixels through the WindowGeometry overload.
    ScreenImage again = grab(display, *display.geometry(window.id()));
    // 35,15 lies inside the child, which proves the overload grabbed from the window's own origin.
    EXPECT_EQ(again.at(35, 15), inner);

    TempDir dir;
    // Reading the file back with gdk-pixbuf checks that save_png writes the real pixels in RGB
    // order, not just a file that opens.
    image->save_png(dir.path() / "shot.png");
    GdkPixbuf* png = gdk_pixbuf_new_from_file((dir.path() / "shot.png").c_str(), nullptr);
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(gdk_pixbuf_get_width(png), 120);
    EXPECT_EQ(gdk_pixbuf_get_height(png), 90);
    // Pixel 30,10 lies 10 rows and 30 pixels in; the row stride is read from the pixbuf because
    // rows may be padded past width times channels.
    const guchar* p = gdk_pixbuf_get_pixels(png) + 10 * gdk_pixbuf_get_rowstride(png)
        + 30 * gdk_pixbuf_get_n_channels(png);
    EXPECT_EQ((Rgb { p[0], p[1], p[2] }), inner);
    g_object_unref(png);
}

// ---------------------------------------------------------------------------------------------
// Pointer

TEST(PointerSupport, ClicksDoubleClicksAndDragsArriveWhereAimed)
{
    XDisplay display;
    Pointer pointer(display);
    TestWindow window(200, 200, 160, 120, { 90, 90, 90 });
    window.map_and_focus();

    // Click positions are in root coordinates; the events carry coordinates relative to the window
    // at 200,200, so 210,230 becomes 10,30 and 300,290 becomes 100,90.
    pointer.click(210, 230);
    pointer.click(300, 290, Button3);
    auto presses = window.of_type(ButtonPress, 2);
    auto releases = window.of_type(ButtonRelease, 2);
    ASSERT_EQ(presses.size(), 2u);
    ASSERT_EQ(releases.size(), 2u);
    EXPECT_EQ(presses[0].xbutton.button, 1u);
    EXPECT_EQ(presses[0].xbutton.x, 10);
    EXPECT_EQ(presses[0].xbutton.y, 30);
    EXPECT_EQ(presses[0].xbutton.x_root, 210);
    EXPECT_EQ(presses[1].xbutton.button, 3u);
    EXPECT_EQ(presses[1].xbutton.x, 100);
    EXPECT_EQ(presses[1].xbutton.y, 90);
    EXPECT_EQ(releases[1].xbutton.button, 3u);

    // Clearing before each gesture keeps the counts to that gesture's events.
    window.forget_events();
    pointer.double_click(250, 250);
    presses = window.of_type(ButtonPress, 2);
    ASSERT_EQ(presses.size(), 2u);
    EXPECT_EQ(window.of_type(ButtonRelease, 2).size(), 2u);
    for (const XEvent& e : presses)
        EXPECT_EQ(e.xbutton.x, 50);

    window.forget_events();
    pointer.drag({ 220, 220 }, { 300, 280 }, 4);
    presses = window.of_type(ButtonPress, 1);
    releases = window.of_type(ButtonRelease, 1);
    ASSERT_EQ(presses.size(), 1u);
    ASSERT_EQ(releases.size(), 1u);
    // The press lands at the start, 220,220 relative to 200,200, and the release at the end,
    // 300,280, giving 100,80.
    EXPECT_EQ(presses[0].xbutton.x, 20);
    EXPECT_EQ(presses[0].xbutton.y, 20);
    EXPECT_EQ(releases[0].xbutton.x, 100);
    EXPECT_EQ(releases[0].xbutton.y, 80);
    // Motions with Button1Mask in their state show the pointer travelled with the button down
    // instead of jumping; at least two are required.
    int held_motions = 0;
    for (const XEvent& e : window.of_type(MotionNotify))
        held_motions += (e.xmotion.state & Button1Mask) ? 1 : 0;
    EXPECT_GE(held_motions, 2) << "the drag moves with the button held";
}

// ---------------------------------------------------------------------------------------------
// Keyboard

TEST(KeyboardSupport, TypesPlainShiftedAndUnmappedCharactersAsTheirKeysyms)
{
    XDisplay display;
    const KeySym zhong = 0x1004e2d; // 中
    TestWindow window(100, 500, 100, 50, { 1, 2, 3 });
    window.map_and_focus();
    {
        Keyboard keyboard(display);
        // Moving the pointer to the window's centre, 100+50 and 500+25, keeps key events going to
        // it if focus falls back to the pointer root.
        Pointer(display).move_to(150, 525);
        // The two calls type six keysyms, one of them shifted, so at least seven key presses are
        // awaited; the second call types the unmapped character again on its own.
        keyboard.type_text("a Z9中");
        keyboard.type_text("中");

        std::vector<KeySym> typed;
        for (const XEvent& e : window.of_type(KeyPress, 7)) {
            KeySym keysym = window.keysym_of(e);
            // Shift presses are dropped because their number is not what this test checks.
            if (keysym != XK_Shift_L)
                typed.push_back(keysym);
        }
        EXPECT_EQ(typed, (std::vector<KeySym> { XK_a, XK_space, XK_Z, XK_9, zhong, zhong }));

        window.forget_events();
        keyboard.key_combo({ XK_Control_L, XK_l });
        auto presses = window.of_type(KeyPress, 2);
        auto releases = window.of_type(KeyRelease, 2);
        ASSERT_EQ(presses.size(), 2u);
        ASSERT_EQ(releases.size(), 2u);
        EXPECT_EQ(window.keysym_of(presses[0]), XK_Control_L);
        // Index 0 ignores modifiers, so this is the plain l key, with Control showing only in the
        // state bits.
        EXPECT_EQ(XLookupKeysym(&presses[1].xkey, 0), XK_l);
        EXPECT_TRUE(presses[1].xkey.state & ControlMask);
        // The second release is Control, so keys are released in the reverse of the order pressed.
        EXPECT_EQ(XLookupKeysym(&releases[1].xkey, 0), XK_Control_L) << "released in reverse order";

        EXPECT_THROW(keyboard.type_text("\xff\xfe"), std::invalid_argument);
    }
    // The borrowed keycode is given back, as a fresh client sees the keymap.
    XDisplay fresh;
    // Keycode 0 means no key produces the keysym any more.
    EXPECT_EQ(XKeysymToKeycode(fresh.get(), zhong), 0);
}

// ---------------------------------------------------------------------------------------------
// Processes

TEST(AppProcessSupport, ReportsExitCodesAsTheShellSeesThem)
{
    struct Case { std::string program; std::vector<std::string> arguments; int code; std::optional<int> signal; };
    // A plain exit keeps its code, python's -1 wraps to 255 as an 8-bit status, and a shell
    // killing itself with signal 9 reads 128 + 9 = 137, as a shell's $? would show it.
    for (const Case& c : {
             Case { "/bin/sh", { "-c", "exit 3" }, 3, {} },
             Case { "/bin/sh", { "-c", "exit 0" }, 0, {} },
             Case { "/usr/bin/python3", { "-c", "import sys; sys.exit(-1)" }, 255, {} },
             Case { "/bin/sh", { "-c", "kill -9 $$" }, 128 + 9, 9 },
         }) {
        SCOPED_TRACE(c.arguments.back());
        AppProcess process(c.program, c.arguments);
        EXPECT_EQ(process.wait_exit(long_wait), c.code);
        EXPECT_EQ(process.term_signal(), c.signal);
        EXPECT_FALSE(process.running());
    }
    // A missing program fails in the constructor with runtime_error instead of yielding a process
    // that exits.
    EXPECT_THROW(AppProcess("/nonexistent/morvanta"), std::runtime_error);
}

TEST(AppProcessSupport, PassesItsEnvironmentAndCapturesBothStreams)
{
    // Set in the test's own environment so it reaches the child through inheritance, while the
    // overlay supplies MORVANTA_PROBE and replaces HOME.
    setenv("MORVANTA_INHERITED", "from the test", 1);
    AppProcess process("/bin/sh",
                       { "-c", "printf '%s|%s|%s' \"$MORVANTA_PROBE\" \"$HOME\" \"$MORVANTA_INHERITED\"; "
                               "echo oops >&2; cat" },
                       { { "MORVANTA_PROBE", "中 x=1" }, { "HOME", "/nonexistent-home" } });
    // `cat` ends at once: stdin is /dev/null, not the test's terminal.
    EXPECT_EQ(process.wait_exit(long_wait), 0);
    EXPECT_EQ(process.stdout_text(), "中 x=1|/nonexistent-home|from the test");
    EXPECT_EQ(process.stderr_text(), "oops\n");
    // Unset so later tests in the same process do not inherit it.
    unsetenv("MORVANTA_INHERITED");
}

TEST(AppProcessSupport, KillEndsTheProcessWithWhatItStartedAndDestructionKillsToo)
{
    // The shell starts sleep in the background, prints its pid and waits; sleep is a grandchild in
    // the same process group.
    AppProcess process("/bin/sh", { "-c", "sleep 30 & echo $!; wait" });
    ASSERT_TRUE(wait_until([&] { return process.stdout_text().find('\n') != std::string::npos; }, long_wait));
    // stoi stops at the newline after the pid.
    pid_t grandchild = std::stoi(process.stdout_text());
    // wait_exit returns an empty optional when the timeout passes first.
    EXPECT_FALSE(process.wait_exit(Milliseconds(100)));
    EXPECT_TRUE(process.running());

    process.kill();
    EXPECT_FALSE(process.running());
    EXPECT_EQ(process.term_signal(), SIGKILL);
    // The grandchild is not our child, so another process reaps it; process_gone therefore also
    // accepts a zombie.
    EXPECT_TRUE(wait_until([&] { return process_gone(grandchild); }, long_wait));

    pid_t pid;
    {
        AppProcess doomed("/bin/sleep", { "30" });
        pid = doomed.pid();
        ASSERT_FALSE(process_gone(pid));
    }
    // The destructor killed and reaped the process, so not even a zombie is left and kill with
    // signal 0 fails with ESRCH.
    EXPECT_EQ(::kill(pid, 0), -1) << "killed and reaped";
    EXPECT_EQ(errno, ESRCH);
}

TEST(TempDirSupport, RemovesItsWholeTreeOnDestruction)
{
    std::filesystem::path path;
    {
        TempDir dir;
        path = dir.path();
        ASSERT_TRUE(std::filesystem::is_directory(path));
        // make_dir creates the nested directories and returns their path; the two bytes, the first
        // a NUL, check a byte-exact round trip.
        write_file(dir.make_dir("a/b") / "c.bin", std::string("\0\xff", 2));
        EXPECT_EQ(read_file(path / "a/b/c.bin"), std::string("\0\xff", 2));
        // A second TempDir alive at the same time gets a different path.
        TempDir other;
        EXPECT_NE(other.path(), path);
    }
    // Checked after the scope: the whole tree, nested file included, is gone.
    EXPECT_FALSE(std::filesystem::exists(path));
}

// ---------------------------------------------------------------------------------------------
// HTTP server

TEST(LocalHttpServerSupport, ServesRoutesByteForByteAndLogsRawTargets)
{
    // The length is given because the literal holds a NUL that would otherwise end the string; it
    // also holds "\r\n\r\n", so a body split at the wrong place would show.
    const std::string picture("\xff\xd8\0\r\n\r\nend\xff\xd9", 12);
    // Port 0 lets the server pick a free port; port() reports the one it bound.
    LocalHttpServer server(0, {
        { "/pic.jpg", { "image/jpeg", picture } },
        { "/page?pobel", { "text/html; charset=utf-8", "<p>页</p>" } },
        { "/dir/a%20b.txt", { "text/plain", "spaced" } },
    });
    ASSERT_NE(server.port(), 0);
    EXPECT_EQ(server.base_url(), "http://127.0.0.1:" + std::to_string(server.port()));

    struct Case { std::string target; std::string status; std::string type; std::string body; };
    const std::vector<Case> cases {
        { "/pic.jpg", "HTTP/1.1 200 OK", "image/jpeg", picture },
        { "/page?pobel", "HTTP/1.1 200 OK", "text/html; charset=utf-8", "<p>页</p>" },
        { "/dir/a%20b.txt", "HTTP/1.1 200 OK", "text/plain", "spaced" },
        { "/pic.jpg?x=%2F", "HTTP/1.1 200 OK", "image/jpeg", picture }, // the query does not matter
        { "/page", "HTTP/1.1 404 Not Found", "", "" },                   // but it does where routed
        { "/dir/a b.txt", "HTTP/1.1 404 Not Found", "", "" },            // undecoded: not a%20b
        { "/%E4%B8%AD%25zz", "HTTP/1.1 404 Not Found", "", "" },
    };
    std::vector<std::string> sent;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        HttpAnswer answer = http_get(server.port(), c.target);
        // Every target is logged raw and in order, 404s included, and the whole log is compared at
        // the end.
        sent.push_back(c.target);
        EXPECT_EQ(answer.status_line, c.status);
        if (!c.type.empty()) {
            // Only answers with a type have their Content-Type header and body checked, the body
            // byte for byte.
            EXPECT_NE(answer.head.find("\r\nContent-Type: " + c.type + "\r\n"), std::string::npos) << answer.head;
            EXPECT_EQ(answer.body, c.body);
        }
    }
    EXPECT_EQ(server.requests(), sent);
}

TEST(LocalHttpServerSupport, HangingRouteHoldsTheConnectionWhileOthersAreServed)
{
    // The "*" route answers any target; the third argument lists targets that get no answer and
    // keep the connection open.
    LocalHttpServer server(0, { { "*", { "text/plain", "anything" } } }, { "/never" });
    int held = connect_local(server.port());
    ASSERT_GE(held, 0);
    send_request(held, "/never");
    // Waiting until the held request is logged fixes the log's order before the second request is
    // sent.
    ASSERT_TRUE(server.wait_for_request("/never", long_wait));

    EXPECT_EQ(http_get(server.port(), "/other?q").body, "anything");

    pollfd waiting { held, POLLIN, 0 };
    // poll returning 0 after 300 ms means neither data nor end of stream arrived; a close would
    // have made the socket readable.
    EXPECT_EQ(poll(&waiting, 1, 300), 0) << "no answer and no close on the held connection";
    close(held);
    EXPECT_EQ(server.requests(), (std::vector<std::string> { "/never", "/other?q" }));
}

TEST(LocalHttpServerSupport, RefusesABusyPortClearlyAndFreesItsPortWhenDestroyed)
{
    int taken = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Binding with port 0 makes the kernel choose a free port, which getsockname then reads back.
    ASSERT_EQ(bind(taken, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(taken, 1), 0);
    socklen_t length = sizeof address;
    getsockname(taken, reinterpret_cast<sockaddr*>(&address), &length);
    std::uint16_t port = ntohs(address.sin_port);

    // The constructor must throw runtime_error with a message naming the port and address;
    // ADD_FAILURE records the case where it does not.
    try {
        LocalHttpServer server(port, {});
        ADD_FAILURE() << "started on a busy port";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("port " + std::to_string(port) + " on 127.0.0.1 is busy"),
                  std::string::npos) << e.what();
    }
    // Closing the listener frees the port, so the next server can bind the same number.
    close(taken);

    std::uint16_t used;
    {
        LocalHttpServer server(port, {});
        used = server.port();
        EXPECT_EQ(used, port);
        EXPECT_EQ(http_get(used, "/").status_line, "HTTP/1.1 404 Not Found");
    }
    // After destruction nothing listens, so the connection is refused.
    EXPECT_EQ(connect_local(used), -1) << "still listening after destruction";
}

// ---------------------------------------------------------------------------------------------
// Default browser

TEST(FakeBrowserSupport, RecordsWhatTheSystemOpenActionOpens)
{
    TempDir session;
    FakeBrowser browser;
    // The fake browser's variables are laid over a desktop session's environment, so gio open
    // hands the addresses to the fake browser.
    Environment environment = overlay(desktop_environment(session.path()), browser.environment());
    const std::vector<std::string> addresses { "http://127.0.0.1/x", "https://127.0.0.1:8080/a?pobel" };
    for (std::size_t i = 0; i < addresses.size(); ++i) {
        AppProcess gio("/usr/bin/gio", { "open", addresses[i] }, environment);
        EXPECT_EQ(gio.wait_exit(long_wait), 0) << gio.stderr_text();
        // Waiting for the running total, i + 1, checks each open before the next starts, so
        // opened() keeps the order of addresses.
        EXPECT_TRUE(browser.wait_opened(i + 1, long_wait));
    }
    EXPECT_EQ(browser.opened(), addresses);
}
