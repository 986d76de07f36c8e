/*
 * Computes CRC-32 values over buffers and files. Both Crc32Of and FileCrc32 start from all ones,
 * run the data through Crc32Update and invert at the end.
 */
#include "model/crc32.h"

#include <zlib.h>

#include <cerrno>
#include <cstdio>

uint32_t Crc32Update(const void* buffer, size_t byteCount, uint32_t runningCrc)
{
    // zlib computes the same CRC many bytes at a time; it keeps its running
    // value inverted, ours is not, hence the two inversions.
    return ~static_cast<uint32_t>(
        crc32_z(~runningCrc & 0xFFFFFFFFu, static_cast<const Bytef*>(buffer), byteCount));
}

uint32_t Crc32Of(const void* buffer, size_t byteCount)
{
    // With no bytes the start value comes back unchanged and inverts to 0.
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
        // A short block means the end or a read error. A file of 40000 bytes gives 32768, then
        // 7232 and stops; one of exactly 32768 needs a second, empty read.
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
