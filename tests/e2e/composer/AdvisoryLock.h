#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

namespace composer_e2e {

// The two kinds of advisory lock that Linux programs take on files, which do not see
// each other: record locks (fcntl, lockf; here as an open file description lock) and
// whole-file flock locks.
enum class LockKind { Record, Flock };

// A lock on a whole file, held by this process for as long as the object lives, as
// another program reading (F_RDLCK) or writing (F_WRLCK) the file would.
class AdvisoryLock {
public:
    AdvisoryLock(const std::filesystem::path& path, short type, LockKind kind = LockKind::Record)
        : m_fd(::open(path.c_str(), (type == F_WRLCK ? O_RDWR : O_RDONLY) | O_CLOEXEC))
    {
        if (m_fd < 0 || !lock(type, kind)) {
            if (m_fd >= 0)
                ::close(m_fd);
            throw std::runtime_error("cannot lock " + path.string());
        }
    }
    ~AdvisoryLock() { ::close(m_fd); }
    AdvisoryLock(const AdvisoryLock&) = delete;
    AdvisoryLock& operator=(const AdvisoryLock&) = delete;

private:
    bool lock(short type, LockKind kind) const
    {
        if (kind == LockKind::Flock)
            return ::flock(m_fd, (type == F_WRLCK ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0;
        struct flock lock {};
        lock.l_type = type;
        lock.l_whence = SEEK_SET;
        return ::fcntl(m_fd, F_OFD_SETLK, &lock) == 0;
    }

    int m_fd;
};

}
