/*
 * Implements the exact-length read on top of the virtual Read, and a growing memory stream whose
 * reads and writes share one position.
 */
#include "imaging/dib/dib_stream.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "imaging/dib/dib_errors.h"

static_assert(std::endian::native == std::endian::little,
              "stored image data is little-endian and read as it lies");

void TDIBStream::ReadBuffer(void* buffer, size_t count)
{
    // The bytes of a short read are already consumed when this raises.
    if (count != 0 && Read(buffer, count) != count)
        throw EDIBReadError();
}

TDIBMemoryStream::TDIBMemoryStream(const void* data, size_t size)
    : bytes_(static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + size)
{
}

size_t TDIBMemoryStream::Read(void* buffer, size_t count)
{
    size_t available = position_ < bytes_.size() ? bytes_.size() - position_ : 0;
    size_t n = std::min(count, available);
    if (n != 0)
        std::memcpy(buffer, bytes_.data() + position_, n);
    position_ += n;
    return n;
}

void TDIBMemoryStream::Write(const void* buffer, size_t count)
{
    if (count == 0)
        return;
    // Writing inside the data overwrites and keeps the tail: 5 bytes at position 2 of 4 give size
    // 7.
    if (position_ + count > bytes_.size())
        bytes_.resize(position_ + count);
    std::memcpy(bytes_.data() + position_, buffer, count);
    position_ += count;
}

void TDIBMemoryStream::SetPosition(uint64_t position)
{
    position_ = static_cast<size_t>(std::min<uint64_t>(position, bytes_.size()));
}
