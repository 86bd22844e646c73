/*
 * Wraps the mount calls the save-fault tests need: a one-time move into a private mount namespace,
 * and a fixed-size tmpfs on a folder that can later be remounted read-only and is lazily detached
 * on destruction.
 */
#include "tests/e2e/composer/PrivateMounts.h"

#include <sched.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace composer_e2e {

std::string enter_private_mount_namespace()
{
    // The lambda runs once per process, so later calls return the first outcome, a failure
    // included, without trying again.
    static std::string failure = [] () -> std::string {
        if (::unshare(CLONE_NEWNS) != 0)
            return std::string("unshare(CLONE_NEWNS): ") + std::strerror(errno);
        // Otherwise mounts below a shared / would still show in the namespace we came from.
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return std::string("making / private: ") + std::strerror(errno);
        return {};
    }();
    return failure;
}

TmpfsMount::TmpfsMount(const std::filesystem::path& folder, std::size_t bytes)
    : m_folder(folder)
    , m_options("size=" + std::to_string(bytes) + ",mode=0755")
{
    std::filesystem::create_directories(folder);
    if (::mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, m_options.c_str()) != 0)
        throw std::runtime_error("mounting a tmpfs on " + folder.string() + ": " + std::strerror(errno));
}

// MNT_DETACH lets the unmount go through even while files inside are still open.
TmpfsMount::~TmpfsMount()
{
    ::umount2(m_folder.c_str(), MNT_DETACH);
}

void TmpfsMount::make_read_only()
{
    // Passing m_options again keeps the size and mode the tmpfs was first mounted with.
    if (::mount("tmpfs", m_folder.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, m_options.c_str()) != 0)
        throw std::runtime_error("remounting " + m_folder.string() + " read-only: " + std::strerror(errno));
}

}
