#pragma once
// The archiver's exception: a native error code of the operation that failed
// and the index of its message in the component's message table.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace zv {

class TZVBaseArchiver;

class EZVException : public std::runtime_error {
public:
    // Message for `nativeError`, prefixed with the archiver's component name
    // when one is given and named.
    EZVException(int32_t nativeError, const TZVBaseArchiver* archiver = nullptr);
    // The same with the message formatted with one text argument ("%s").
    EZVException(int32_t nativeError, const TZVBaseArchiver* archiver, const std::string& arg);
    // The same with two number arguments ("%d").
    EZVException(int32_t nativeError, const TZVBaseArchiver* archiver, int64_t arg1, int64_t arg2);

    int32_t ErrorCode() const { return errorCode_; } // index into the message table
    int32_t NativeError() const { return nativeError_; }
    // The same error, its message followed by `note`.
    EZVException WithNote(const std::string& note) const;

private:
    EZVException(int32_t nativeError, int32_t errorCode, const std::string& message);
    int32_t errorCode_;
    int32_t nativeError_;
};

// Index of the message for a native error code (0 when the code is unknown).
int32_t ZVMessageIndex(int32_t nativeError);

// The message table's text for an index ("" for the indices without text).
std::string ZVMessageText(int32_t index);

// Native codes this implementation adds to the table. An entry whose name
// would place its file outside the destination folder:
constexpr int32_t kErrUnsafeEntryName = 61;
// The extracted data could not be written (a full disk, a refused write):
// the archive itself is sound.
constexpr int32_t kErrWriteFailed = 62;
// An entry with an empty name: there is no file to write it to.
constexpr int32_t kErrEmptyEntryName = 63;
// Two entries whose names map to one file: the later one is not extracted.
constexpr int32_t kErrNameCollision = 64;
// An entry name holding a NUL: the system would read it as a shorter name.
constexpr int32_t kErrNulInEntryName = 65;
// A rename of an entry the archive does not hold.
constexpr int32_t kErrEntryNotFound = 66;
// A new name another entry has, or that extraction writes to the same file
// or folder as another entry's, compared without case as entry names are.
constexpr int32_t kErrEntryNameTaken = 67;
// A name longer than the 16-bit length field of a header can count.
constexpr int32_t kErrEntryNameTooLong = 68;
// A name ending in "/" for an entry that holds data: readers take it for a
// folder and drop the data.
constexpr int32_t kErrFolderNameForData = 69;
// An entry in a compression method (or with an encryption) this component
// does not decode; the message names the method.
constexpr int32_t kErrUnsupportedMethod = 70;
// An entry to be copied into the updated archive whose local header cannot
// be read where its central header puts it; the message names the entry,
// the offset and what is wrong there.
constexpr int32_t kErrLocalHeaderUnreadable = 71;
// An entry whose path below the destination folder runs through a link
// already there: written, it would land where the link points.
constexpr int32_t kErrWriteThroughLink = 72;
// A file an update writes (the new archive, the copy of the archive's tail,
// a volume) takes no more data, or cannot be made, flushed or renamed; the
// message names the file and the system's reason. The archive is as it was
// when the update raises it.
constexpr int32_t kErrArchiveWriteFailed = 73;
// An update failed and the archive could not be put back either: the
// message names the file that holds its bytes and where they belong. An
// open raises it too where it cannot undo an update in place that its
// program did not live to finish.
constexpr int32_t kErrArchiveNotRestored = 74;
// An update of an archive file that another writer changed since this
// archiver read it (wrote it anew, renamed another file over its name, or
// removed it): written from what was read, it would undo that change.
constexpr int32_t kErrArchiveChanged = 75;
// An update begun while another writer (another program, or another
// archiver of this one) updates the archive file; the message names the
// writer's process where the system tells it.
constexpr int32_t kErrArchiveBusy = 76;
// The archive file OpenZip makes for a missing name cannot be made (also
// where something that is no archive file lies at the name); the message
// names the file and the system's reason.
constexpr int32_t kErrArchiveNotCreated = 77;
// An open of an archive file whose bytes another program's update changes
// in place, and which that update did not end within the time an open
// waits: the archive is not read half changed; the caller tries again.
constexpr int32_t kErrArchiveBeingRewritten = 78;
// An update of an archive file that another user's update in place, which
// his program did not live to finish, left cut: only his next open puts it
// back (its journal is his own); the message names the journal.
constexpr int32_t kErrArchiveNeedsUndo = 79;

// A plain failure that is not one of the component's coded errors (a setter
// used at the wrong moment).
class EZVPlainError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace zv
