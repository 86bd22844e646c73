#include "platform/FileAccess.h"

#include <glib.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <optional>
#include <string>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Closes the descriptor on every path out; closing also drops its advisory locks.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) { }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(); }

    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }

    bool close()
    {
        if (m_fd < 0)
            return true;
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd { -1 };
};

// A temporary file that is removed unless it was renamed into place.
class TemporaryFile {
public:
    explicit TemporaryFile(std::string path) : m_path(std::move(path)) { }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile()
    {
        if (!m_path.empty())
            ::unlink(m_path.c_str());
    }

    bool rename_to(const std::string& target)
    {
        if (::rename(m_path.c_str(), target.c_str()) != 0)
            return false;
        m_path.clear();
        return true;
    }

private:
    std::string m_path;
};

// Open file description locks belong to the open file, not the process, so they
// conflict between any two opens, and closing the descriptor releases them.
// A lock refused because of someone else's counts; a file system without lock
// support is read and written unguarded rather than not at all.
bool locked_by_another(int fd, short type)
{
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0; // the whole file, however long it grows
    if (::fcntl(fd, F_OFD_SETLK, &lock) == 0)
        return false;
    return errno == EAGAIN || errno == EACCES;
}

bool write_all(int fd, const uint8_t* data, size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// The file that a write to path replaces: symbolic links followed, so a link stays a
// link. Empty when path names nothing yet; nullopt when it cannot be resolved.
std::optional<std::string> existing_target(const std::string& path)
{
    char* real = ::realpath(path.c_str(), nullptr);
    if (real == nullptr)
        return errno == ENOENT ? std::optional<std::string>(std::string()) : std::nullopt;
    std::string resolved(real);
    std::free(real);
    return resolved;
}

std::string folder_of(const std::string& path)
{
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    return folder.empty() ? std::string(".") : folder.string();
}

}

std::vector<uint8_t> ReadFileBytes(const std::string& path)
{
    if (path.empty())
        return {};
    // Non-blocking so that a named pipe without a writer cannot hang the open.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    struct stat info {};
    if (!file.valid() || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return {};
    if (locked_by_another(file.get(), F_RDLCK) || static_cast<uint64_t>(info.st_size) > max_read_bytes)
        return {};

    std::vector<uint8_t> bytes;
    try {
        // The size is only a hint: the file may be growing, or report 0 like /proc files.
        bytes.reserve(static_cast<size_t>(info.st_size));
        uint8_t chunk[64 * 1024];
        for (;;) {
            const ssize_t got = ::read(file.get(), chunk, sizeof chunk);
            if (got < 0) {
                if (errno == EINTR)
                    continue;
                return {};
            }
            if (got == 0)
                break;
            if (bytes.size() + static_cast<size_t>(got) > max_read_bytes)
                return {};
            bytes.insert(bytes.end(), chunk, chunk + got);
        }
    } catch (const std::bad_alloc&) {
        return {};
    }
    return bytes;
}

bool WriteFileBytes(const std::string& path, std::span<const std::span<const uint8_t>> buffers)
{
    if (path.empty())
        return false;
    const std::optional<std::string> resolved = existing_target(path);
    if (!resolved)
        return false;
    const bool replacing = !resolved->empty();
    const std::string target = replacing ? *resolved : path;

    // The old file stays open, write-locked, until its replacement is in place. Opening
    // it for writing also refuses read-only files and read-only file systems up front.
    const int open_flags = O_WRONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    Descriptor old_file(replacing ? ::open(target.c_str(), open_flags) : -1);
    struct stat old_info {};
    if (replacing) {
        if (!old_file.valid() || ::fstat(old_file.get(), &old_info) != 0 || !S_ISREG(old_info.st_mode))
            return false;
        if (locked_by_another(old_file.get(), F_WRLCK))
            return false;
    }

    // Same folder, so the rename cannot cross file systems. Created with 0666 under the
    // umask, as a new file would be.
    const std::string folder_path = folder_of(target);
    std::string temp_path = (std::filesystem::path(folder_path) / ".morvanta-XXXXXX").string();
    Descriptor temp(g_mkstemp_full(temp_path.data(), O_WRONLY | O_CLOEXEC, 0666));
    if (!temp.valid())
        return false;
    TemporaryFile temp_file(temp_path);

    if (replacing) {
        // Owner first: changing it clears set-id bits that the mode then restores.
        // Only root may give a file away; anyone else's copy becomes theirs.
        (void)::fchown(temp.get(), old_info.st_uid, old_info.st_gid);
        if (::fchmod(temp.get(), old_info.st_mode & 07777) != 0)
            return false;
    }
    for (std::span<const uint8_t> buffer : buffers) {
        if (!write_all(temp.get(), buffer.data(), buffer.size()))
            return false;
    }
    // Some file systems report a full disk only when the data is flushed.
    if (::fsync(temp.get()) != 0 || !temp.close())
        return false;
    if (!temp_file.rename_to(target))
        return false;

    // Make the rename itself durable; the new file is in place either way.
    Descriptor folder(::open(folder_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.valid())
        (void)::fsync(folder.get());
    return true;
}

}
