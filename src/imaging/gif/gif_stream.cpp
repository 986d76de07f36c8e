/*
 * Implements seekable byte streams over growable memory, borrowed bytes and a file descriptor,
 * plus the helpers for length-prefixed sub-blocks that run on top of them. Each stream keeps its
 * own position_, which reads advance and SeekWithin moves by one shared rule. Reads at the end
 * return a short count instead of failing, and ReadExact is where a short count becomes an error.
 * The sub-block readers take a count byte, then that many bytes, until a 0 count or the end.
 */
#include "imaging/gif/gif_stream.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "imaging/gif/gif_types.h"

namespace vxgif {

// Measures by seeking to the end and back, so the position is moved for a moment and then
// restored.
int64_t TStream::Size()
{
    int64_t position = Position();
    int64_t size = Seek(0, TSeekOrigin::soEnd);
    Seek(position, TSeekOrigin::soBeginning);
    return size;
}

TMemoryStream::TMemoryStream(const void* data, size_t size)
    : data_(static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + size)
{
}

int64_t TMemoryStream::Read(void* buffer, int64_t count)
{
    int64_t available = static_cast<int64_t>(data_.size()) - position_;
    // The position may lie past the end, which makes available negative; raising it to 0 keeps the
    // clamp's bounds in order and the read empty.
    int64_t n = std::clamp<int64_t>(count, 0, std::max<int64_t>(available, 0));
    if (n > 0)
        std::memcpy(buffer, data_.data() + position_, static_cast<size_t>(n));
    position_ += n;
    return n;
}

int64_t TMemoryStream::Write(const void* buffer, int64_t count)
{
    if (count <= 0)
        return 0;
    size_t end = static_cast<size_t>(position_ + count);
    // Writing inside the data overwrites without shortening it. After a seek past the end the gap
    // is filled with zeros: 4 bytes held, 2 written at position 6, gives 8 bytes with 4 and 5
    // zero.
    if (end > data_.size())
        data_.resize(end);
    std::memcpy(data_.data() + position_, buffer, static_cast<size_t>(count));
    position_ += count;
    return count;
}

static int64_t SeekWithin(int64_t& position, int64_t size, int64_t offset, TSeekOrigin origin)
{
    int64_t base = origin == TSeekOrigin::soBeginning ? 0
                   : origin == TSeekOrigin::soCurrent ? position
                                                      : size;
    // Only the lower bound is enforced. In 10 bytes, -3 from the end gives 7, -5 from position 2
    // gives 0, and +5 from the end stays at 15.
    position = std::max<int64_t>(0, base + offset);
    return position;
}

int64_t TMemoryStream::Seek(int64_t offset, TSeekOrigin origin)
{
    return SeekWithin(position_, static_cast<int64_t>(data_.size()), offset, origin);
}

void TMemoryStream::Clear()
{
    data_.clear();
    position_ = 0;
}

int64_t TReadOnlyStream::Read(void* buffer, int64_t count)
{
    int64_t n = std::clamp<int64_t>(count, 0, std::max<int64_t>(size_ - position_, 0));
    if (n > 0)
        std::memcpy(buffer, data_ + position_, static_cast<size_t>(n));
    position_ += n;
    return n;
}

int64_t TReadOnlyStream::Seek(int64_t offset, TSeekOrigin origin)
{
    return SeekWithin(position_, size_, offset, origin);
}

TFileReadStream::TFileReadStream(int fd) : fd_(fd)
{
    struct stat info {};
    // If fstat fails, size_ stays 0 and the stream reads as empty.
    if (::fstat(fd_, &info) == 0)
        size_ = info.st_size;
    bufferBytes_ = std::clamp<int64_t>(size_, 1, MaxBufferBytes);
    buffer_.reset(new uint8_t[size_t(bufferBytes_)]);
}

TFileReadStream::~TFileReadStream()
{
    ::close(fd_);
}

int64_t TFileReadStream::ReadAt(void* target, int64_t count)
{
    for (;;) {
        // pread takes the offset explicitly and leaves the descriptor's own alone, so position_ is
        // the sole record; Read advances it.
        ssize_t n = ::pread(fd_, target, size_t(count), position_);
        if (n < 0 && errno == EINTR)
            continue;
        return n < 0 ? 0 : n;
    }
}

int64_t TFileReadStream::Read(void* buffer, int64_t count)
{
    auto* target = static_cast<uint8_t*>(buffer);
    int64_t wanted = std::clamp<int64_t>(count, 0, std::max<int64_t>(size_ - position_, 0));
    int64_t done = 0;
    while (done < wanted) {
        int64_t offset = position_ - bufferStart_;
        // Seeking doesn't discard the buffer, so a short step back is still served from it.
        if (offset >= 0 && offset < bufferCount_) {
            int64_t n = std::min(wanted - done, bufferCount_ - offset);
            std::memcpy(target + done, buffer_.get() + offset, size_t(n));
            done += n;
            position_ += n;
            continue;
        }
        // Large reads go straight to the caller's memory.
        if (wanted - done >= bufferBytes_) {
            // Bypasses the buffer, which keeps its old range. With bytes 0 to 65535 buffered,
            // reading 70000 from 65000 in a larger file first copies 536, then asks for the other
            // 69464 here.
            int64_t n = ReadAt(target + done, wanted - done);
            if (n == 0)
                break;
            done += n;
            position_ += n;
            continue;
        }
        bufferStart_ = position_;
        bufferCount_ = ReadAt(buffer_.get(), bufferBytes_);
        if (bufferCount_ == 0)
            break;
    }
    return done;
}

int64_t TFileReadStream::Seek(int64_t offset, TSeekOrigin origin)
{
    return SeekWithin(position_, size_, offset, origin);
}

void ReadExact(TStream& stream, void* buffer, int64_t count)
{
    // On a short read the bytes that did arrive are already in the buffer and the position has
    // moved.
    if (stream.Read(buffer, count) != count)
        RaiseGIFError(gifmsg::PrematureEnd);
}

uint8_t ReadByte(TStream& stream)
{
    uint8_t value = 0;
    stream.Read(&value, 1);
    return value;
}

bool TryReadByte(TStream& stream, uint8_t& value)
{
    return stream.Read(&value, 1) == 1;
}

void WriteByte(TStream& stream, uint8_t value)
{
    stream.Write(&value, 1);
}

void WriteBytes(TStream& stream, const void* data, int64_t count)
{
    stream.Write(data, count);
}

void WriteTextBlocks(TStream& stream, const std::vector<std::string>& lines)
{
    for (const std::string& line : lines) {
        size_t offset = 0;
        while (offset < line.size()) {
            // A line of 300 bytes becomes pieces of 255 and 45, which ReadTextBlocks returns as
            // two lines. An empty line writes nothing, since a 0 count would end the list.
            size_t n = std::min<size_t>(255, line.size() - offset);
            WriteByte(stream, static_cast<uint8_t>(n));
            stream.Write(line.data() + offset, static_cast<int64_t>(n));
            offset += n;
        }
    }
    WriteByte(stream, 0);
}

void ReadTextBlocks(TStream& stream, std::vector<std::string>& lines)
{
    lines.clear();
    uint8_t count = 0;
    char buffer[256];
    // Running out of data at a count byte ends the list quietly; running out inside a block raises
    // an error.
    while (TryReadByte(stream, count) && count != 0) {
        ReadExact(stream, buffer, count);
        size_t length = strnlen(buffer, count);
        lines.emplace_back(buffer, length);
    }
}

void SkipSubBlocks(TStream& stream)
{
    uint8_t count = 0;
    // A count that leads past the end is no error: the next read of a count fails and ends the
    // loop.
    while (TryReadByte(stream, count) && count != 0)
        stream.Seek(count, TSeekOrigin::soCurrent);
}

int64_t SkipZeroBytes(TStream& stream)
{
    int64_t zeros = 0;
    uint8_t value = 0;
    while (TryReadByte(stream, value)) {
        if (value != 0) {
            // Puts back the nonzero byte so that the caller reads it next.
            stream.Seek(-1, TSeekOrigin::soCurrent);
            break;
        }
        ++zeros;
    }
    return zeros;
}

} // namespace vxgif
