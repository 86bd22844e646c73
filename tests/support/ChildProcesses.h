#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace testing_support {

// The processes whose parent is `parent` and whose command name (as the kernel keeps it,
// at most 15 characters) starts with `name`.
std::vector<pid_t> child_processes(pid_t parent, const std::string& name);

}
