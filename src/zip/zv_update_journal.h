#pragma once
// TZVUpdateJournal: what puts an archive file changed in place back as it
// was when the update fails, or when its program dies (a kill, a power cut)
// before the change is whole.
//
// Before the archive is cut, its bytes from the cut on are copied into a
// journal, behind them go the archive's name and a record that binds the
// journal to that very file (zv_journal_record.h); the journal is flushed,
// given its name, and its folder flushed, and only then is the archive cut.
// The journal lies beside the archive, on the archive's own file system
// (as a database keeps its rollback journal beside the database), where
// the folder takes it; else in the user's private folder (zv_user_state.h).
// Both are kept by a restart. Where neither can take it, or the user has no
// private folder for the key that vouches for it, the update is refused
// before the archive is touched. Once the updated archive is flushed, the
// journal is emptied and removed: from then on the update stands. The
// writer holds the journal's lock all along, so that no open takes it for
// the journal of a dead writer.
//
// Every open of the archive (zv_journal_recovery.h), whatever its TempDir,
// looks for its journals in both places and undoes an update whose program
// did not live to finish it. What an update in place survives:
// - a kill, or a failure of the program, at any point: the next open (of
//   this user's) puts the archive back as it was, or finds it whole;
// - a power cut: the same, as the journal and its name are flushed before
//   the archive is cut, and the archive before the journal is emptied;
// - another user: he cannot make a journal this user's open applies (the
//   key), nor keep one from being written (each journal takes a new random
//   name), nor be made to lose his own by a file of another's at its name.
//   A journal of another user who may write the archive is not applied by
//   this user's open (it is reported, and the archive is not updated until
//   that user's open has put it back); while the journal lies in that
//   user's private folder, other users' opens do not see it.
// An archive with several names keeps its journal beside the name it was
// updated through: an open through a name in another folder finds it only
// where it lies in the private folder.

#include <cstdint>
#include <memory>
#include <string>

#include "zip/zv_journal_record.h"
#include "zip/zv_stream.h"

namespace zv {

class TZVUpdateJournal {
public:
    // Makes the journal of `archive`, a file whose real path (links
    // resolved) is `archivePath`, for a cut at `cut`. Raises EZVStreamError,
    // with the archive untouched and nothing left, where it cannot, naming
    // why for each place.
    TZVUpdateJournal(TZVFileStream& archive, const std::string& archivePath, int64_t cut);
    // Leaves what was neither completed, undone nor discarded for the next
    // open.
    ~TZVUpdateJournal() = default;
    TZVUpdateJournal(const TZVUpdateJournal&) = delete;
    TZVUpdateJournal& operator=(const TZVUpdateJournal&) = delete;

    // The archive's bytes from the cut on, the first at offset 0.
    TZVStream& Copy() { return *file_; }
    const std::string& FileName() const { return name_; }

    // The update is whole in the archive: flushes it, then empties and
    // removes the journal. Raises EZVStreamError, the journal as it was,
    // when the archive cannot be flushed or the journal emptied. Answers ""
    // or why the journal may come back after a system crash.
    std::string Complete();
    // Writes the archive back as it was, flushes it and removes the
    // journal. Raises EZVStreamError, the journal kept, when that fails.
    void Undo();
    // Removes the journal of an update given up before the archive was cut.
    void Discard();

private:
    // Writes the journal in the place; false, with `why` set and nothing
    // left there, when it cannot.
    bool WriteAt(const TZVJournalPlace& place, std::string& why);
    void WriteCopyAndRecord();
    void GiveName(const TZVJournalPlace& place);
    void Remove();

    TZVFileStream& archive_;
    int64_t cut_;
    int64_t size_;
    TZVHashKey key_{};
    std::string name_;
    std::string folder_;
    std::unique_ptr<TZVFileStream> file_;
};

} // namespace zv
