#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace install {

// Every file an install puts under its prefix, relative to the prefix.
std::set<std::string> expected_files();

// Every regular file under `root`, relative to it.
std::set<std::string> files_under(const std::filesystem::path& root);

// The value of `key` in the [Desktop Entry] group of a launcher; empty when absent.
std::string desktop_entry_value(const std::filesystem::path& launcher, const std::string& key);

// A finished command: its exit code (-1 when it did not end in time) and what it printed.
struct CommandResult {
    int exit_code { -1 };
    std::string output;
};

// Runs `program` with `arguments`, stdout and stderr together in `output`.
CommandResult run_command(const std::filesystem::path& program, const std::vector<std::string>& arguments);

}
