/*
 * Asks glibc's malloc to release freed heap memory back to the system.
 */
#include "platform/FreeMemory.h"

#include <malloc.h>

namespace platform {

void return_free_memory()
{
    malloc_trim(0);
}

}
