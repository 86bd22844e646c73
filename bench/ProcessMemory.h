#pragma once

#include <sys/types.h>


namespace bench {

// Memory of a process from /proc, in KiB; 0 when it is gone.
long resident_kib(pid_t pid);
long peak_resident_kib(pid_t pid);
long proportional_set_kib(pid_t pid);

}
