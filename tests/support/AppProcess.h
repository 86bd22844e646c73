#pragma once

#include "tests/support/Environment.h"
#include "tests/support/TempDir.h"
#include "tests/support/Wait.h"

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// A child process in a process group of its own, with stdin from /dev/null and stdout and
// stderr captured in files. Killed, with everything it started in its group, on destruction.
class AppProcess {
public:
    // The environment is the test's own with `environment` laid over it.
    AppProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments = {},
               const Environment& environment = {});
    ~AppProcess();
    AppProcess(const AppProcess&) = delete;
    AppProcess& operator=(const AppProcess&) = delete;

    pid_t pid() const { return m_pid; }
    bool running();

    // The exit code once the process has ended within `timeout`; nothing while it still runs.
    // An exit(-1) reads 255; death by a signal reads 128 + the signal number, see term_signal().
    std::optional<int> wait_exit(Milliseconds timeout);
    std::optional<int> term_signal() const { return m_signal; }

    // SIGKILL to the whole group, then reaps the process.
    void kill();

    std::filesystem::path stdout_path() const { return m_logs.path() / "stdout"; }
    std::filesystem::path stderr_path() const { return m_logs.path() / "stderr"; }
    std::string stdout_text() const;
    std::string stderr_text() const;

private:
    bool reap(int flags);

    TempDir m_logs;
    pid_t m_pid { -1 };
    std::optional<int> m_exit_code;
    std::optional<int> m_signal;
};

}
