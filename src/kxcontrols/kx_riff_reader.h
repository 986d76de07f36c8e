#pragma once
// Walks the chunks of a RIFF file held in memory. A tag is a four-character
// id and a signed 32-bit little-endian size; a chunk takes its size rounded
// up to even. Every read is bounded by the bytes that are really there, so
// a damaged file ends the walk instead of reading past its end.

#include <cstdint>
#include <string>
#include <string_view>

struct TRiffTag {
    std::string id; // four characters
    int32_t size = 0;
    // The size rounded up to even: what the chunk takes in the file.
    int64_t StoredLength() const { return (static_cast<int64_t>(size) + 1) & ~int64_t{1}; }
};

class TRiffReader {
public:
    explicit TRiffReader(std::string_view data) : data_(data) {}

    size_t Position() const { return pos_; }
    size_t Remaining() const { return data_.size() - pos_; }

    // False, reading nothing, when fewer than 8 bytes are left.
    bool ReadTag(TRiffTag& tag);
    // False, reading nothing, when fewer than count bytes are left.
    bool ReadBytes(size_t count, std::string& bytes);
    // Moves forward; false (not moving) for a negative length or one that
    // runs past the end.
    bool Skip(int64_t length);
    // Reads min(size, maxBytes) bytes of the chunk and skips the rest of
    // its stored length; false when the chunk runs past the end (the pad
    // byte of the file's last chunk may be missing).
    bool SkipChunk(const TRiffTag& tag);
    bool ReadChunk(const TRiffTag& tag, size_t maxBytes, std::string& bytes);

private:
    std::string_view data_;
    size_t pos_ = 0;
};

int32_t ReadInt32LE(std::string_view bytes, size_t offset);
uint16_t ReadUInt16LE(std::string_view bytes, size_t offset);
