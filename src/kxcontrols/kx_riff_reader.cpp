/*
 * Reads tags and chunk data from a byte view, moving one position forward. A caller takes a tag
 * with ReadTag and then passes it to ReadChunk or SkipChunk while the position is still at that
 * chunk's data.
 */
#include "kxcontrols/kx_riff_reader.h"

#include <algorithm>

// Does not check bounds: four bytes must exist at offset. Bytes 10 01 00 00 (hex) give 272.
int32_t ReadInt32LE(std::string_view bytes, size_t offset)
{
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<uint8_t>(bytes[offset + static_cast<size_t>(i)]);
    return static_cast<int32_t>(value);
}

uint16_t ReadUInt16LE(std::string_view bytes, size_t offset)
{
    return static_cast<uint16_t>(static_cast<uint8_t>(bytes[offset]) |
                                 (static_cast<uint8_t>(bytes[offset + 1]) << 8));
}

bool TRiffReader::ReadTag(TRiffTag& tag)
{
    if (Remaining() < 8)
        return false;
    tag.id = std::string(data_.substr(pos_, 4));
    tag.size = ReadInt32LE(data_, pos_ + 4);
    pos_ += 8;
    return true;
}

bool TRiffReader::ReadBytes(size_t count, std::string& bytes)
{
    if (Remaining() < count)
        return false;
    bytes = std::string(data_.substr(pos_, count));
    pos_ += count;
    return true;
}

bool TRiffReader::Skip(int64_t length)
{
    // The sign is tested first, since a negative length would turn into a huge unsigned one.
    if (length < 0 || static_cast<uint64_t>(length) > Remaining())
        return false;
    pos_ += static_cast<size_t>(length);
    return true;
}

bool TRiffReader::SkipChunk(const TRiffTag& tag)
{
    std::string ignored;
    return ReadChunk(tag, 0, ignored);
}

bool TRiffReader::ReadChunk(const TRiffTag& tag, size_t maxBytes, std::string& bytes)
{
    if (tag.size < 0 || static_cast<uint64_t>(tag.size) > Remaining())
        return false;
    // A size of 5 with maxBytes 4 returns 4 bytes but moves 6, or 5 at the end without a pad byte.
    const size_t count = std::min(static_cast<size_t>(tag.size), maxBytes);
    bytes = std::string(data_.substr(pos_, count));
    // The pad byte of an odd last chunk may be missing at the end.
    pos_ += std::min(static_cast<size_t>(tag.StoredLength()), Remaining());
    return true;
}
