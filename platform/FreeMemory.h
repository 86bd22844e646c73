#pragma once

namespace platform {

// Gives the pages that freed memory leaves behind back to the system. The allocator keeps
// them for reuse otherwise, so a process that once decoded a large picture would go on
// holding that much after the picture is gone.
void return_free_memory();

}
