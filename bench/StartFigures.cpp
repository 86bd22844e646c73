#include "bench/StartFigures.h"

#include "bench/PageServer.h"
#include "bench/CameraPhoto.h"
#include "bench/PhotoDrops.h"
#include "bench/ProcessMemory.h"
#include "bench/StartedProgram.h"
#include "tests/support/ChildProcesses.h"

#include <X11/extensions/XTest.h>

#include <cstdio>
#include <thread>

namespace bench {

namespace {

using namespace std::chrono_literals;

constexpr int window_width = 372;
constexpr int window_height = 550;
// The banner's group box: what the web engine draws there is left out of the first frame.
constexpr Rect banner_band { 8, 304, 360, 200 };
constexpr auto settled_after = 1500ms;
constexpr auto start_limit = 20s;
constexpr auto load_limit = 30s;

struct Address {
    std::uint16_t port;
    std::string target;
};

// "http://127.0.0.1:port/target"
Address parse(const std::string& address)
{
    const std::size_t host = address.find("//") + 2;
    const std::size_t colon = address.find(':', host);
    const std::size_t path = address.find('/', colon);
    return { static_cast<std::uint16_t>(std::stoi(address.substr(colon + 1, path - colon - 1))), address.substr(path) };
}

// The three header plates, at their centres in the window.
constexpr std::pair<int, int> section_plates[3] { { 43, 39 }, { 115, 39 }, { 187, 39 } };
constexpr auto switched_after = 400ms;
constexpr int photo_drops = 50;

struct Run {
    std::optional<double> first_frame; // ms
    std::optional<double> pages_loaded; // ms
    double resident_mib { 0 };
    std::optional<double> resident_after_photos_mib;
    double web_processes { 0 };
    double web_pss_mib { 0 };
    std::vector<double> section_switches; // ms
};

// From the release of the button on a section's plate until the window has stopped changing.
std::optional<double> switch_section(Display* display, StartedProgram& program, int section)
{
    const auto [x, y] = section_plates[section];
    program.change_after([&](int left, int top) {
        XTestFakeMotionEvent(display, -1, left + x, top + y, CurrentTime);
        XTestFakeButtonEvent(display, 1, True, CurrentTime);
    }, switched_after);
    return program.change_after([&](int, int) { XTestFakeButtonEvent(display, 1, False, CurrentTime); },
                                switched_after);
}

class Servers {
public:
    Servers(const Address& banner, const Address& lookup)
        : m_banner_target(banner.target)
        , m_lookup_target(lookup.target)
        , m_portal(banner.port, { { banner.target, PageServer::html_page("<h1>banner</h1>") } })
        , m_qqshow(lookup.port, { { lookup.target, { "image/jpeg", picture() } } })
    {
    }

    void restart(std::chrono::steady_clock::time_point start)
    {
        m_portal.restart(start);
        m_qqshow.restart(start);
    }

    // When both pages had loaded, once they have.
    std::optional<double> both_loaded()
    {
        const auto banner = m_portal.loaded(m_banner_target);
        const auto lookup = m_qqshow.loaded(m_lookup_target);
        return banner && lookup ? std::optional(std::max(*banner, *lookup)) : std::nullopt;
    }

private:
    static std::string picture()
    {
        const std::vector<uint8_t> jpeg = camera_jpeg(140, 226);
        return std::string(jpeg.begin(), jpeg.end());
    }

    std::string m_banner_target;
    std::string m_lookup_target;
    PageServer m_portal;
    PageServer m_qqshow;
};

// What our program is put through after its start: the sections in turn, then photos
// dropped on its frame.
enum class Use { StartOnly, Full };

Run run(Display* display, const std::vector<std::string>& command, Servers* servers, Use use = Use::StartOnly)
{
    StartedProgram program(display, command, window_width, window_height, banner_band);
    if (servers)
        servers->restart(program.start_time());
    Run result;
    result.first_frame = program.first_frame(settled_after, start_limit);
    if (servers) {
        while (!(result.pages_loaded = servers->both_loaded()) && program.ms_since_start() < load_limit / 1ms)
            std::this_thread::sleep_for(10ms);
        // Let the engine finish the frames of the pages before its memory is read.
        std::this_thread::sleep_for(500ms);
    }
    result.resident_mib = resident_kib(program.pid()) / 1024.0;
    for (pid_t web : testing_support::child_processes(program.pid(), "WebKitWebProces")) {
        result.web_processes += 1;
        result.web_pss_mib += proportional_set_kib(web) / 1024.0;
    }
    if (use == Use::Full) {
        // Ending on the composer, whose frame the photos are dropped on.
        for (int section : { 1, 2, 0 })
            if (auto ms = switch_section(display, program, section))
                result.section_switches.push_back(*ms);
        result.resident_after_photos_mib = resident_after_photo_drops(program, photo_drops);
    }
    return result;
}

struct Series {
    Samples first_frame, pages_loaded, resident, resident_after_photos, web_processes, web_pss, section_switches;

    void add(const Run& run)
    {
        if (run.first_frame)
            first_frame.add(*run.first_frame);
        if (run.pages_loaded)
            pages_loaded.add(*run.pages_loaded);
        resident.add(run.resident_mib);
        if (run.resident_after_photos_mib)
            resident_after_photos.add(*run.resident_after_photos_mib);
        web_processes.add(run.web_processes);
        web_pss.add(run.web_pss_mib);
        for (double ms : run.section_switches)
            section_switches.add(ms);
    }
};

}

void add_start_figures(FigureTable& table, Display* display, const StartSubjects& subjects, int runs)
{
    Servers servers(parse(subjects.banner_address), parse(subjects.lookup_address));
    Series ours, bare, naive;
    for (int i = 0; i < runs; ++i) {
        // In turn, so that whatever else the machine does weighs on all three alike.
        bare.add(run(display, subjects.bare, nullptr));
        naive.add(run(display, subjects.naive, &servers));
        ours.add(run(display, subjects.ours, &servers, Use::Full));
    }
    table.add("start", "ms", ours.first_frame, bare.first_frame, { Target::Kind::RatioAtMost, 1.5 });
    table.add("pages loaded", "ms", ours.pages_loaded, naive.pages_loaded, { Target::Kind::RatioAtMost, 1.0 });
    table.add("web processes", "", ours.web_processes, naive.web_processes, { Target::Kind::ValueAtMost, 1 });
    table.add("web processes Pss", "MiB", ours.web_pss, naive.web_pss, { Target::Kind::RatioAtMost, 1.0 });
    table.add("section", "ms", ours.section_switches, std::nullopt, { Target::Kind::ValueAtMost, 1000.0 / 60 });
    // The program may hold no more than the naive one, which holds little besides the engine.
    if (!naive.resident.empty())
        table.add("memory start", "MiB", ours.resident, bare.resident, { Target::Kind::ValueAtMost, naive.resident.median() });
    // Photos come and go: after many, the program holds little more than after its start.
    if (ours.resident_after_photos.empty())
        table.missing("memory " + std::to_string(photo_drops) + " photos", "a dropped photo did not load");
    else
        table.add("memory " + std::to_string(photo_drops) + " photos", "MiB", ours.resident_after_photos,
                  bare.resident, { Target::Kind::ValueAtMost, ours.resident.median() * 1.1 });
}

}
