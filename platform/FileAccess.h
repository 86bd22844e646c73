#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace platform {

// The whole contents of a regular file. Others may read it meanwhile but not write it:
// the file is read under advisory read locks of both Linux kinds (an open file
// description record lock and a flock), and a file that another process holds a write
// lock of either kind on is not read. Empty when the path is empty, the file cannot be
// opened or locked, it is empty, it is larger than max_read_bytes, or reading fails.
std::vector<uint8_t> ReadFileBytes(const std::string& path);

// As large as the largest picture file the decoders take (a 32-bit BMP of the largest
// size decoded whole), so that a file picked by mistake (a disk image, a film) is turned
// away on its size at once instead of read into memory.
inline constexpr size_t max_read_bytes = (size_t { 129 } << 20);

// How a write ended: 0, or the errno value of the step that failed. A file that another
// program holds a lock on fails with EWOULDBLOCK, a path that names something other than
// a regular file with EINVAL.
struct WriteResult {
    int error = 0;
    explicit operator bool() const { return error == 0; }
};

// Replaces the file at path by the concatenation of the buffers, empty ones skipped; no
// buffers make an empty file. The new contents go to an unnamed file in the same folder
// (O_TMPFILE) that is given the path only once complete, so on any failure, and after a
// kill at any moment, the old file keeps its bytes and no temporary file is left. Where
// the file system cannot make unnamed files, a named one (".morvanta-<pid>-XXXXXX")
// takes its place; such files left by a process that no longer runs are removed by the
// next write into their folder. An existing file keeps its permissions; a symbolic link
// keeps pointing at the replaced file. Fails, changing nothing, when the path is empty,
// the existing file cannot be opened for writing or another process holds an advisory
// lock of either kind on it, or any write fails.
WriteResult WriteFileBytes(const std::string& path, std::span<const std::span<const uint8_t>> buffers);

inline WriteResult WriteFileBytes(const std::string& path,
                           std::initializer_list<std::span<const uint8_t>> buffers)
{
    return WriteFileBytes(path, std::span(buffers.begin(), buffers.size()));
}

}
