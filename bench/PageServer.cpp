/*
 * Serves a fixed map of pages over loopback HTTP from one background thread, one connection at a
 * time. Under a mutex it records how many ms after the last restart each page finished loading.
 * The measuring thread calls restart before a run and asks loaded afterwards.
 */
#include "bench/PageServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace bench {

namespace {

constexpr const char* load_report = "/loaded?";

// Stops quietly on any send error; MSG_NOSIGNAL keeps a client that has gone away from raising
// SIGPIPE in this process.
void send_all(int client, const std::string& bytes)
{
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = send(client, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return;
        sent += static_cast<std::size_t>(n);
    }
}

}

PageServer::PageServer(std::uint16_t port, std::map<std::string, Page> pages)
    : m_pages(std::move(pages))
{
    m_socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    // SO_REUSEADDR lets a following run bind the same port while old connections still linger.
    setsockopt(m_socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(m_socket, 16) != 0) {
        close(m_socket);
        throw std::runtime_error("cannot serve pages on port " + std::to_string(port));
    }
    // The thread starts only once the socket listens, so serve never waits on an unbound socket.
    m_thread = std::thread([this] { serve(); });
}

PageServer::~PageServer()
{
    // shutdown makes the blocked accept4 fail, so serve returns and join does not hang.
    shutdown(m_socket, SHUT_RDWR);
    close(m_socket);
    m_thread.join();
}

void PageServer::restart(std::chrono::steady_clock::time_point start)
{
    std::lock_guard lock(m_mutex);
    m_start = start;
    m_loaded.clear();
}

std::optional<double> PageServer::loaded(const std::string& target)
{
    std::lock_guard lock(m_mutex);
    const auto found = m_loaded.find(target);
    return found == m_loaded.end() ? std::nullopt : std::optional(found->second);
}

PageServer::Page PageServer::html_page(const std::string& body)
{
    // The report names the page by its own address, path and query.
    return { "text/html", "<!DOCTYPE html><html><body>" + body
                              + "<script>addEventListener('load', () => fetch('" + load_report
                              + "' + encodeURIComponent(location.pathname + location.search)))</script>"
                                "</body></html>" };
}

void PageServer::serve()
{
    while (true) {
        // Requests are answered one after another on this thread; a failed accept, as after
        // shutdown, ends the loop.
        const int client = accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            return;
        answer(client);
        close(client);
    }
}

void PageServer::answer(int client)
{
    std::string request;
    char buffer[4096];
    // Reads only up to the blank line that ends the headers; any request body is ignored.
    while (request.find("\r\n\r\n") == std::string::npos) {
        const ssize_t n = recv(client, buffer, sizeof buffer, 0);
        if (n <= 0)
            return;
        request.append(buffer, static_cast<std::size_t>(n));
    }
    // The target is the second word of the request line: "GET /a?b HTTP/1.1" gives "/a?b".
    const std::size_t start = request.find(' ') + 1;
    const std::string target = request.substr(start, request.find(' ', start) - start);
    if (target.starts_with(load_report)) {
        send_all(client, "HTTP/1.1 204 No Content\r\nConnection: close\r\n\r\n");
        // Percent escapes are decoded in place, so "/loaded?%2Fbanner" notes "/banner".
        std::string page = target.substr(std::string(load_report).size());
        for (std::size_t at; (at = page.find('%')) != std::string::npos && at + 3 <= page.size();)
            page.replace(at, 3, 1, static_cast<char>(std::stoi(page.substr(at + 1, 2), nullptr, 16)));
        note_loaded(page);
        return;
    }
    // Matching is exact, query included, so "/a" and "/a?b" are different pages.
    const auto found = m_pages.find(target);
    if (found == m_pages.end()) {
        send_all(client, "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        return;
    }
    const Page& page = found->second;
    send_all(client, "HTTP/1.1 200 OK\r\nContent-Type: " + page.type + "\r\nContent-Length: "
                         + std::to_string(page.body.size()) + "\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n"
                         + page.body);
    // HTML pages are noted when their script reports the load event, not when their bytes are
    // sent.
    if (page.type != "text/html")
        note_loaded(target);
}

void PageServer::note_loaded(const std::string& target)
{
    std::lock_guard lock(m_mutex);
    // emplace keeps the first time noted for a target until the next restart.
    m_loaded.emplace(target, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_start).count());
}

}
