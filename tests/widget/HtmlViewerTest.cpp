// The web view control shows the last address it was given, also when that came before the
// web engine was loaded or while its view was still starting for the first.

#include "tests/support/LocalHttpServer.h"
#include "tests/widget/WidgetTest.h"
#include "platform/WebEngine.h"
#include "ui/controls/HtmlViewer.h"

#include <vector>

using namespace widget_testing;

#ifdef __SANITIZE_ADDRESS__
// LeakSanitizer's look for leaks at exit stops every thread of the process, and its tracer
// crashes on those of the web engine. A test process that has loaded the engine goes without
// that look; AddressSanitizer's other checks stay on, and every other test keeps it.
extern "C" int __lsan_is_turned_off()
{
    return platform::web_engine::is_loaded() ? 1 : 0;
}
#endif

namespace {

testing_support::HttpRoute page_of(Colour colour)
{
    return { "text/html", "<!DOCTYPE html><html style='background:rgb(" + std::to_string(colour.red) + ","
                              + std::to_string(colour.green) + "," + std::to_string(colour.blue) + ")'></html>" };
}

class HtmlViewerLoads : public WidgetTest {
protected:
    HtmlViewerLoads()
        : server(0, { { "/red", page_of(red) }, { "/green", page_of(green) }, { "/blue", page_of(blue) } })
    {
        make_window(200, 150);
        show_window();
    }

    static void load_engine()
    {
        platform::web_engine::prepare(MORVANTA_WEBVIEW_MODULE_FILE);
        platform::web_engine::load_in_background();
        ASSERT_TRUE(run_until([] { return platform::web_engine::is_loaded(); }, Milliseconds(20'000)));
    }

    // A new view in place of the last, its engine not started yet.
    void make_view()
    {
        if (view) {
            client().remove(*view);
            delete view; // no longer its container's to delete
        }
        view = Gtk::manage(new ui::HtmlViewer("view", 200, 150));
        view->show();
        client().add_child(*view, 0, 0);
    }

    std::string address(const char* target) const { return server.base_url() + target; }

    bool shows(Colour colour)
    {
        return run_until([&] { return pixel(*view, 100, 75) == colour; }, Milliseconds(10'000));
    }

    testing_support::LocalHttpServer server;
    ui::HtmlViewer* view { nullptr };
};

// A new view's engine takes a while to start; a second address that comes meanwhile, at
// whatever moment, is the one loaded and shown.
TEST_F(HtmlViewerLoads, AnAddressGivenWhileTheEngineStartsIsShown)
{
    load_engine();
    std::vector<int> lost_after; // ms
    for (int delay = 0; delay <= 200; delay += 10) {
        make_view();
        view->set_address(address("/red"));
        run_until([] { return false; }, Milliseconds(delay)); // the main loop meanwhile
        view->set_address(address("/green"));
        if (!shows(green))
            lost_after.push_back(delay);
    }
    EXPECT_EQ(lost_after, std::vector<int> {}) << "the second address was lost when it came so many ms after the first";
}

// Once running, each new address replaces the page at once, also while the last still loads.
TEST_F(HtmlViewerLoads, EachLaterAddressReplacesThePage)
{
    load_engine();
    make_view();
    view->set_address(address("/red"));
    ASSERT_TRUE(shows(red));
    view->set_address(address("/blue"));
    view->set_address(address("/green"));
    EXPECT_TRUE(shows(green));
    view->set_address(address("/blue"));
    EXPECT_TRUE(shows(blue));
}

// The control is there before the engine; the last address given until the engine is loaded
// is the one its view loads then.
TEST_F(HtmlViewerLoads, AViewMadeBeforeTheEngineLoadsShowsTheLastAddressGivenOnceItIs)
{
    if (platform::web_engine::is_loaded())
        GTEST_SKIP() << "the engine was loaded by an earlier test of this process";
    make_view();
    view->set_address(address("/red"));
    view->set_address(address("/blue"));
    EXPECT_EQ(view->address(), address("/blue"));
    EXPECT_NE(pixel(*view, 100, 75), blue);
    load_engine();
    EXPECT_TRUE(shows(blue));
}

}
