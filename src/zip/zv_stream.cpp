#include "zip/zv_stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace zv {

void TZVStream::ReadBuffer(void* buffer, size_t count)
{
    if (Read(buffer, count) != count)
        throw EZVStreamError("Stream read error");
}

void TZVStream::WriteBuffer(const void* buffer, size_t count)
{
    if (Write(buffer, count) != count)
        throw EZVStreamError("Stream write error");
}

int64_t TZVStream::CopyFrom(TZVStream& source, int64_t count)
{
    std::vector<uint8_t> block(1 << 20);
    int64_t copied = 0;
    while (copied < count) {
        size_t want = static_cast<size_t>(std::min<int64_t>(count - copied, block.size()));
        size_t got = source.Read(block.data(), want);
        if (got == 0)
            break;
        WriteBuffer(block.data(), got);
        copied += static_cast<int64_t>(got);
    }
    return copied;
}

namespace {

int OpenFlags(TZVFileMode mode)
{
    // Never waits on a FIFO or a device: such a file is refused after the
    // open (OpenRegularFile).
    constexpr int always = O_CLOEXEC | O_NONBLOCK;
    if (IsCreateMode(mode))
        return always | O_RDWR | O_CREAT | O_TRUNC;
    switch (mode & 0x3) {
    case fmOpenWrite:
        return always | O_WRONLY;
    case fmOpenReadWrite:
        return always | O_RDWR;
    default:
        return always | O_RDONLY;
    }
}

// Opens the file and keeps it only when it is a regular file; -1 with errno
// set otherwise (EISDIR for a folder, EINVAL for a FIFO or a device).
int OpenRegularFile(const std::string& fileName, TZVFileMode mode)
{
    const int fd = ::open(fileName.c_str(), OpenFlags(mode), 0644);
    if (fd < 0)
        return -1;
    struct stat info {};
    int error = 0;
    if (::fstat(fd, &info) != 0)
        error = errno;
    else if (S_ISDIR(info.st_mode))
        error = EISDIR;
    else if (!S_ISREG(info.st_mode))
        error = EINVAL;
    if (error != 0) {
        ::close(fd);
        errno = error;
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

} // namespace

TZVFileStream::TZVFileStream(const std::string& fileName, TZVFileMode mode) : fileName_(fileName)
{
    fd_ = OpenRegularFile(fileName, mode);
    if (fd_ < 0) {
        const std::string reason = errno == EINVAL ? "Not a regular file" : std::strerror(errno);
        throw EZVStreamError(
            (IsCreateMode(mode) ? "Cannot create file \"" : "Cannot open file \"") + fileName +
            "\". " + reason);
    }
}

TZVFileStream::~TZVFileStream()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool TZVFileStream::CanOpen(const std::string& fileName, TZVFileMode mode)
{
    const int fd = OpenRegularFile(fileName, mode);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

size_t TZVFileStream::Read(void* buffer, size_t count)
{
    size_t done = 0;
    auto* bytes = static_cast<uint8_t*>(buffer);
    while (done < count) {
        ssize_t got = ::pread(fd_, bytes + done, count - done, position_);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += static_cast<size_t>(got);
        position_ += got;
    }
    return done;
}

size_t TZVFileStream::Write(const void* buffer, size_t count)
{
    size_t done = 0;
    const auto* bytes = static_cast<const uint8_t*>(buffer);
    while (done < count) {
        ssize_t put = ::pwrite(fd_, bytes + done, count - done, position_);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            break;
        done += static_cast<size_t>(put);
        position_ += put;
    }
    return done;
}

int64_t TZVFileStream::Seek(int64_t position)
{
    position_ = std::max<int64_t>(position, 0);
    return position_;
}

int64_t TZVFileStream::Size() const
{
    struct stat info {};
    if (::fstat(fd_, &info) != 0)
        return 0;
    return info.st_size;
}

void TZVFileStream::SetSize(int64_t size)
{
    if (::ftruncate(fd_, size) != 0)
        throw EZVStreamError("Cannot change the size of \"" + fileName_ + "\"");
    if (position_ > size)
        position_ = size;
}

void TZVFileStream::Flush()
{
    ::fsync(fd_);
}

size_t TZVMemoryStream::Read(void* buffer, size_t count)
{
    if (position_ >= Size())
        return 0;
    size_t n = static_cast<size_t>(std::min<int64_t>(count, Size() - position_));
    if (n == 0) // an empty read may come with no buffer at all
        return 0;
    std::memcpy(buffer, bytes_.data() + position_, n);
    position_ += static_cast<int64_t>(n);
    return n;
}

size_t TZVMemoryStream::Write(const void* buffer, size_t count)
{
    if (count == 0)
        return 0;
    size_t end = static_cast<size_t>(position_) + count;
    if (end > bytes_.size())
        bytes_.resize(end);
    std::memcpy(bytes_.data() + position_, buffer, count);
    position_ += static_cast<int64_t>(count);
    return count;
}

int64_t TZVMemoryStream::Seek(int64_t position)
{
    position_ = std::max<int64_t>(position, 0);
    return position_;
}

void TZVMemoryStream::SetSize(int64_t size)
{
    bytes_.resize(static_cast<size_t>(std::max<int64_t>(size, 0)));
    if (position_ > size)
        position_ = size;
}

} // namespace zv
