// An allocation that fails ends the program with the fatal-error box, naming the size
// asked for. Decoders keep their allocations within fixed budgets, so only a machine
// that is really out of memory gets here.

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
