/*
 * Takes blocks from calloc and returns them through free, so the two block functions belong
 * together.
 */
#include "kxcontrols/kx_memory.h"

#include <cstdlib>
#include <cstring>

void* AllocZeroedBlock(long long size)
{
    if (size < 1)
        return nullptr;
    return std::calloc(static_cast<size_t>(size), 1);
}

void FreeBlock(void*& block)
{
    std::free(block);
    block = nullptr;
}

bool MemEqual(const void* a, const void* b, size_t length)
{
    // Tests the length first, so memcmp is not called for empty ranges.
    return length == 0 || std::memcmp(a, b, length) == 0;
}
