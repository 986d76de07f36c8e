#pragma once
// Helpers of the tests of commits: where an archive is changed (its own
// file, a caller's file stream, a folder that takes no new file), the
// archive opened there, and updates with the entries each must leave.

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "test_support.h"
#include "zip/zip_vault.h"
#include "zip_fixtures.h"

namespace ziptest {

// Whether `file` lies below `folder` ("" holds nothing).
bool IsBelow(const std::string& file, const std::string& folder);

EntryList Without(EntryList entries, const std::string& name);
EntryList Replaced(EntryList entries, const std::string& name, const std::string& newName,
                   const std::string& data);
EntryList With(EntryList entries, const std::string& name, const std::string& data);

struct Update {
    const char* label;
    std::function<void(zv::TZipVault& vault)> change;
    EntryList expected;
};

// A few KB per entry: a commit makes the same changes as with larger ones.
extern const EntryList kCrashEntries;
// Updates of them: an add behind the others, the delete of the first entry
// (which rewrites all the others) and the replacement of one in the middle.
std::vector<Update> CrashUpdates();

// An archive of the entries written by the component, behind a stub of
// `stubSize` bytes when that is not 0; made in `dir` and removed from it.
std::string ArchiveOf(const vxtest::TempDir& dir, const EntryList& entries, size_t stubSize = 0);

// Where the archive is written from: its own file (written anew beside it),
// a file stream of the caller's (changed in place, its tail kept in
// TempDir), or its own file in a folder that takes no new file (changed in
// place too).
enum class Place { OwnFile, CallerStream, FolderWithoutNewFiles };

inline const std::pair<Place, const char*> kPlaces[] = {
    {Place::OwnFile, "its own file"},
    {Place::CallerStream, "a caller's file stream"},
    {Place::FolderWithoutNewFiles, "its own file in a folder that takes no new file"},
};

// One archive at its place, opened.
class OpenArchive {
public:
    OpenArchive(Place place, const std::string& file, const std::string& tempDir);
    ~OpenArchive();
    OpenArchive(const OpenArchive&) = delete;
    OpenArchive& operator=(const OpenArchive&) = delete;

    zv::TZipVault vault;

private:
    std::unique_ptr<zv::TZVFileStream> stream_;
};

// Runs `work` in a child process, which ends with the code `work` answers
// (`raised` when it raises) without any clean-up; answers that code, or -1
// when the child ended otherwise.
int InChildProcess(const std::function<int()>& work, int raised);

// The archiver's private folder in this test program (zv_user_state.h),
// ending in "/": below a temporary folder the program names in
// XDG_STATE_HOME for all its tests, never in the home folder of whoever
// runs them.
std::string PrivateFolder();
// The files in it other than the user's key: journals and their drafts.
std::vector<std::string> JournalsInPrivateFolder();

// Runs `work` as InChildProcess does, in a child that has become the user
// `user` (of the group of that number), with a private folder of that
// user's. Only root can do that: elsewhere it answers -2 without running.
int AsUser(uid_t user, const std::function<int()>& work, int raised);

// Deletes the last entry of the archive file in place (it has a second
// name until the cut, which keeps a new file from replacing it) and ends
// the process, without any clean-up, right after the archive was cut: the
// journal of that update is left beside the archive. Answers only where the
// update did not get that far (1). Run it in a child process. `tempDir` is
// the archiver's TempDir.
int DieAfterTheCut(const std::string& archive, const std::string& tempDir = "");
// The first journal beside the archive file, or "".
std::string JournalBeside(const std::string& archive);

// A folder for the archive "x.zip" and a temporary folder beside it. The
// journals a test leaves in the private folder go with it.
struct Folders {
    Folders();
    ~Folders();
    Folders(const Folders&) = delete;
    Folders& operator=(const Folders&) = delete;
    vxtest::TempDir dir;
    const std::string tempDir = dir.file("temp/");
    const std::string archiveFolder = dir.file("archive/");
    const std::string archive = archiveFolder + "x.zip";
};

} // namespace ziptest
