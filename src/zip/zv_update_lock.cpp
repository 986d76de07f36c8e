#include "zip/zv_update_lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace zv {

namespace {

// Bytes no archive reaches: the update's hold, the rewriting in place, and
// from kProcessBytes on one byte for each process id (pid_max is at most
// 2^22).
constexpr off_t kHoldByte = off_t{1} << 62;
constexpr off_t kRewriteByte = kHoldByte + 1;
constexpr off_t kProcessBytes = kHoldByte + (off_t{1} << 32);
constexpr off_t kProcessRange = off_t{1} << 22;

TZVFileIdentity IdentityOf(const struct stat& info)
{
    TZVFileIdentity identity;
    identity.Device = static_cast<uint64_t>(info.st_dev);
    identity.Inode = static_cast<uint64_t>(info.st_ino);
    identity.Size = static_cast<int64_t>(info.st_size);
    identity.ModifiedNs = static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000 +
                          static_cast<int64_t>(info.st_mtim.tv_nsec);
    return identity;
}

struct flock Range(short type, off_t start, off_t length)
{
    struct flock range {};
    range.l_type = type;
    range.l_whence = SEEK_SET;
    range.l_start = start;
    range.l_len = length;
    return range;
}

bool SetLock(int fd, short type, off_t start)
{
    struct flock range = Range(type, start, 1);
    return ::fcntl(fd, F_OFD_SETLK, &range) == 0;
}

// The kind of lock of another open file description that a lock of `type`
// on those bytes would meet (F_UNLCK: none), and the first byte it holds.
short Conflicting(int fd, short type, off_t start, off_t length, off_t& at)
{
    struct flock range = Range(type, start, length);
    if (::fcntl(fd, F_OFD_GETLK, &range) != 0)
        return F_UNLCK;
    at = range.l_start;
    return range.l_type;
}

// The process whose hold marks its id, or 0. Only write locks count, which
// a reader cannot take.
int MarkedProcess(int fd)
{
    off_t at = 0;
    if (Conflicting(fd, F_RDLCK, kProcessBytes, kProcessRange, at) != F_WRLCK)
        return 0;
    return static_cast<int>(at - kProcessBytes);
}

} // namespace

std::optional<TZVFileIdentity> IdentityOfOpenFile(int fd)
{
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0)
        return std::nullopt;
    return IdentityOf(info);
}

std::optional<TZVFileIdentity> IdentityOfNamedFile(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return std::nullopt;
    return IdentityOf(info);
}

bool BeingRewritten(int fd, int& process)
{
    off_t at = 0;
    if (Conflicting(fd, F_RDLCK, kRewriteByte, 1, at) != F_WRLCK)
        return false;
    process = MarkedProcess(fd);
    return true;
}

TZVUpdateLock::TZVUpdateLock(const std::string& path, const TZVFileIdentity& asRead)
    : path_(path), asRead_(asRead)
{
    // Never waits on what is not a file.
    constexpr int flags = O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    fd_ = ::open(path.c_str(), O_RDWR | flags);
    bool held = false;
    if (fd_ >= 0) {
        held = TakeHold();
        if (state_ == TState::Busy)
            return;
    } else if (errno != ENOENT) {
        // A file the user may not write: its commit is refused as such; the
        // identity is still followed.
        fd_ = ::open(path.c_str(), O_RDONLY | flags);
    }
    if (!StillAsRead())
        state_ = TState::Changed;
    else
        state_ = held ? TState::Held : TState::Unlocked;
}

TZVUpdateLock::~TZVUpdateLock()
{
    if (fd_ >= 0)
        ::close(fd_); // ends every lock of this descriptor
}

bool TZVUpdateLock::TakeHold()
{
    // A hold let go between the refusal and the look at it is tried again.
    for (int tries = 0; tries < 3; ++tries) {
        if (SetLock(fd_, F_WRLCK, kHoldByte)) {
            const pid_t process = ::getpid();
            if (process < kProcessRange)
                SetLock(fd_, F_WRLCK, kProcessBytes + process);
            return true;
        }
        if (errno != EAGAIN && errno != EACCES)
            return false; // no such locks on this file system
        off_t at = 0;
        const short holder = Conflicting(fd_, F_WRLCK, kHoldByte, 1, at);
        if (holder == F_WRLCK) {
            state_ = TState::Busy;
            holder_ = MarkedProcess(fd_);
            return false;
        }
        if (holder == F_RDLCK)
            return false; // a reader's lock, no writer's
    }
    return false;
}

bool TZVUpdateLock::StillAsRead() const
{
    const auto held = IdentityOfOpenFile(fd_);
    const auto named = IdentityOfNamedFile(path_);
    return held && named && *held == asRead_ && named->SameFile(*held);
}

void MarkRewrite(int fd)
{
    SetLock(fd, F_WRLCK, kRewriteByte);
}

void UnmarkRewrite(int fd)
{
    SetLock(fd, F_UNLCK, kRewriteByte);
}

void TZVUpdateLock::BeginRewrite()
{
    if (fd_ >= 0)
        MarkRewrite(fd_);
}

void TZVUpdateLock::EndRewrite()
{
    if (fd_ >= 0)
        UnmarkRewrite(fd_);
}

} // namespace zv
