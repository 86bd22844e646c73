#pragma once

#include "tests/support/AppProcess.h"
#include "tests/support/TempDir.h"
#include "tests/support/Wait.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

// One answer of the server: a body of bytes with its content type.
struct HttpRoute {
    std::string content_type;
    std::string body;

    static HttpRoute from_file(const std::string& content_type, const std::filesystem::path& file);
};

// An HTTP server on 127.0.0.1 (tests/support/http_server.py under /usr/bin/python3) that
// answers fixed routes, keyed by the raw request target ("/a%20b?q"; "*" takes every other),
// answers 404 to the rest, never answers `hanging` targets, and logs every request target as
// received. Stopped on destruction.
class LocalHttpServer {
public:
    // Port 0 picks a free port. Throws when the port is taken or the server does not come up.
    LocalHttpServer(std::uint16_t port, const std::map<std::string, HttpRoute>& routes,
                    const std::vector<std::string>& hanging = {});

    std::uint16_t port() const { return m_port; }
    // "http://127.0.0.1:PORT"
    std::string base_url() const;

    // Request targets in the order they arrived, undecoded.
    std::vector<std::string> requests() const;
    bool wait_for_request(const std::string& target, Milliseconds timeout) const;

private:
    TempDir m_dir;
    std::unique_ptr<AppProcess> m_process;
    std::uint16_t m_port { 0 };
};

}
