/*
 * Runs a Python HTTP server as a child process and tells it what to serve through files in a
 * temporary folder. The constructor writes each body to its own file and a tab-separated routes
 * table, starts the server, and waits for it to write its port to a ready file. The server records
 * each request target as a line in a requests file, which requests() and wait_for_request() read
 * back.
 */
#include "tests/support/LocalHttpServer.h"

#include "tests/support/Files.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#ifndef TEST_SUPPORT_DIR
#error "TEST_SUPPORT_DIR must name tests/support"
#endif

namespace testing_support {

namespace {

constexpr const char* python = "/usr/bin/python3";

// The routes table is one line per route with tab-separated fields, so a tab or line break inside
// a field would break the table.
void check_field(const std::string& field, const std::string& what)
{
    if (field.empty() || field.find_first_of("\t\n\r") != std::string::npos)
        throw std::invalid_argument("LocalHttpServer: " + what + " is empty or holds a tab or line break: " + field);
}

}

HttpRoute HttpRoute::from_file(const std::string& content_type, const std::filesystem::path& file)
{
    if (!std::filesystem::is_regular_file(file))
        throw std::runtime_error("HttpRoute: no file " + file.string());
    // The whole file is read as the route's body at this point, so later changes to it are not
    // served.
    return { content_type, read_file(file) };
}

LocalHttpServer::LocalHttpServer(std::uint16_t port, const std::map<std::string, HttpRoute>& routes,
                                 const std::vector<std::string>& hanging)
{
    std::filesystem::path bodies = m_dir.make_dir("bodies");
    // Each route becomes "target<TAB>content type<TAB>body file"; bodies are numbered 0, 1, 2 in
    // the map's key order.
    std::ofstream table(m_dir.path() / "routes", std::ios::binary);
    int n = 0;
    for (const auto& [target, route] : routes) {
        check_field(target, "target");
        check_field(route.content_type, "content type of " + target);
        std::filesystem::path body = bodies / std::to_string(n++);
        write_file(body, route.body);
        table << target << '\t' << route.content_type << '\t' << body.string() << '\n';
    }
    for (const std::string& target : hanging) {
        check_field(target, "target");
        // A target with HANG in place of a content type and body is one the server is told to hang
        // on.
        table << target << "\tHANG\n";
    }
    // Closed before the server starts, so the server reads a complete table.
    table.close();

    std::filesystem::path ready = m_dir.path() / "ready";
    m_process = std::make_unique<AppProcess>(
        python,
        std::vector<std::string> { TEST_SUPPORT_DIR "/http_server.py", std::to_string(port),
                                   (m_dir.path() / "routes").string(), (m_dir.path() / "requests").string(),
                                   ready.string() });
    // Stops waiting once the ready file appears or the server has exited, or after ten seconds.
    bool up = wait_until([&] { return std::filesystem::exists(ready) || !m_process->running(); },
                         Milliseconds(10000));
    // `up` with no ready file means the server exited, so its stderr is the reason; no `up` means
    // the time ran out.
    if (!up || !std::filesystem::exists(ready)) {
        std::string why = m_process->stderr_text();
        throw std::runtime_error("LocalHttpServer on 127.0.0.1:" + std::to_string(port)
                                 + (up ? " did not start: " : " did not come up in time: ") + why);
    }
    // The port is taken from what the server wrote, and base_url() uses it.
    m_port = static_cast<std::uint16_t>(std::stoi(read_file(ready)));
}

std::string LocalHttpServer::base_url() const
{
    return "http://127.0.0.1:" + std::to_string(m_port);
}

std::vector<std::string> LocalHttpServer::requests() const
{
    return read_complete_lines(m_dir.path() / "requests");
}

bool LocalHttpServer::wait_for_request(const std::string& target, Milliseconds timeout) const
{
    // Polls the log every 20 ms for a line equal to `target`, a request seen at any earlier time
    // included.
    return wait_until([&] {
        auto seen = requests();
        return std::find(seen.begin(), seen.end(), target) != seen.end();
    }, timeout, Milliseconds(20));
}

}
