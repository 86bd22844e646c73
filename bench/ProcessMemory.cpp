/*
 * Reads a process's memory figures from its /proc status and smaps_rollup files, each by scanning
 * for one key and taking the number after it; a missing file or key gives 0.
 */
#include "bench/ProcessMemory.h"

#include <fstream>
#include <string>

namespace bench {

namespace {

// The value after `key` in a /proc file of "Key: value kB" lines.
long field(const std::string& file, const std::string& key)
{
    std::ifstream in(file);
    std::string word;
    long value = 0;
    // Only the first word of each line is compared, because the rest of the line is skipped; a
    // matching key whose value does not parse stops the stream and gives 0.
    while (in >> word) {
        if (word == key && in >> value)
            return value;
        in.ignore(1 << 16, '\n');
    }
    return 0;
}

std::string proc(pid_t pid, const char* file)
{
    return "/proc/" + std::to_string(pid) + "/" + file;
}

}

long resident_kib(pid_t pid)
{
    return field(proc(pid, "status"), "VmRSS:");
}

long peak_resident_kib(pid_t pid)
{
    return field(proc(pid, "status"), "VmHWM:");
}

long proportional_set_kib(pid_t pid)
{
    return field(proc(pid, "smaps_rollup"), "Pss:");
}

}
