#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

// Bytes in a file of their own under /tmp for as long as this lives, for the programs and
// processes a figure starts to read.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::vector<uint8_t>& bytes);
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // Whether all the bytes were written.
    bool ready() const { return !m_path.empty(); }
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

}
