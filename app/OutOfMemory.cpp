// The program's one policy for memory that runs out: an allocation that fails ends the
// program with the fatal-error box, naming the size asked for; no code catches
// std::bad_alloc. What a file can make the program allocate is bounded instead: the
// decoders and the file reader keep within fixed budgets (platform/PictureLimits.h,
// platform/FileAccess.h), so only a machine that is really out of memory gets here.
// Allocations inside C libraries (libjpeg, gdk-pixbuf's loaders) that fail are their
// own errors and make the file no picture.

#include "app/EndProgram.h"

#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

[[noreturn]] void out_of_memory(std::size_t size)
{
    // The message is built in a fixed buffer: there is no memory to build a string in.
    static char message[96];
    std::snprintf(message, sizeof message, "内存不足：无法分配 %zu 字节。", size);
    app::fatal_error(message);
}

}

void* operator new(std::size_t size)
{
    if (void* p = std::malloc(size ? size : 1))
        return p;
    out_of_memory(size);
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
