#pragma once
// The CRC-32 register update and the traditional PKWARE stream cipher of the
// ZIP format.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace zv {

// CRC-32 register update without inversion: callers start with FFFFFFFF and
// complement the result. A null buffer leaves the register unchanged.
uint32_t ZVCrc32Update(uint32_t crcRegister, const void* buffer, size_t count);

namespace detail {
extern const std::array<uint32_t, 256> kCrcStepTable;
// The key stream byte for each value of bits 2..15 of key 2: bit 1 is forced
// to 1 and bit 0 gives the same product either way (t and t xor 1 swap), so
// these 14 bits decide the byte. A load from this 16 KB table is shorter than
// the multiply on the cipher's one chain of dependencies.
extern const std::array<uint8_t, 0x4000> kKeyStreamTable;
} // namespace detail

// One CRC-32 step with one byte. The cipher runs it twice per byte, so it is
// inlined here rather than called through the buffer routine.
inline uint32_t Crc32Step(uint32_t crc, uint8_t byte)
{
    return detail::kCrcStepTable[(crc ^ byte) & 0xFF] ^ (crc >> 8);
}

constexpr size_t kEncryptionHeaderSize = 12;

class TZVCipherKeys {
public:
    void InitKeys(const std::string& password);
    void UpdateKeys(uint8_t byte)
    {
        key0_ = Crc32Step(key0_, byte);
        key1_ = (key1_ + (key0_ & 0xFF)) * 134775813u + 1;
        key2_ = Crc32Step(key2_, static_cast<uint8_t>(key1_ >> 24));
    }
    uint8_t DecryptByte() const { return detail::kKeyStreamTable[(key2_ >> 2) & 0x3FFF]; }
    // Starts the keys from the password and decrypts the 12-byte header in place.
    void DecryptHeader(const std::string& password, uint8_t header[kEncryptionHeaderSize]);
    void DecryptBuffer(uint8_t* buffer, size_t count);
    void EncryptBuffer(uint8_t* buffer, size_t start, size_t count);

private:
    uint32_t key0_ = 0;
    uint32_t key1_ = 0;
    uint32_t key2_ = 0;
};

// Hooks of the alternative signature set and of the block format. They leave
// the buffer unchanged and answer false.
bool AlternativeCipherHook(int mode, uint8_t* buffer, size_t count, const std::string& key);
bool BlockCipherHook(int mode, uint8_t* buffer, size_t count, const std::string& key);

} // namespace zv
