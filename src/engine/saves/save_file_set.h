#pragma once
// The files of one saved game (record, check file, preview, inbox) replaced
// as one unit.
//
// The scheme is a small redo journal in the saved-games folder:
//  1. Stage: every file is written under its final name + "~new" and synced.
//     A crash here leaves the old files untouched; the "~new" files are
//     orphans that the next recovery removes.
//  2. Commit: the journal, record name + "~commit", is written and synced
//     with the folder. It lists the final names and ends with the line
//     "end"; a journal without that line was torn by a crash and counts as
//     never written. A complete journal is the moment the new save exists.
//  3. Publish: each "~new" file is renamed over its final name in the
//     journal's order, the folder is synced and the journal removed.
//     A crash here is completed by the next recovery, which repeats the
//     renames of the "~new" files still present (a rename done before the
//     crash left no "~new" file, so repeating is harmless).
// Recovery runs before every save and load and when the load dialog lists
// the folder, so a reader sees either the old set or the new one, never a
// mix. The folder is locked (flock) while a save or a recovery works in it,
// so a second program saving to the same folder does not take the first
// one's staged files for orphans.
//
// The bytes of each final file are exactly the bytes given; nothing is added
// to them, so a save is byte for byte what it was before the journal.

#include <cstddef>
#include <string>
#include <vector>

// The most bytes a file name holds on the file systems saves go to.
inline constexpr size_t MaxFileNameBytes = 255;

// Suffixes of the staged files and of the journal.
inline constexpr const char* StagedSuffix = "~new";
inline constexpr const char* JournalSuffix = "~commit";

struct SaveSetFile {
    std::string name; // a plain file name inside the folder
    const void* data = nullptr;
    size_t size = 0;
};

// How far WriteSaveSet goes. Everything short of Published leaves the folder
// as a crash at that moment would (used by the tests of recovery).
enum class SaveSetStage { Staged, Committed, Published };

// Writes the files of a save as one unit into the folder: its record
// ("*.sav"), which names the journal, and its companions (the record's
// name and a suffix), the only names the recovery takes for a save's.
// Throws SaveGameError, with the old files untouched and no staged file
// left, when a file cannot be staged, a final name is taken by anything but
// a regular file, a staged name or the journal's by anything but a regular
// file (a link among them), or the journal cannot be written; the message
// names the file. A failure while publishing leaves the journal, and the
// next recovery completes the save.
void WriteSaveSet(const std::string& folder, const std::vector<SaveSetFile>& files,
                  SaveSetStage stopAfter = SaveSetStage::Published);

// Completes every committed save set of the folder and removes the staged
// files and torn journals of the others, and the temporaries that older
// builds left ("<file>.tmp-XXXXXX" beside a record or its companions).
// Only regular files at names a save writes on its way are taken for a
// save's ("*.sav~new", "*.sav.nfo~new", ..., "*.sav~commit"): a stranger's
// "diary.txt~new" stays. Quietly does nothing when the folder is missing or
// cannot be changed.
void RecoverSaveFolder(const std::string& folder);

// True when the folder holds a journal for the record that recovery could not
// complete: its files may be a mix of two saves.
bool SaveSetPending(const std::string& folder, const std::string& recordName);

// Holds the folder lock of a save folder for as long as it lives (nothing when
// the folder is missing). Reading a saved game under it keeps another
// program's save from being published in the middle of the read.
class SaveFolderLock {
public:
    explicit SaveFolderLock(const std::string& folder);
    ~SaveFolderLock();
    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;

private:
    int fd_ = -1;
};

// RecoverSaveFolder for a folder whose lock the caller already holds.
void RecoverLockedSaveFolder(const std::string& folder);

// WriteSaveSet for a folder whose lock (SaveFolderLock) the caller already
// holds and has recovered, so that what the caller read of the folder to
// choose the names still holds when the files are published.
void WriteLockedSaveSet(const std::string& folder, const std::vector<SaveSetFile>& files,
                        SaveSetStage stopAfter = SaveSetStage::Published);
