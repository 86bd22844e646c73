#include "platform/WebEngine.h"

#include "platform/SharedLibraries.h"

#include <gmodule.h>

#include <cstdio>
#include <deque>
#include <future>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#ifndef MORVANTA_WEBVIEW_MODULE
#error "MORVANTA_WEBVIEW_MODULE must name the web view module's file"
#endif
#ifndef MORVANTA_WEBVIEW_MODULE_FROM_PROGRAM
#error "MORVANTA_WEBVIEW_MODULE_FROM_PROGRAM must give the installed module's folder relative to the program's"
#endif

namespace platform::web_engine {

namespace {

using StartEngine = void (*)();
using NewView = WebView* (*)();

// What the linking thread hands to the GUI thread: the module's entries, or why there are none.
struct Linked {
    StartEngine start_engine { nullptr };
    NewView new_view { nullptr };
    std::string error;
};

enum class State { Idle, Prepared, Linking, SettingUp, Ready, Failed };

// Everything below is the GUI thread's alone.
State state = State::Idle;
NewView module_new_view = nullptr;
std::deque<sigc::slot<void()>> waiting_steps;
// Kept by the GUI thread, awaited by the linking thread.
std::promise<void> may_link;

// The module the installed program finds below its library folder, or else the one beside
// the program in the build tree.
std::filesystem::path module_of_program()
{
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    const std::filesystem::path installed = folder / MORVANTA_WEBVIEW_MODULE_FROM_PROGRAM / MORVANTA_WEBVIEW_MODULE;
    return std::filesystem::exists(installed, error) ? installed : folder / MORVANTA_WEBVIEW_MODULE;
}

// Closes whatever is still held on the way out, unless kept for the whole run.
class HeldLibraries {
public:
    HeldLibraries() = default;
    HeldLibraries(const HeldLibraries&) = delete;
    HeldLibraries& operator=(const HeldLibraries&) = delete;
    ~HeldLibraries()
    {
        for (GModule* library : m_libraries)
            g_module_close(library);
    }

    void hold(GModule* library) { m_libraries.push_back(library); }
    // Kept for the whole run: the views' code lives in them.
    void keep()
    {
        for (GModule* library : m_libraries)
            g_module_make_resident(library);
        m_libraries.clear();
    }

private:
    std::vector<GModule*> m_libraries;
};

// On the linking thread: nothing of GTK here, only the dynamic linker. It holds one lock while
// it loads, which the GUI thread needs too, if only to start a thread. So the engine's many
// libraries come one at a time, those others need first, each holding that lock a few
// milliseconds instead of all of them a tenth of a second together. Every symbol is bound
// here and now, rather than lazily on the GUI thread later.
Linked link(const std::filesystem::path& module, const std::vector<std::filesystem::path>& needed)
{
    HeldLibraries held;
    for (auto library = needed.rbegin(); library != needed.rend(); ++library)
        if (GModule* opened = g_module_open(library->c_str(), G_MODULE_BIND_LOCAL))
            held.hold(opened);

    Linked linked;
    GModule* library = g_module_open(module.c_str(), G_MODULE_BIND_LOCAL);
    if (library)
        held.hold(library);
    gpointer start_engine = nullptr;
    gpointer new_view = nullptr;
    if (!library || !g_module_symbol(library, "morvanta_start_web_engine", &start_engine)
        || !g_module_symbol(library, "morvanta_new_web_view", &new_view)) {
        linked.error = g_module_error();
        return linked;
    }
    held.keep();
    linked.start_engine = reinterpret_cast<StartEngine>(start_engine);
    linked.new_view = reinterpret_cast<NewView>(new_view);
    return linked;
}

// One waiting step to a main-loop iteration. At idle priority, below input and the redraws
// that input asks for: whatever the user does meanwhile is handled between two steps.
gboolean run_next_step(gpointer)
{
    const sigc::slot<void()> step = waiting_steps.front();
    waiting_steps.pop_front();
    step();
    if (!waiting_steps.empty())
        return G_SOURCE_CONTINUE;
    state = State::Ready;
    return G_SOURCE_REMOVE;
}

gboolean take_linked(gpointer data)
{
    const std::unique_ptr<Linked> linked(static_cast<Linked*>(data));
    if (!linked->new_view) {
        std::fprintf(stderr, "Morvanta: no web views: %s\n", linked->error.c_str());
        state = State::Failed;
        waiting_steps.clear();
        return G_SOURCE_REMOVE;
    }
    module_new_view = linked->new_view;
    state = State::SettingUp;
    // The engine's own start is a step of its own, before the views'.
    waiting_steps.push_front(sigc::ptr_fun(linked->start_engine));
    g_idle_add(run_next_step, nullptr);
    return G_SOURCE_REMOVE;
}

}

void prepare(const std::filesystem::path& module)
{
    if (state != State::Idle)
        return;
    state = State::Prepared;
    try {
        // Detached: a program that ends before the module is linked needs nothing of it.
        std::thread([module, allowed = may_link.get_future()]() mutable {
            // Listing needs nothing of this process: ldd runs in its own.
            const std::vector<std::filesystem::path> needed = shared_libraries::needed_by(module);
            try {
                allowed.get();
            } catch (const std::future_error&) {
                return; // the program is ending
            }
            g_idle_add(take_linked, new Linked(link(module, needed)));
        }).detach();
    } catch (const std::system_error& error) {
        g_idle_add(take_linked, new Linked { .error = error.what() });
    }
}

void load_in_background()
{
    if (state == State::Idle)
        prepare(module_of_program());
    if (state != State::Prepared)
        return;
    state = State::Linking;
    may_link.set_value();
}

bool is_loaded()
{
    return state == State::Ready;
}

void when_loaded(const sigc::slot<void()>& step)
{
    if (state == State::Ready)
        step();
    else if (state != State::Failed)
        waiting_steps.push_back(step);
}

std::unique_ptr<WebView> new_view()
{
    return std::unique_ptr<WebView>(module_new_view ? module_new_view() : nullptr);
}

}
