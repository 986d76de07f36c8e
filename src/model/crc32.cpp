#include "model/crc32.h"

#include <array>
#include <cerrno>
#include <cstdio>

namespace {

constexpr std::array<uint32_t, 256> MakeCrcTable()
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

constexpr auto crcTable = MakeCrcTable();

}  // namespace

uint32_t Crc32Update(const void* buffer, size_t byteCount, uint32_t runningCrc)
{
    const auto* bytes = static_cast<const unsigned char*>(buffer);
    for (size_t i = 0; i < byteCount; ++i)
        runningCrc = crcTable[(runningCrc ^ bytes[i]) & 0xFF] ^ (runningCrc >> 8);
    return runningCrc;
}

uint32_t Crc32Of(const void* buffer, size_t byteCount)
{
    return ~Crc32Update(buffer, byteCount, 0xFFFFFFFFu);
}

FileCrcResult FileCrc32(const std::string& fileName, int64_t sizeIfUnopened)
{
    FileCrcResult result;
    uint32_t crc = 0xFFFFFFFFu;
    std::FILE* file = std::fopen(fileName.c_str(), "rb");
    if (!file) {
        result.error = errno ? errno : ENOENT;
        result.crc = ~crc;
        result.size = sizeIfUnopened;
        return result;
    }
    static constexpr size_t blockSize = 32768;
    unsigned char block[blockSize];
    for (;;) {
        size_t got = std::fread(block, 1, blockSize, file);
        if (got > 0) {
            crc = Crc32Update(block, got, crc);
            result.size += static_cast<int64_t>(got);
        }
        if (got < blockSize) {
            if (std::ferror(file))
                result.error = errno ? errno : EIO;
            break;
        }
    }
    std::fclose(file);
    result.crc = ~crc;
    return result;
}
