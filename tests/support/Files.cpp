/*
 * Small helpers for reading and writing whole files in binary mode and for reading a log whose
 * last line may still be growing.
 */
#include "tests/support/Files.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testing_support {

std::string read_file(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void write_file(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    // Closing before the check makes a failed flush of the buffered bytes count as a failure.
    out.close();
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

std::vector<std::string> read_complete_lines(const std::filesystem::path& path)
{
    std::string text = read_file(path);
    std::vector<std::string> lines;
    std::size_t start = 0;
    // A trailing piece without '\n' is dropped: "a\nb\nc" gives "a" and "b".
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

}
