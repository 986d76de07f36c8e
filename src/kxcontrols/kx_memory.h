#pragma once
// Zero-filled scratch blocks and byte comparison for the Kx image code.

#include <cstddef>

// nullptr for a size below 1; else a zero-filled block the caller frees
// with FreeBlock.
void* AllocZeroedBlock(long long size);
// Frees a block of AllocZeroedBlock and clears the pointer; nothing for
// nullptr.
void FreeBlock(void*& block);
// True when both ranges hold the same bytes (always for length 0).
bool MemEqual(const void* a, const void* b, size_t length);
