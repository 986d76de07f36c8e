#include "zip/zv_update_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace zv {

namespace {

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

TZVUpdateLock::TZVUpdateLock(const std::string& path, const TZVFileIdentity& asRead)
    : path_(path), asRead_(asRead)
{
    // Reading is all flock needs, and never waits on what is not a file.
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd_ < 0)
        return;
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        state_ = TState::Busy;
        return;
    }
    state_ = StillAsRead() ? TState::Held : TState::Changed;
}

TZVUpdateLock::~TZVUpdateLock()
{
    if (fd_ >= 0)
        ::close(fd_); // ends the lock
}

bool TZVUpdateLock::StillAsRead() const
{
    const auto held = IdentityOfOpenFile(fd_);
    const auto named = IdentityOfNamedFile(path_);
    return held && named && *held == asRead_ && named->SameFile(*held);
}

} // namespace zv
