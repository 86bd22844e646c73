/*
 * Lists the child processes of a given parent by scanning the numeric entries of /proc and reading
 * each one's stat file. read_stat pulls out the command name and the parent id, and
 * child_processes keeps the ids whose parent matches and whose name starts with the prefix asked
 * for.
 */
#include "tests/support/ChildProcesses.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace testing_support {

namespace {

// The command name and the parent's id from /proc/<pid>/stat, whose name may hold spaces and
// parentheses: it ends at the last ')'.
bool read_stat(const std::filesystem::path& folder, std::string& name, pid_t& parent)
{
    // A process that ended during the scan leaves an unreadable file, which gives an empty string
    // and then fails the check below.
    std::ifstream file(folder / "stat");
    std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const auto open = stat.find('(');
    // The last ')' is searched for, not the first, because the name itself may hold one: "12 (a
    // (b)) S 1" gives the name "a (b)", the state 'S' and the parent 1.
    const auto close = stat.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close < open)
        return false;
    name = stat.substr(open + 1, close - open - 1);
    std::istringstream rest(stat.substr(close + 1));
    char state = 0;
    // The state letter is read only to step over it to the parent id.
    return static_cast<bool>(rest >> state >> parent);
}

}

std::vector<pid_t> child_processes(pid_t parent, const std::string& name)
{
    std::vector<pid_t> children;
    std::error_code error;
    // A failure to open /proc sets `error` rather than throwing, and yields an empty list.
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string id = entry.path().filename();
        // Skips entries such as "self" that are not process ids.
        if (id.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::string command;
        pid_t its_parent = 0;
        if (read_stat(entry.path(), command, its_parent) && its_parent == parent && command.starts_with(name))
            children.push_back(static_cast<pid_t>(std::stol(id)));
    }
    return children;
}

}
