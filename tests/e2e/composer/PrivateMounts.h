#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace composer_e2e {

// Moves this process into a mount namespace of its own, with nothing shared back, so the
// mounts it makes are seen only by it and the programs it starts, and vanish with them even
// if the test dies. Empty on success (also when already done), else why it failed: it
// needs root, or the capability to administer the system.
std::string enter_private_mount_namespace();

// A tmpfs of `bytes` bytes mounted on a folder, unmounted on destruction.
class TmpfsMount {
public:
    TmpfsMount(const std::filesystem::path& folder, std::size_t bytes);
    ~TmpfsMount();
    TmpfsMount(const TmpfsMount&) = delete;
    TmpfsMount& operator=(const TmpfsMount&) = delete;

    // From now on nothing in it can be created, changed or removed.
    void make_read_only();

private:
    std::filesystem::path m_folder;
    std::string m_options;
};

}
