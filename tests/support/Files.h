#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

// The whole file as bytes; empty when it cannot be read.
std::string read_file(const std::filesystem::path& path);
// Writes the bytes, replacing the file; throws on failure.
void write_file(const std::filesystem::path& path, const std::string& bytes);
// The lines that end in '\n', without it: a line still being written is left out.
std::vector<std::string> read_complete_lines(const std::filesystem::path& path);

}
