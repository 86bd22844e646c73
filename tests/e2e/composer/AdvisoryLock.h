#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

namespace composer_e2e {

// An open file description lock on a whole file, held by this process for as long as the
// object lives, as another program reading (F_RDLCK) or writing (F_WRLCK) the file would.
class AdvisoryLock {
public:
    AdvisoryLock(const std::filesystem::path& path, short type)
        : m_fd(::open(path.c_str(), (type == F_WRLCK ? O_RDWR : O_RDONLY) | O_CLOEXEC))
    {
        struct flock lock {};
        lock.l_type = type;
        lock.l_whence = SEEK_SET;
        if (m_fd < 0 || ::fcntl(m_fd, F_OFD_SETLK, &lock) != 0) {
            if (m_fd >= 0)
                ::close(m_fd);
            throw std::runtime_error("cannot lock " + path.string());
        }
    }
    ~AdvisoryLock() { ::close(m_fd); }
    AdvisoryLock(const AdvisoryLock&) = delete;
    AdvisoryLock& operator=(const AdvisoryLock&) = delete;

private:
    int m_fd;
};

}
