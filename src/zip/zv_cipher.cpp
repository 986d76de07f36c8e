#include "zip/zv_cipher.h"

#include "model/crc32.h"

namespace zv {

namespace detail {

namespace {
constexpr std::array<uint32_t, 256> MakeStepTable()
{
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}
} // namespace

const std::array<uint32_t, 256> kCrcStepTable = MakeStepTable();

} // namespace detail

uint32_t ZVCrc32Update(uint32_t crcRegister, const void* buffer, size_t count)
{
    if (!buffer)
        return crcRegister;
    return Crc32Update(buffer, count, crcRegister);
}

void TZVCipherKeys::InitKeys(const std::string& password)
{
    key0_ = 0x12345678u;
    key1_ = 0x23456789u;
    key2_ = 0x34567890u;
    for (unsigned char c : password)
        UpdateKeys(c);
}

void TZVCipherKeys::DecryptHeader(const std::string& password,
                                  uint8_t header[kEncryptionHeaderSize])
{
    InitKeys(password);
    DecryptBuffer(header, kEncryptionHeaderSize);
}

// Both loops work on a copy of the keys: a byte stored to the buffer could
// alias the members, which would make the compiler store and reload all three
// keys for every byte, on the one chain of dependencies the cipher has.
void TZVCipherKeys::DecryptBuffer(uint8_t* buffer, size_t count)
{
    TZVCipherKeys keys = *this;
    for (size_t i = 0; i < count; ++i) {
        uint8_t plain = buffer[i] ^ keys.DecryptByte();
        keys.UpdateKeys(plain);
        buffer[i] = plain;
    }
    *this = keys;
}

void TZVCipherKeys::EncryptBuffer(uint8_t* buffer, size_t start, size_t count)
{
    TZVCipherKeys keys = *this;
    for (size_t i = start; i < start + count; ++i) {
        uint8_t mask = keys.DecryptByte();
        keys.UpdateKeys(buffer[i]);
        buffer[i] ^= mask;
    }
    *this = keys;
}

bool AlternativeCipherHook(int, uint8_t*, size_t, const std::string&)
{
    return false;
}
bool BlockCipherHook(int, uint8_t*, size_t, const std::string&)
{
    return false;
}

} // namespace zv
