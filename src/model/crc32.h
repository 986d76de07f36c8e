#pragma once
// CRC-32 (reflected polynomial 0xEDB88320), as used by saved games and the
// data archive checks.

#include <cstddef>
#include <cstdint>
#include <string>

// Updates a running CRC byte by byte. The caller starts with 0xFFFFFFFF and
// inverts the result, as FileCrc32 does.
uint32_t Crc32Update(const void* buffer, size_t byteCount, uint32_t runningCrc);

// The standard CRC-32 of a whole buffer.
uint32_t Crc32Of(const void* buffer, size_t byteCount);

struct FileCrcResult {
    uint32_t crc = 0;
    int64_t size = 0;
    int error = 0;  // 0, or the system's error code
};

// CRC-32 and size of a whole file. When the file cannot be opened the CRC is
// 0 and the size is the one passed in (left as it was).
FileCrcResult FileCrc32(const std::string& fileName, int64_t sizeIfUnopened = 0);
