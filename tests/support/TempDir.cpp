/*
 * Makes a unique directory under $TMPDIR or /tmp and deletes its whole tree on destruction.
 */
#include "tests/support/TempDir.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

namespace testing_support {

TempDir::TempDir()
{
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/morvanta-test-XXXXXX";
    // mkdtemp rewrites the trailing XXXXXX in place, so pattern holds the created name afterwards.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp " + pattern + ": " + std::strerror(errno));
    m_path = pattern;
}

TempDir::~TempDir()
{
    std::error_code ignored;
    // Ignores removal errors rather than throwing from the destructor.
    std::filesystem::remove_all(m_path, ignored);
}

std::filesystem::path TempDir::make_dir(const std::filesystem::path& name) const
{
    std::filesystem::path dir = m_path / name;
    std::filesystem::create_directories(dir);
    return dir;
}

}
