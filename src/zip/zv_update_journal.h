#pragma once
// TZVUpdateJournal: what puts an archive file changed in place back as it
// was when the program dies before the change is whole.
//
// Before the archive is cut, its bytes from the cut on are copied into a
// journal in a temporary folder, named after the archive file's device and
// inode, and behind them goes a record: the cut, the archive's size, checks
// of the copy and of the bytes in front of the cut, and the archive's name.
// The copy is flushed before the record is written and the record before
// the archive is cut, so a whole record vouches for its copy, and a journal
// without one was never followed by a cut. Once the updated archive is
// flushed, the journal is emptied and removed: from then on the update
// stands. The writer holds the journal's lock all along.
//
// The next open of the archive (UndoInterruptedUpdate) takes a journal no
// writer holds and undoes the update from it: it writes the copy back at
// the cut and gives the archive its old size. A crash during that leaves
// the journal as it was, and the open after it does the same again. A
// journal lives in the temporary folder of the archiver that made it: the
// opens of archivers with that TempDir, or none, find it. A temporary
// folder that a restart empties keeps it through a killed program, not
// through a power cut.

#include <sys/stat.h>

#include <cstdint>
#include <memory>
#include <string>

#include "zip/zv_stream.h"

namespace zv {

class TZVBaseArchiver;

class TZVUpdateJournal {
public:
    // Makes the journal of the archive in `folder` (ending in "/") for a
    // cut at `cut`, flushed together with the folder. Raises EZVStreamError,
    // with the archive untouched and no journal left, when it cannot, also
    // when a journal of the archive is there already: that of an update
    // still at work, or of one interrupted, which the next open undoes.
    TZVUpdateJournal(TZVFileStream& archive, int64_t cut, const std::string& folder);
    // Leaves what was not completed or undone for the next open.
    ~TZVUpdateJournal() = default;
    TZVUpdateJournal(const TZVUpdateJournal&) = delete;
    TZVUpdateJournal& operator=(const TZVUpdateJournal&) = delete;

    // The archive's bytes from the cut on, the first at offset 0.
    TZVStream& Copy() { return *file_; }
    const std::string& FileName() const { return name_; }

    // The update is whole in the archive: flushes it, then empties and
    // removes the journal. Raises EZVStreamError, the journal as it was,
    // when the archive cannot be flushed or the journal emptied. Answers ""
    // or why the emptied journal may come back after a system crash.
    std::string Complete();
    // Writes the archive back as it was, flushes it and removes the
    // journal. Raises EZVStreamError, the journal kept, when that fails.
    void Undo();

private:
    void Write(const std::string& folder, const struct stat& identity);

    TZVFileStream& archive_;
    int64_t cut_;
    int64_t size_;
    std::string name_;
    std::unique_ptr<TZVFileStream> file_;
};

// Undoes an update in place of the archive file at `path` that its program
// did not live to finish, from a journal in the archiver's TempDir or in the
// system's temporary folder, and removes the journal; one left before its
// archive was cut, or by a file that had the archive's identity before, is
// removed as well. Raises error 74, naming the journal, when the archive
// cannot be put back.
void UndoInterruptedUpdate(const TZVBaseArchiver& archiver, const std::string& path);

} // namespace zv
