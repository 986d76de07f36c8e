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

constexpr std::array<uint8_t, 0x4000> MakeKeyStreamTable()
{
    std::array<uint8_t, 0x4000> table{};
    for (uint32_t n = 0; n < table.size(); ++n) {
        const uint32_t t = (n << 2) | 2;
        table[n] = static_cast<uint8_t>((t * (t ^ 1)) >> 8);
    }
    return table;
}
} // namespace

const std::array<uint32_t, 256> kCrcStepTable = MakeStepTable();
const std::array<uint8_t, 0x4000> kKeyStreamTable = MakeKeyStreamTable();

} // namespace detail

namespace {

// Parts of the CRC step table that the decryption loop looks up on its chain:
// the low byte (what key 1 takes from key 0) and bits 2..15 (what the next key
// stream byte takes from key 2).
constexpr std::array<uint8_t, 256> MakeStepLowByteTable()
{
    std::array<uint8_t, 256> table{};
    const auto step = detail::MakeStepTable();
    for (size_t n = 0; n < table.size(); ++n)
        table[n] = static_cast<uint8_t>(step[n] & 0xFF);
    return table;
}

constexpr std::array<uint16_t, 256> MakeStepKeyStreamBitsTable()
{
    std::array<uint16_t, 256> table{};
    const auto step = detail::MakeStepTable();
    for (size_t n = 0; n < table.size(); ++n)
        table[n] = static_cast<uint16_t>((step[n] >> 2) & 0x3FFF);
    return table;
}

const std::array<uint8_t, 256> kStepLowByte = MakeStepLowByteTable();
const std::array<uint16_t, 256> kStepKeyStreamBits = MakeStepKeyStreamBitsTable();

} // namespace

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

// The decryption is one chain of dependencies from byte to byte (the next key
// stream byte depends on the last plain byte), so its speed is that chain's
// latency. The loop keeps it short: the keys live in registers (a byte stored
// to the buffer could alias the members, which would make the compiler store
// and reload them for every byte), the key stream byte comes from a table,
// and what each step needs from the CRC table is looked up directly (its low
// byte for key 1, the key stream index for key 2) instead of being taken out
// of the updated key after it, while the full keys are worked out beside the
// chain.
void TZVCipherKeys::DecryptBuffer(uint8_t* buffer, size_t count)
{
    const auto& step = detail::kCrcStepTable;
    uint32_t key0 = key0_;
    uint32_t key1 = key1_;
    uint32_t key2 = key2_;
    uint32_t streamIndex = (key2 >> 2) & 0x3FFF;
    for (size_t i = 0; i < count; ++i) {
        const uint32_t plain = buffer[i] ^ detail::kKeyStreamTable[streamIndex];
        buffer[i] = static_cast<uint8_t>(plain);
        const uint32_t index0 = (key0 ^ plain) & 0xFF;
        const uint32_t key0LowByte = kStepLowByte[index0] ^ ((key0 >> 8) & 0xFF);
        key0 = step[index0] ^ (key0 >> 8);
        key1 = (key1 + key0LowByte) * 134775813u + 1;
        const uint32_t index2 = (key2 & 0xFF) ^ (key1 >> 24);
        streamIndex = kStepKeyStreamBits[index2] ^ ((key2 >> 10) & 0x3FFF);
        key2 = step[index2] ^ (key2 >> 8);
    }
    key0_ = key0;
    key1_ = key1;
    key2_ = key2;
}

// Works on a copy of the keys, for the aliasing reason above.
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
