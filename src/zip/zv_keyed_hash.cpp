/*
 * Computes the hash in one pass over the buffer: the key seeds four words of state, each 8 bytes
 * of input are absorbed into them, and closing rounds mix them before they are folded into one.
 */
#include "zip/zv_keyed_hash.h"

namespace zv {

namespace {

uint64_t Rotate(uint64_t value, int bits)
{
    // Bits must be 1 to 63, as a shift by 64 is undefined.
    return (value << bits) | (value >> (64 - bits));
}

// Takes at most 8 bytes; none give 0.
uint64_t LittleEndian(const uint8_t* bytes, size_t count)
{
    uint64_t value = 0;
    for (size_t i = 0; i < count; ++i)
        value |= static_cast<uint64_t>(bytes[i]) << (8 * i);
    return value;
}

struct TState {
    uint64_t v0, v1, v2, v3;

    void Round()
    {
        v0 += v1;
        v1 = Rotate(v1, 13) ^ v0;
        v0 = Rotate(v0, 32);
        v2 += v3;
        v3 = Rotate(v3, 16) ^ v2;
        v0 += v3;
        v3 = Rotate(v3, 21) ^ v0;
        v2 += v1;
        v1 = Rotate(v1, 17) ^ v2;
        v2 = Rotate(v2, 32);
    }

    void Absorb(uint64_t word)
    {
        v3 ^= word;
        Round();
        Round();
        v0 ^= word;
    }
};

} // namespace

uint64_t KeyedHash(const TZVHashKey& key, const void* data, size_t size)
{
    const uint64_t k0 = LittleEndian(key.data(), 8);
    const uint64_t k1 = LittleEndian(key.data() + 8, 8);
    TState state{k0 ^ 0x736f6d6570736575ULL, k1 ^ 0x646f72616e646f6dULL, k0 ^ 0x6c7967656e657261ULL,
                 k1 ^ 0x7465646279746573ULL};
    const auto* bytes = static_cast<const uint8_t*>(data);
    // For 13 bytes this is 8, leaving 5; at most 7 are left over, so the last word's top byte is
    // free for the length.
    const size_t whole = size - size % 8;
    for (size_t at = 0; at < whole; at += 8)
        state.Absorb(LittleEndian(bytes + at, 8));
    // The last word: the bytes left over, and the length's low byte on top.
    state.Absorb(LittleEndian(bytes + whole, size - whole) | (static_cast<uint64_t>(size) << 56));
    // Sets the closing rounds apart from the absorbing ones.
    state.v2 ^= 0xff;
    for (int i = 0; i < 4; ++i)
        state.Round();
    return state.v0 ^ state.v1 ^ state.v2 ^ state.v3;
}

} // namespace zv
