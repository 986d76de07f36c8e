#pragma once
// TZVUpdateLock: one update's exclusive hold on an archive file, from the
// start of the update to the end of its commit, and the test that the
// archive is still the one the archiver read, without which an update
// written from what was read would undo another writer's update.
//
// How it holds:
// - The lock is the system's flock, taken on a descriptor this object opens
//   itself. Such a lock belongs to that open file description, so two
//   archivers of one process exclude each other as two processes do; a lock
//   of fcntl's belongs to the whole process and would let both in.
// - It is tried without waiting. Another writer holding it is in the middle
//   of an update whose commit changes the archive, so the archive this
//   archiver read is out of date once that writer is done: a wait would only
//   end in the refusal of a changed archive, and two archivers of one thread
//   would wait for each other for ever. The update is refused at once
//   instead (Busy); the caller opens the archive again and repeats it.
// - A commit writes the updated archive beside the old one and renames it
//   over the name: a lock on the old file then guards nothing. So the lock
//   is only the archive's while the name still leads to the locked file and
//   that file is as read (device, inode, size, modification time to the
//   nanosecond); otherwise the archive changed (Changed), also when the name
//   leads nowhere now.
// - On a file system that takes no flock, the update goes on unlocked with
//   the identity tests alone.
// - A process forked while it holds the lock shares it with its child.

#include <cstdint>
#include <optional>
#include <string>

namespace zv {

// What tells one state of an archive file from another.
struct TZVFileIdentity {
    uint64_t Device = 0;
    uint64_t Inode = 0;
    int64_t Size = 0;
    int64_t ModifiedNs = 0; // since the epoch

    bool operator==(const TZVFileIdentity& other) const = default;
    bool SameFile(const TZVFileIdentity& other) const
    {
        return Device == other.Device && Inode == other.Inode;
    }
};

// The identity of an open file, and of the file a name leads to (through
// links); nothing when the system cannot tell it.
std::optional<TZVFileIdentity> IdentityOfOpenFile(int fd);
std::optional<TZVFileIdentity> IdentityOfNamedFile(const std::string& path);

class TZVUpdateLock {
public:
    enum class TState { Held, Busy, Changed };

    // Locks the file `path` leads to and checks it against `asRead`.
    TZVUpdateLock(const std::string& path, const TZVFileIdentity& asRead);
    ~TZVUpdateLock();
    TZVUpdateLock(const TZVUpdateLock&) = delete;
    TZVUpdateLock& operator=(const TZVUpdateLock&) = delete;

    TState State() const { return state_; }
    const std::string& Path() const { return path_; }
    // Whether the name still leads to the locked file, as it was read: a
    // writer that takes no lock may have changed it since.
    bool StillAsRead() const;

private:
    std::string path_;
    TZVFileIdentity asRead_;
    int fd_ = -1;
    TState state_ = TState::Changed;
};

} // namespace zv
