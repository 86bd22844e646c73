/*
 * Keeps bytes in a unique file made by mkstemp and removes it when the object goes; an empty path
 * marks a failure.
 */
#include "bench/TemporaryFile.h"

#include <cstdio>
#include <unistd.h>

namespace bench {

TemporaryFile::TemporaryFile(const std::vector<uint8_t>& bytes)
{
    char path[] = "/tmp/morvanta-bench-XXXXXX";
    const int descriptor = mkstemp(path);
    if (descriptor < 0)
        return;
    // After a short write the file is removed and the path stays empty, so ready() is false.
    const bool written = write(descriptor, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    close(descriptor);
    if (written)
        m_path = path;
    else
        std::remove(path);
}

TemporaryFile::~TemporaryFile()
{
    // Nothing to remove when the file could not be made or written.
    if (!m_path.empty())
        std::remove(m_path.c_str());
}

}
