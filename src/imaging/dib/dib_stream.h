#pragma once
// The byte streams through which images store their "Data", formats read and
// write their files and palettes store their colours: a position in a
// sequence of bytes, read and written in order.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class TDIBStream {
public:
    virtual ~TDIBStream() = default;
    // Reads up to count bytes; returns how many were read.
    virtual size_t Read(void* buffer, size_t count) = 0;
    virtual void Write(const void* buffer, size_t count) = 0;
    virtual uint64_t Size() const = 0;
    virtual uint64_t Position() const = 0;
    virtual void SetPosition(uint64_t position) = 0;

    // Reads exactly count bytes or raises EDIBReadError.
    void ReadBuffer(void* buffer, size_t count);
    uint64_t Remaining() const { return Size() - Position(); }
    void ReadUInt16(uint16_t& value) { ReadBuffer(&value, 2); }
    void ReadInt32(int32_t& value) { ReadBuffer(&value, 4); }
    void ReadUInt32(uint32_t& value) { ReadBuffer(&value, 4); }
    void WriteUInt16(uint16_t value) { Write(&value, 2); }
    void WriteInt32(int32_t value) { Write(&value, 4); }
    void WriteUInt32(uint32_t value) { Write(&value, 4); }
};

// A stream over bytes held in memory; writing past the end grows it.
class TDIBMemoryStream : public TDIBStream {
public:
    TDIBMemoryStream() = default;
    explicit TDIBMemoryStream(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}
    TDIBMemoryStream(const void* data, size_t size);

    size_t Read(void* buffer, size_t count) override;
    void Write(const void* buffer, size_t count) override;
    uint64_t Size() const override { return bytes_.size(); }
    uint64_t Position() const override { return position_; }
    void SetPosition(uint64_t position) override;

    const std::vector<uint8_t>& Bytes() const { return bytes_; }
    std::vector<uint8_t>& Bytes() { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
    size_t position_ = 0;
};

static_assert(sizeof(uint16_t) == 2 && sizeof(int32_t) == 4);
