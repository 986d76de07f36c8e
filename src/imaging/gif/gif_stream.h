#pragma once
// The byte streams the GIF items read from and write to, and the small
// read/write helpers of the block format.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vxgif {

enum class TSeekOrigin { soBeginning, soCurrent, soEnd };

class TStream {
public:
    virtual ~TStream() = default;
    // Returns the number of bytes moved (0 at the end or on refusal).
    virtual int64_t Read(void* buffer, int64_t count) = 0;
    virtual int64_t Write(const void* buffer, int64_t count) = 0;
    virtual int64_t Seek(int64_t offset, TSeekOrigin origin) = 0;
    int64_t Position() { return Seek(0, TSeekOrigin::soCurrent); }
    void SetPosition(int64_t position) { Seek(position, TSeekOrigin::soBeginning); }
    int64_t Size();
};

// A growable stream in memory (also used to read whole files).
class TMemoryStream : public TStream {
public:
    TMemoryStream() = default;
    explicit TMemoryStream(std::vector<uint8_t> data) : data_(std::move(data)) {}
    TMemoryStream(const void* data, size_t size);
    int64_t Read(void* buffer, int64_t count) override;
    int64_t Write(const void* buffer, int64_t count) override;
    int64_t Seek(int64_t offset, TSeekOrigin origin) override;
    const std::vector<uint8_t>& Data() const { return data_; }
    std::vector<uint8_t>& Data() { return data_; }
    void Clear();

private:
    std::vector<uint8_t> data_;
    int64_t position_ = 0;
};

// A read-only view over bytes owned by someone else.
class TReadOnlyStream : public TStream {
public:
    TReadOnlyStream(const void* data, size_t size)
        : data_(static_cast<const uint8_t*>(data)), size_(static_cast<int64_t>(size))
    {
    }
    int64_t Read(void* buffer, int64_t count) override;
    int64_t Write(const void*, int64_t) override { return 0; }
    int64_t Seek(int64_t offset, TSeekOrigin origin) override;

private:
    const uint8_t* data_;
    int64_t size_;
    int64_t position_ = 0;
};

// Reads an open regular file through a small buffer, so a file is neither
// copied whole into memory nor faulted in page by page. Its size is taken
// when it is opened; a file cut short later reads as ending early.
class TFileReadStream : public TStream {
public:
    // Takes over the descriptor and closes it.
    explicit TFileReadStream(int fd);
    ~TFileReadStream() override;
    TFileReadStream(const TFileReadStream&) = delete;
    TFileReadStream& operator=(const TFileReadStream&) = delete;
    int64_t Read(void* buffer, int64_t count) override;
    int64_t Write(const void*, int64_t) override { return 0; }
    int64_t Seek(int64_t offset, TSeekOrigin origin) override;

private:
    static constexpr int64_t MaxBufferBytes = 1 << 16;
    // Reads at the position into target; 0 at the end or on an error.
    int64_t ReadAt(void* target, int64_t count);

    int fd_;
    int64_t size_ = 0;
    int64_t position_ = 0;
    // The buffer holds the file's bytes from bufferStart_ on.
    int64_t bufferStart_ = 0;
    int64_t bufferCount_ = 0;
    // Never larger than the file; not cleared, as every read fills it.
    int64_t bufferBytes_ = 0;
    std::unique_ptr<uint8_t[]> buffer_;
};

// Reads exactly count bytes or raises "Premature end of data".
void ReadExact(TStream& stream, void* buffer, int64_t count);
// Reads one byte without checking that it was read (0 at the end).
uint8_t ReadByte(TStream& stream);
// Reads one byte; false at the end of the stream.
bool TryReadByte(TStream& stream, uint8_t& value);
void WriteByte(TStream& stream, uint8_t value);
void WriteBytes(TStream& stream, const void* data, int64_t count);
// Text sub-blocks: every line in pieces of at most 255 bytes, then a 0.
void WriteTextBlocks(TStream& stream, const std::vector<std::string>& lines);
// Every sub-block becomes one line, cut at its first NUL byte.
void ReadTextBlocks(TStream& stream, std::vector<std::string>& lines);
// Skips data sub-blocks up to and including the 0 terminator or the end.
void SkipSubBlocks(TStream& stream);
// Skips the 0 bytes at the position, leaving the stream at the next byte or
// the end; returns how many there were.
int64_t SkipZeroBytes(TStream& stream);

} // namespace vxgif
