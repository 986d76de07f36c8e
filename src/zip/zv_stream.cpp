/*
 * Reads, writes and manages files through descriptors, and offers the same stream calls over a
 * block of memory. The base class builds its all-or-nothing transfers and its copying on the Read
 * and Write of the derived streams. A file stream keeps its own position and hands it to each
 * pread and pwrite, so the descriptor's offset plays no part. Most changes to the disk first ask
 * InjectedFailure, which lets a test make them fail as the system would. Stream failures surface
 * as exceptions with the errno, while the free functions for folders and removal return it.
 */
#include "zip/zv_stream.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "zip/zv_file_faults.h"
#include "zip/zv_names.h"
#include "zip/zv_own_file.h"

namespace zv {

// A short read throws, but the bytes that did arrive are in the buffer and the position has moved
// past them.
void TZVStream::ReadBuffer(void* buffer, size_t count)
{
    if (Read(buffer, count) != count)
        throw EZVStreamError("Stream read error");
}

// Bytes written before the failure stay written; WriteFailure gives the reason.
void TZVStream::WriteBuffer(const void* buffer, size_t count)
{
    if (Write(buffer, count) != count)
        throw EZVStreamError(WriteFailure());
}

// Stops early without an error when the source ends, so callers must compare the result with
// count. Blocks are at most 1 MiB: 3000000 bytes go as 1048576, 1048576 and 902848. A count of 0
// or less copies nothing.
int64_t TZVStream::CopyFrom(TZVStream& source, int64_t count)
{
    std::vector<uint8_t> block(static_cast<size_t>(std::clamp<int64_t>(count, 0, 1 << 20)));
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
    // fmCreateNew fails on an existing file, while the other create mode empties it.
    if (IsCreateMode(mode))
        return always | O_RDWR | O_CREAT | (mode == fmCreateNew ? O_EXCL : O_TRUNC);
    // Only the low two bits choose the access; sharing bits above them have no effect on the open.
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
        // Set again after the close, which may have changed errno.
        errno = error;
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

// The errno a test's seam makes the change fail with (0: none, or no seam),
// and the bytes of a refused write it lets through first.
int InjectedFailure(const TZVFileChange& change, size_t& written)
{
    written = 0;
    TZVFileFaults* faults = TZVFileFaults::Installed();
    return faults ? faults->Check(change, written) : 0;
}

std::string CreateFailure(const std::string& fileName, int error)
{
    return "Cannot create file \"" + fileName + "\". " + std::strerror(error);
}

} // namespace

TZVFileStream::TZVFileStream(const std::string& fileName, TZVFileMode mode) : fileName_(fileName)
{
    size_t ignored = 0;
    const int refused =
        IsCreateMode(mode) ? InjectedFailure({TZVFileChange::Create, fileName, 0}, ignored) : 0;
    // An injected error is put in errno, so that it is reported below just like a failed open.
    if (refused != 0)
        errno = refused;
    else
        fd_ = OpenRegularFile(fileName, mode);
    if (fd_ < 0) {
        const int error = errno;
        // The system's text for EINVAL, "Invalid argument", would not tell that the name leads to
        // a FIFO or a device.
        const std::string reason = error == EINVAL ? "Not a regular file" : std::strerror(error);
        throw EZVStreamError(
            (IsCreateMode(mode) ? "Cannot create file \"" : "Cannot open file \"") + fileName +
                "\". " + reason,
            error);
    }
}

TZVFileStream::~TZVFileStream()
{
    if (fd_ >= 0)
        ::close(fd_);
}

// Really opens the file, so a create mode would leave it created or emptied.
bool TZVFileStream::CanOpen(const std::string& fileName, TZVFileMode mode)
{
    const int fd = OpenRegularFile(fileName, mode);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

// The parts are joined as they are, so folder must bring its own trailing slash.
std::unique_ptr<TZVFileStream> TZVFileStream::CreateUnique(const std::string& folder,
                                                           const std::string& prefix)
{
    // A name someone else took meanwhile is passed over, as mkstemp does;
    // the name is drawn here so that the test seam sees the file made.
    for (int tries = 1;; ++tries) {
        try {
            return CreateNew(folder + prefix + UniqueSuffix());
        } catch (const EZVStreamError& failure) {
            // Only a taken name is worth another draw; any other error, or the hundredth taken
            // name, goes to the caller.
            if (failure.Error() != EEXIST || tries == 100)
                throw;
        }
    }
}

// Fails with EEXIST if anything has the name, even a dangling link, so no existing file is opened
// or changed. Only the owner gets access (0600).
std::unique_ptr<TZVFileStream> TZVFileStream::CreateNew(const std::string& fileName)
{
    size_t ignored = 0;
    int error = InjectedFailure({TZVFileChange::Create, fileName, 0}, ignored);
    const int fd = error == 0 ? ::open(fileName.c_str(),
                                       O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600)
                              : -1;
    if (fd < 0) {
        error = error != 0 ? error : errno;
        throw EZVStreamError(CreateFailure(fileName, error), error);
    }
    return std::unique_ptr<TZVFileStream>(new TZVFileStream(fileName, TOpened{fd}));
}

// Doesn't wait: false if another open of the file holds the lock. The name is compared afterwards
// because the file may have been removed or replaced between its opening and the lock, which would
// then guard a file no one finds by that name. In that case the result is false too, though the
// lock is held until Unlock or the close.
bool TZVFileStream::Lock()
{
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0)
        return false;
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd_, &opened) == 0 && ::lstat(fileName_.c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

void TZVFileStream::Unlock()
{
    ::flock(fd_, LOCK_UN);
}

std::unique_ptr<TZVFileStream> TZVFileStream::OpenLeftOver(const std::string& fileName)
{
    // Looked at before it is opened, so that no FIFO or device is opened;
    // and after, as the name may lead elsewhere by then.
    struct stat info {};
    if (::lstat(fileName.c_str(), &info) != 0 || OwnershipOf(info) != TZVOwnership::Own)
        return nullptr;
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    // The stream owns the descriptor from here on, so the return below closes it and gives up a
    // lock already taken.
    std::unique_ptr<TZVFileStream> file(new TZVFileStream(fileName, TOpened{fd}));
    // fstat looks at the file that was really opened, whatever the name leads to now.
    if (::fstat(fd, &info) != 0 || OwnershipOf(info) != TZVOwnership::Own || !file->Lock())
        return nullptr;
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return file;
}

// Keeps reading until count is reached, so a short result means the end of the file or an error;
// the two look the same to the caller.
size_t TZVFileStream::Read(void* buffer, size_t count)
{
    size_t done = 0;
    auto* bytes = static_cast<uint8_t*>(buffer);
    while (done < count) {
        ssize_t got = ::pread(fd_, bytes + done, count - done, position_);
        // A signal came before any byte was moved, so the same read is tried again.
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += static_cast<size_t>(got);
        position_ += got;
    }
    return done;
}

// Returns fewer bytes than asked when a write fails, and leaves the reason in lastError_ for
// WriteFailure. If the seam refuses a write of 100 bytes with ENOSPC but allows 40, then 40 are
// written, the position moves by 40 and the result is 40.
size_t TZVFileStream::Write(const void* buffer, size_t count)
{
    size_t allowed = count;
    const int refused =
        count == 0
            ? 0
            : InjectedFailure(
                  {TZVFileChange::Write, fileName_, Size(), position_, count, {}, buffer}, allowed);
    // InjectedFailure sets allowed to 0 when there is no seam, so the full count must be restored.
    if (refused == 0)
        allowed = count;
    allowed = std::min(allowed, count);
    size_t done = 0;
    const auto* bytes = static_cast<const uint8_t*>(buffer);
    while (done < allowed) {
        ssize_t put = ::pwrite(fd_, bytes + done, allowed - done, position_);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0) {
            // A write of 0 bytes sets no errno, so it is recorded as a full disk.
            lastError_ = put < 0 ? errno : ENOSPC;
            break;
        }
        done += static_cast<size_t>(put);
        position_ += put;
    }
    // If the system failed before the allowed bytes were out, its own error stands.
    if (done == allowed && refused != 0)
        lastError_ = refused;
    return done;
}

std::string TZVFileStream::WriteFailure() const
{
    // EIO stands in when no error was recorded, as the text for 0 would speak of success.
    return "Cannot write \"" + fileName_ + "\": " + std::strerror(lastError_ ? lastError_ : EIO);
}

int64_t TZVFileStream::Seek(int64_t position)
{
    // A position past the end is kept; a write there leaves a gap that reads as zeros.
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
    size_t ignored = 0;
    int error = InjectedFailure({TZVFileChange::Resize, fileName_, Size(), size}, ignored);
    if (error == 0 && ::ftruncate(fd_, size) != 0)
        error = errno;
    if (error != 0) {
        lastError_ = error;
        throw EZVStreamError(
            "Cannot change the size of \"" + fileName_ + "\": " + std::strerror(error), error);
    }
    // Otherwise the next write would start past the new end and leave a gap.
    if (position_ > size)
        position_ = size;
}

// Reports failure by its result and not by an exception; the reason stays in lastError_.
bool TZVFileStream::Flush()
{
    size_t ignored = 0;
    int error = InjectedFailure({TZVFileChange::Flush, fileName_, Size()}, ignored);
    if (error == 0 && ::fsync(fd_) != 0)
        error = errno;
    if (error != 0)
        lastError_ = error;
    return error == 0;
}

void TZVFileStream::RenameTo(const std::string& newName, bool replace)
{
    size_t ignored = 0;
    TZVFileChange change{TZVFileChange::Rename, fileName_, Size()};
    change.target = newName;
    int error = InjectedFailure(change, ignored);
    // With RENAME_NOREPLACE the system itself refuses an existing target with EEXIST, so no file
    // can slip in between a check and the rename.
    if (error == 0 && ::renameat2(AT_FDCWD, fileName_.c_str(), AT_FDCWD, newName.c_str(),
                                  replace ? 0 : RENAME_NOREPLACE) != 0)
        error = errno;
    if (error != 0) {
        lastError_ = error;
        throw EZVStreamError("Cannot rename \"" + fileName_ + "\" to \"" + newName +
                                 "\": " + std::strerror(error),
                             error);
    }
    // Changed only after success, as Lock compares the open file with the one at this name.
    fileName_ = newName;
}

// Makes new, renamed or removed names in the folder last through a crash; flushing a file alone
// need not save its name. Returns 0 or the errno.
int FlushFolder(const std::string& folder)
{
    size_t ignored = 0;
    int error = InjectedFailure({TZVFileChange::Flush, folder, 0}, ignored);
    if (error != 0)
        return error;
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    if (::fsync(fd) != 0)
        error = errno;
    ::close(fd);
    return error;
}

// Returns 0 or the errno, so a caller can accept ENOENT for a file already gone.
int RemoveFile(const std::string& fileName)
{
    size_t ignored = 0;
    const int error = InjectedFailure({TZVFileChange::Remove, fileName, 0}, ignored);
    if (error != 0)
        return error;
    return ::unlink(fileName.c_str()) == 0 ? 0 : errno;
}

int MakeFolder(const std::string& folder)
{
    size_t ignored = 0;
    const int error = InjectedFailure({TZVFileChange::MakeFolder, folder, 0}, ignored);
    if (error != 0)
        return error;
    return ::mkdir(folder.c_str(), 0700) == 0 ? 0 : errno;
}

std::string UniqueSuffix()
{
    static constexpr char kLetters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    uint8_t drawn[6] = {};
    size_t got = 0;
    while (got < sizeof drawn) {
        // May deliver fewer bytes than asked or be interrupted, hence the loop.
        const ssize_t more = ::getrandom(drawn + got, sizeof drawn - got, 0);
        if (more > 0)
            got += static_cast<size_t>(more);
        else if (errno != EINTR)
            throw EZVStreamError(std::string("No random source: ") + std::strerror(errno), errno);
    }
    std::string suffix;
    for (const uint8_t byte : drawn)
        suffix += kLetters[byte % (sizeof kLetters - 1)];
    // Each byte picks one of 62 letters, the array's closing zero being left out: 200 % 62 = 14
    // gives "O".
    return suffix;
}

int64_t FreeSpaceIn(const std::string& folder)
{
    TZVFileFaults* faults = TZVFileFaults::Installed();
    const int64_t injected = faults ? faults->FreeSpace(folder) : -1;
    // A negative injected value means that the real free space counts.
    return injected >= 0 ? injected : DriveFreeSpace(folder);
}

size_t TZVMemoryStream::Read(void* buffer, size_t count)
{
    // Seek allows a position past the end, which would make the difference below negative.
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
    // Growing fills a gap with zeros: at size 10 and position 15, writing 5 bytes gives size 20
    // with zeros at 10 to 14.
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
