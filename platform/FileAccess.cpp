#include "platform/FileAccess.h"

#include <glib.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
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

// The name prefix of this program's temporary files, followed by the id of the process
// that made it.
constexpr const char* temporary_prefix = ".morvanta-";

std::string temporary_name()
{
    // Random enough that a name in use is rare; a clash only costs another try.
    return temporary_prefix + std::to_string(::getpid()) + "-" + std::to_string(g_random_int());
}

// Removes the temporary files in folder left by processes of this program that no
// longer run, as after a kill in the middle of a save.
void remove_leftovers(const std::string& folder)
{
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(temporary_prefix))
            continue;
        const std::string rest = name.substr(std::strlen(temporary_prefix));
        const long pid = std::strtol(rest.c_str(), nullptr, 10);
        if (pid > 0 && rest.find('-') != std::string::npos && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
            ::unlink(entry.path().c_str());
    }
}

// The new contents of a file, written before they get their name. Unnamed (O_TMPFILE)
// where the file system allows, so that nothing shows in the folder until the file is
// complete; otherwise a temporary name, removed unless the file was put in place.
class NewFile {
public:
    explicit NewFile(const std::string& folder) : m_folder(folder)
    {
        // Created with 0666 under the umask, as a new file would be.
        m_fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (m_fd >= 0)
            return;
        m_error = errno;
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            return;
        for (int attempt = 0; attempt < 100 && m_fd < 0; ++attempt) {
            m_temp_path = (std::filesystem::path(folder) / temporary_name()).string();
            m_fd = ::open(m_temp_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            m_error = errno;
            if (m_fd < 0 && errno != EEXIST)
                break;
        }
        if (m_fd < 0)
            m_temp_path.clear();
    }
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;
    ~NewFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        if (!m_temp_path.empty())
            ::unlink(m_temp_path.c_str());
    }

    int fd() const { return m_fd; }
    // The errno value of a failed creation.
    int error() const { return m_error; }

    // Flushes the file, closes it and gives it the name target, replacing what is there.
    int put_in_place(const std::string& target)
    {
        // Some file systems report a full disk only when the data is flushed.
        if (::fsync(m_fd) != 0)
            return errno;
        if (m_temp_path.empty() && link_unnamed(target) == 0)
            return close();
        if (m_temp_path.empty()) {
            // A file to replace, or one made meanwhile: the unnamed file gets a temporary
            // name for the rename, which replaces in one step.
            const int error = link_unnamed_as_temporary();
            if (error != 0)
                return error;
        }
        if (::rename(m_temp_path.c_str(), target.c_str()) != 0)
            return errno;
        m_temp_path.clear();
        return close();
    }

private:
    int close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

    int link_unnamed(const std::string& name) const
    {
        const std::string self = "/proc/self/fd/" + std::to_string(m_fd);
        return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
    }

    int link_unnamed_as_temporary()
    {
        int error = EEXIST;
        for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
            const std::string name = (std::filesystem::path(m_folder) / temporary_name()).string();
            error = link_unnamed(name);
            if (error == 0)
                m_temp_path = name;
        }
        return error;
    }

    std::string m_folder;
    std::string m_temp_path; // empty while the file has no name
    int m_fd { -1 };
    int m_error { 0 };
};

// Advisory locks of both Linux kinds. Open file description record locks belong to the
// open file, not the process, so they conflict between any two opens and also see
// POSIX (lockf) locks of others; flock locks are a separate kind that record locks do
// not see. Closing the descriptor releases both. A lock refused because of someone
// else's counts; a file system without lock support is read and written unguarded
// rather than not at all.
bool locked_by_another(int fd, short type)
{
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0; // the whole file, however long it grows
    if (::fcntl(fd, F_OFD_SETLK, &lock) != 0 && (errno == EAGAIN || errno == EACCES))
        return true;
    return ::flock(fd, (type == F_WRLCK ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0 && errno == EWOULDBLOCK;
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
    return bytes;
}

WriteResult WriteFileBytes(const std::string& path, std::span<const std::span<const uint8_t>> buffers)
{
    if (path.empty())
        return { ENOENT };
    const std::optional<std::string> resolved = existing_target(path);
    if (!resolved)
        return { errno };
    const bool replacing = !resolved->empty();
    const std::string target = replacing ? *resolved : path;

    // The old file stays open, write-locked, until its replacement is in place. Opening
    // it for writing also refuses read-only files and read-only file systems up front.
    const int open_flags = O_WRONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    Descriptor old_file(replacing ? ::open(target.c_str(), open_flags) : -1);
    struct stat old_info {};
    if (replacing) {
        if (!old_file.valid())
            return { errno };
        if (::fstat(old_file.get(), &old_info) != 0 || !S_ISREG(old_info.st_mode))
            return { EINVAL };
        if (locked_by_another(old_file.get(), F_WRLCK))
            return { EWOULDBLOCK };
    }

    // Same folder, so that putting the file in place cannot cross file systems.
    const std::string folder_path = folder_of(target);
    remove_leftovers(folder_path);
    NewFile temp(folder_path);
    if (temp.fd() < 0)
        return { temp.error() };

    if (replacing) {
        // Owner first: changing it clears set-id bits that the mode then restores.
        // Only root may give a file away; anyone else's copy becomes theirs.
        (void)::fchown(temp.fd(), old_info.st_uid, old_info.st_gid);
        if (::fchmod(temp.fd(), old_info.st_mode & 07777) != 0)
            return { errno };
    }
    for (std::span<const uint8_t> buffer : buffers) {
        if (!write_all(temp.fd(), buffer.data(), buffer.size()))
            return { errno };
    }
    if (const int error = temp.put_in_place(target); error != 0)
        return { error };

    // Make the new name itself durable; the new file is in place either way.
    Descriptor folder(::open(folder_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.valid())
        (void)::fsync(folder.get());
    return {};
}

}
