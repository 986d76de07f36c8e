#pragma once
// TZVUpdateLock: one update's exclusive hold on an archive file, from the
// start of the update to the end of its commit, and the test that the
// archive is still the one the archiver read, without which an update
// written from what was read would undo another writer's update.
//
// How it holds:
// - The hold is a write lock of the system's open-file-description locks
//   (fcntl F_OFD_SETLK) on a byte far past any archive's end, taken on a
//   descriptor this object opens for writing. Such a lock belongs to that
//   open file description, so two archivers of one process exclude each
//   other as two processes do, and only a user who may write the archive can
//   take it: one who may only read it cannot hold its updates up.
// - A reader may still take a read lock on that byte, which keeps the write
//   lock from being taken. A write lock held is a writer at work; a read
//   lock is no writer, and the update goes on without the hold (Unlocked),
//   with the identity tests alone, as it does on a file system that takes no
//   such lock.
// - The holder also locks a byte whose offset is its process id, so that a
//   writer refused (and an open told to wait) can name the process at work.
// - It is tried without waiting. Another writer holding it is in the middle
//   of an update whose commit changes the archive, so the archive this
//   archiver read is out of date once that writer is done: a wait would only
//   end in the refusal of a changed archive, and two archivers of one thread
//   would wait for each other for ever. The update is refused at once
//   instead (Busy); the caller opens the archive again and repeats it.
// - While a commit changes the archive's bytes in place (from just before it
//   cuts the archive until the updated archive is flushed, or put back), the
//   holder locks a second byte: an open that finds it locked reads no
//   directory from the cut archive, it waits for the update to end
//   (BeingRewritten).
// - A commit writes the updated archive beside the old one and renames it
//   over the name: a lock on the old file then guards nothing. So the lock
//   is only the archive's while the name still leads to the locked file and
//   that file is as read (device, inode, size, modification time to the
//   nanosecond); otherwise the archive changed (Changed), also when the name
//   leads nowhere now. The commit asks again just before it renames the new
//   archive over the old one and just before it cuts the archive in place.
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

// Whether a commit of another open file description changes the bytes of
// the file open as `fd` in place now; `process` is then its process id, or
// 0 where the system does not tell it.
bool BeingRewritten(int fd, int& process);

// Tells opens of the file that its bytes are changed in place through `fd`
// (open for writing), until UnmarkRewrite or the descriptor's close. Where
// a reader locked the byte that tells it, or the descriptor is not open
// for writing, opens are not told, as on a file system without such locks.
void MarkRewrite(int fd);
void UnmarkRewrite(int fd);

class TZVUpdateLock {
public:
    enum class TState { Held, Unlocked, Busy, Changed };

    // Locks the file `path` leads to and checks it against `asRead`.
    TZVUpdateLock(const std::string& path, const TZVFileIdentity& asRead);
    ~TZVUpdateLock();
    TZVUpdateLock(const TZVUpdateLock&) = delete;
    TZVUpdateLock& operator=(const TZVUpdateLock&) = delete;

    TState State() const { return state_; }
    const std::string& Path() const { return path_; }
    // Busy: the process that holds the archive, or 0 where not known.
    int Holder() const { return holder_; }
    // Whether the name still leads to the locked file, as it was read: a
    // writer that takes no lock may have changed it since.
    bool StillAsRead() const;

    // Tells opens, until EndRewrite, that the archive's bytes are changed
    // in place.
    void BeginRewrite();
    void EndRewrite();

private:
    bool TakeHold();

    std::string path_;
    TZVFileIdentity asRead_;
    int fd_ = -1;
    TState state_ = TState::Changed;
    int holder_ = 0;
};

} // namespace zv
