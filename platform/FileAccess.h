#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace platform {

// The whole contents of a regular file. Others may read it meanwhile but not write it:
// the file is read under an advisory read lock (open file description lock), and a
// file that another process holds a write lock on is not read. Empty when the path is
// empty, the file cannot be opened or locked, it is empty, it is larger than
// max_read_bytes, or reading fails.
std::vector<uint8_t> ReadFileBytes(const std::string& path);

// Larger than any picture the decoders take: a file picked by mistake (a disk image, a
// film) is not read into memory whole.
inline constexpr size_t max_read_bytes = size_t { 1 } << 30;

// Replaces the file at path by the concatenation of the buffers, empty ones skipped; no
// buffers make an empty file. The new contents go to a temporary file in the same folder
// that takes the old file's place in one rename, so on any failure the old file keeps
// its bytes and no temporary file is left. An existing file keeps its permissions; a
// symbolic link keeps pointing at the replaced file. Fails, changing nothing, when the
// path is empty, the existing file cannot be opened for writing or another process
// holds any advisory lock on it, or any write fails.
bool WriteFileBytes(const std::string& path, std::span<const std::span<const uint8_t>> buffers);

inline bool WriteFileBytes(const std::string& path,
                           std::initializer_list<std::span<const uint8_t>> buffers)
{
    return WriteFileBytes(path, std::span(buffers.begin(), buffers.size()));
}

}
