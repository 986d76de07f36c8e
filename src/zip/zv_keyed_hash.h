#pragma once
// SipHash-2-4: a 64-bit keyed hash of bytes. Without the 128-bit key no one
// can compute the hash of a message of his choosing, which makes it a check
// that a record was written by a holder of the key.

#include <array>
#include <cstddef>
#include <cstdint>

namespace zv {

using TZVHashKey = std::array<uint8_t, 16>;

// The hash of `size` bytes; the bytes and the key are read little-endian.
uint64_t KeyedHash(const TZVHashKey& key, const void* data, size_t size);

} // namespace zv
