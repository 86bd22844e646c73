/*
 * Starts a program with posix_spawn in a process group of its own, reading stdin from /dev/null
 * and writing stdout and stderr to the files named by stdout_path and stderr_path. The child's
 * environment is this process's environ with the caller's entries laid over it. reap collects the
 * exit status once and keeps it in m_exit_code and m_signal. running, wait_exit and kill all go
 * through reap, so once the status is known they answer from it instead of waiting again. kill
 * signals the whole group, so children the program started die with it, and the destructor calls
 * kill.
 */
#include "tests/support/AppProcess.h"

#include "tests/support/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace testing_support {

namespace {

Environment current_environment()
{
    Environment env;
    for (char** entry = environ; *entry; ++entry) {
        std::string line = *entry;
        auto equals = line.find('=');
        if (equals != std::string::npos)
            env.emplace(line.substr(0, equals), line.substr(equals + 1));
    }
    return env;
}

}

AppProcess::AppProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                       const Environment& environment)
{
    std::vector<std::string> argv_strings { program.string() };
    argv_strings.insert(argv_strings.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // argv points into argv_strings and envp into env_strings, so both vectors must stay alive
    // until posix_spawn returns.
    for (std::string& s : argv_strings)
        argv.push_back(s.data());
    argv.push_back(nullptr);

    std::vector<std::string> env_strings;
    for (const auto& [name, value] : overlay(current_environment(), environment))
        env_strings.push_back(name + "=" + value);
    std::vector<char*> envp;
    for (std::string& s : env_strings)
        envp.push_back(s.data());
    envp.push_back(nullptr);

    std::string out = stdout_path().string(), err = stderr_path().string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // POSIX_SPAWN_SETPGROUP with group 0 makes the child lead a new group whose id equals its pid,
    // which kill relies on.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);

    // posix_spawn returns the error number instead of setting errno, and uses argv[0] as a path
    // without searching PATH.
    int error = posix_spawn(&m_pid, argv[0], &actions, &attributes, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (error != 0) {
        m_pid = -1;
        throw std::runtime_error("cannot start " + program.string() + ": " + std::strerror(error));
    }
}

AppProcess::~AppProcess()
{
    kill();
}

bool AppProcess::reap(int flags)
{
    if (m_pid < 0 || m_exit_code)
        return m_exit_code.has_value();
    int status = 0;
    pid_t result;
    do
        result = waitpid(m_pid, &status, flags);
    while (result < 0 && errno == EINTR);
    // With WNOHANG, a result of 0 means the process is still running.
    if (result != m_pid)
        return false;
    if (WIFEXITED(status)) {
        m_exit_code = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        m_signal = WTERMSIG(status);
        // A death by signal is stored as 128 plus the signal number, the way a shell reports it.
        m_exit_code = 128 + *m_signal;
    } else {
        return false;
    }
    return true;
}

bool AppProcess::running()
{
    return m_pid >= 0 && !reap(WNOHANG);
}

std::optional<int> AppProcess::wait_exit(Milliseconds timeout)
{
    // Polls with WNOHANG until the status is known or the timeout passes; the optional stays empty
    // on timeout.
    wait_until([this] { return reap(WNOHANG); }, timeout);
    return m_exit_code;
}

void AppProcess::kill()
{
    if (m_pid < 0 || m_exit_code)
        return;
    // The process is not reaped yet, so its id still names its group.
    ::kill(-m_pid, SIGKILL);
    reap(0);
}

std::string AppProcess::stdout_text() const
{
    return read_file(stdout_path());
}

std::string AppProcess::stderr_text() const
{
    return read_file(stderr_path());
}

}
