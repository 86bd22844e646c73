#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace bench {

// A small HTTP server on 127.0.0.1 for the pages of the start figures. It notes when a page
// has finished loading: an HTML page by the request its load handler makes for "/loaded",
// any other page when its last byte has been sent.
class PageServer {
public:
    struct Page {
        std::string type;
        std::string body;
    };

    PageServer(std::uint16_t port, std::map<std::string, Page> pages);
    ~PageServer();
    PageServer(const PageServer&) = delete;
    PageServer& operator=(const PageServer&) = delete;

    // Forgets what has loaded and starts the clock.
    void restart(std::chrono::steady_clock::time_point start);
    // The ms from the start until the page at `target` had loaded, if it has.
    std::optional<double> loaded(const std::string& target);

    // An HTML page that reports its own load; `body` goes into its body.
    static Page html_page(const std::string& body);

private:
    void serve();
    void answer(int client);
    void note_loaded(const std::string& target);

    std::map<std::string, Page> m_pages;
    int m_socket { -1 };
    std::thread m_thread;
    std::mutex m_mutex;
    std::chrono::steady_clock::time_point m_start;
    std::map<std::string, double> m_loaded;
};

}
