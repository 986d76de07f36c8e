#pragma once
// What an open of an archive file does about the journals of updates in
// place of it (zv_update_journal.h) that their programs did not live to
// finish: it looks beside the archive and in the user's private folders,
// whatever its TempDir, and undoes the update from a journal of the user's
// own that the user's key vouches for and that was made for this very file.
// Anything else at a journal's name is left alone, never applied or
// removed, and reported.

#include <string>
#include <vector>

namespace zv {

class TZVBaseArchiver;

struct TZVJournalFindings {
    // The files at journals' names left alone, each with why.
    std::vector<std::string> Warnings;
    // Where another user who may write the archive left the journal of an
    // update in place, which only his open can undo: what says so. The
    // archive is not to be updated until then.
    std::string ForeignUpdate;
};

// Undoes the update in place of the archive file at `path` whose program
// died, from its journal, and removes the journal; one left before its
// archive was cut, left by a completed update, or made for a file that had
// the archive's place before, is removed as well. Raises error 74, naming
// the journal, when the archive cannot be put back.
TZVJournalFindings UndoInterruptedUpdate(const TZVBaseArchiver& archiver, const std::string& path);

} // namespace zv
