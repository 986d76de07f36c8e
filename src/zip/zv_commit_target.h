#pragma once
// TZVCommitTarget: where a commit writes the updated archive, and how the
// result is put in place or given up, so that a failure at any point of the
// commit leaves the archive as it was, and so does the end of the program:
// - an archive file of the archiver's own is written anew beside itself (in
//   its folder, under a hidden temporary name, which its writer holds
//   locked) and renamed over itself once whole and flushed; the archive is
//   not touched before. The copies beside it that writers which died left
//   are removed first. Where the new file could not be what the old one is
//   (a file of more than one name, an owner or permissions the new file
//   cannot be given, a folder where the rename would be refused, less room
//   than the archive's size), and where the folder takes no new file, the
//   archive is changed in place instead. A folder that fills up while the
//   new archive is written refuses the update with the system's reason. A
//   folder that cannot be flushed after the rename leaves the update made,
//   with a warning that a system crash may bring the old archive back. The
//   copies removed are the user's own (zv_own_file.h): a file of another's
//   at such a name is left alone;
// - an archive in memory is written into a new block that replaces it;
// - an archive changed in place (its own file as above, or a stream of the
//   caller's) has its tail, from the first byte the update rewrites, copied
//   aside whole first. For a file, the copy is a journal (zv_update_journal.h)
//   that puts the archive back when the update fails and, when the program
//   dies or the power fails, at the next open of the archive; where no
//   journal can be kept the update is refused. Another stream cannot be found
//   again after the program dies (memory dies with it): its copy is a
//   temporary file without a name, given one only where a failed update
//   cannot put the stream back, for the error to name it;
// - a new split or spanned archive is written onto its volumes; a failure
//   removes the volumes the commit made and empties the first one again.
// With the update's lock (zv_update_lock.h), the archive is checked to be as
// read just before the new archive is renamed over it and just before it is
// cut in place (error 75 otherwise, the archive left as the other writer
// made it), and opens are told while its bytes are changed in place.

#include <memory>
#include <string>

#include "zip/zv_stream.h"
#include "zip/zv_update_journal.h"
#include "zip/zv_update_lock.h"

namespace zv {

class TZVBaseArchiver;

class TZVCommitTarget {
public:
    // Makes the archiver's stream the place the updated archive is written,
    // holding the archive's first `keep` bytes and positioned behind them.
    // Raises kErrArchiveWriteFailed, with the archive as it was, when that
    // place cannot be made. `lock` is the update's hold on the archive
    // file, or null.
    TZVCommitTarget(TZVBaseArchiver& archiver, int64_t keep, TZVUpdateLock* lock);
    // Gives up quietly what was neither put in place nor given up.
    ~TZVCommitTarget();
    TZVCommitTarget(const TZVCommitTarget&) = delete;
    TZVCommitTarget& operator=(const TZVCommitTarget&) = delete;

    // The archive's bytes as they were, from which the entries the update
    // keeps are copied, and the archive offset of its first byte.
    TZVStream& OldData();
    int64_t OldDataOffset() const { return oldDataOffset_; }

    // Makes the updated archive, whole, the archive. Raises
    // kErrArchiveWriteFailed, with the archive as it was, when it cannot. A
    // warning of the archiver says where the update may not outlast a
    // system crash.
    void PutInPlace();
    // Leaves the archive as it was before the update failed for `cause`.
    // Raises kErrArchiveNotRestored, naming where the archive's bytes are,
    // when that cannot be done.
    void Abandon(const std::string& cause);

private:
    enum class TPlace { Beside, Memory, InPlace, Volumes };

    // False where the archive is changed in place instead.
    bool StartBeside();
    void StartInMemory();
    void StartInPlace();
    void CopyTailAside(TZVStream& archive);
    void RenameOverArchive();
    void CompleteInPlace();
    void RestoreInPlace(const std::string& cause);
    // Where the bytes of the copy without a name are kept for the error.
    std::string KeepCopy();
    void RestoreFirstVolume(const std::string& cause);
    void RemoveWritten();
    // Remove what was made and raise kErrArchiveWriteFailed for `what`, or
    // kErrArchiveChanged; only while the archive is as it was.
    [[noreturn]] void Refuse(const std::string& what);
    [[noreturn]] void RefuseChanged();
    void GiveUpUntouched();

    TZVBaseArchiver& archiver_;
    int64_t keep_;
    TZVUpdateLock* lock_;
    TPlace place_ = TPlace::InPlace;
    bool finished_ = false;
    // Beside and in memory: the new archive; in place in a stream that is
    // no file: the copy of the tail.
    std::unique_ptr<TZVStream> written_;
    // In place in a file: the journal holding the copy of the tail.
    std::unique_ptr<TZVUpdateJournal> journal_;
    std::string writtenName_;
    // Beside: the file the archive's name leads to, which is replaced.
    std::string archivePath_;
    int64_t oldDataOffset_ = 0;
    int64_t tailSize_ = 0;
    std::string firstVolumeName_;
};

} // namespace zv
