#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The shared libraries behind a library, as the dynamic linker resolves them: what ldd lists.
namespace platform::shared_libraries {

// Every library `library` needs, directly or not, in the order the dynamic linker loads
// them, by their paths. Empty when they cannot be listed.
std::vector<std::filesystem::path> needed_by(const std::filesystem::path& library);

// The paths of ldd's listing, in its order: the libraries found, without the virtual ones
// of the kernel and without the dynamic linker itself.
std::vector<std::filesystem::path> paths_in_listing(const std::string& listing);

}
