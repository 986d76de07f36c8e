#pragma once
// TZVCommitTarget: where a commit writes the updated archive, and how the
// result is put in place or given up, so that a failure at any point of the
// commit leaves the archive as it was:
// - an archive file of the archiver's own is written anew beside itself (in
//   its folder, under a temporary name) and renamed over itself once whole
//   and flushed; the archive is not touched before;
// - an archive in memory is written into a new block that replaces it;
// - an archive in a stream of the caller's, or in a folder that takes no new
//   file, is changed in place, after its tail (from the first byte the
//   update rewrites) was copied whole into a temporary file (`TempDir`),
//   which puts it back when the update fails; when even that cannot be
//   written, the error names the file and where its bytes belong;
// - a new split or spanned archive is written onto its volumes; a failure
//   removes the volumes the commit made and empties the first one again.

#include <memory>
#include <string>

#include "zip/zv_stream.h"

namespace zv {

class TZVBaseArchiver;

class TZVCommitTarget {
public:
    // Makes the archiver's stream the place the updated archive is written,
    // holding the archive's first `keep` bytes and positioned behind them.
    // Raises kErrArchiveWriteFailed, with the archive as it was, when that
    // place cannot be made.
    TZVCommitTarget(TZVBaseArchiver& archiver, int64_t keep);
    // Gives up quietly what was neither put in place nor given up.
    ~TZVCommitTarget();
    TZVCommitTarget(const TZVCommitTarget&) = delete;
    TZVCommitTarget& operator=(const TZVCommitTarget&) = delete;

    // The archive's bytes as they were, from which the entries the update
    // keeps are copied, and the archive offset of its first byte.
    TZVStream& OldData();
    int64_t OldDataOffset() const { return oldDataOffset_; }

    // Makes the updated archive, whole, the archive. Raises
    // kErrArchiveWriteFailed, with the archive as it was, when it cannot.
    void PutInPlace();
    // Leaves the archive as it was before the update failed for `cause`.
    // Raises kErrArchiveNotRestored, naming where the archive's bytes are,
    // when that cannot be done.
    void Abandon(const std::string& cause);

private:
    enum class TPlace { Beside, Memory, InPlace, Volumes };

    // False when the archive's folder takes no new file.
    bool StartBeside();
    void StartInMemory();
    void StartInPlace();
    void RestoreInPlace(const std::string& cause);
    void RestoreFirstVolume(const std::string& cause);
    void RemoveWritten();
    // Removes what was made and raises kErrArchiveWriteFailed for `what`;
    // only while the archive is as it was.
    [[noreturn]] void Refuse(const std::string& what);

    TZVBaseArchiver& archiver_;
    int64_t keep_;
    TPlace place_ = TPlace::InPlace;
    bool finished_ = false;
    // Beside and in memory: the new archive; in place: the copy of the tail.
    std::unique_ptr<TZVStream> written_;
    std::string writtenName_;
    // Beside: the file the archive's name leads to, which is replaced.
    std::string archivePath_;
    int64_t oldDataOffset_ = 0;
    int64_t tailSize_ = 0;
    std::string firstVolumeName_;
};

} // namespace zv
