#pragma once
// TZVBaseArchiver: the ZIP archiver component. It opens, checks, tests,
// extracts and writes archives (split and spanned volumes, self-extracting
// stubs, Zip64, traditional encryption). Events that would ask the user go
// through std::function handlers; without a handler the installed dialogs
// (TZVDialogs) are used, and without those nothing ever waits for input.

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "zip/zv_dir_array.h"
#include "zip/zv_exception.h"
#include "zip/zv_options.h"
#include "zip/zv_stream.h"
#include "zip/zv_update_lock.h"
#include "zip/zv_zlib.h"

namespace zv {

class TZVBaseArchiver;
class TZVCommitTarget;
class TZVDirManager;

// The buttons of the component's default dialogs; Closed when the dialog was
// closed without a button (or no dialog could be shown).
enum class TZVDialogButton { Yes, No, NoToAll, YesToAll, OK, Cancel, Abort, Retry, Ignore, Closed };

// The modal dialogs behind the events' default behaviour. The application
// installs them once; empty functions answer Closed and "cancelled".
struct TZVDialogs {
    std::function<TZVDialogButton(const std::string& text,
                                  const std::vector<TZVDialogButton>& buttons)>
        MessageBox;
    std::function<bool(const std::string& caption, const std::string& prompt, std::string& value)>
        InputBox;
};
void SetZVDialogs(TZVDialogs dialogs);

using TZVNotifyEvent = std::function<void(TZVBaseArchiver& sender)>;
using TZVFileProgressEvent =
    std::function<void(TZVBaseArchiver& sender, const std::string& fileName, double progress,
                       TZVProcessOperation operation, TZVProgressPhase phase, bool& cancel)>;
using TZVProgressEvent =
    std::function<void(TZVBaseArchiver& sender, double progress, TZVProcessOperation operation,
                       TZVProgressPhase phase, bool& cancel)>;
using TZVCopyTempFileProgressEvent = std::function<void(TZVBaseArchiver& sender, double progress,
                                                        TZVProgressPhase phase, bool& cancel)>;
using TZVConfirmOverwriteEvent =
    std::function<void(TZVBaseArchiver& sender, const std::string& sourceFileName,
                       std::string& destFileName, bool& confirm)>;
using TZVConfirmProcessFileEvent =
    std::function<void(TZVBaseArchiver& sender, const std::string& fileName,
                       TZVProcessOperation operation, bool& confirm)>;
using TZVOnPasswordEvent = std::function<void(TZVBaseArchiver& sender, const std::string& fileName,
                                              std::string& newPassword, bool& skipFile)>;
using TZVProcessFileFailureEvent = std::function<void(
    TZVBaseArchiver& sender, const std::string& fileName, TZVProcessOperation operation,
    int32_t nativeError, int32_t errorCode, const std::string& errorMessage, TZVAction& action)>;
using TZVOnRequestVolumeEvent = std::function<void(TZVBaseArchiver& sender, int32_t volumeNumber,
                                                   std::string& volumeFileName, bool& cancel)>;
using TZVOnRequestEndVolumeEvent =
    std::function<void(TZVBaseArchiver& sender, std::string& volumeFileName, bool& cancel)>;
using TZVOnStoreFileEvent =
    std::function<void(TZVBaseArchiver& sender, std::string& fileName, uint32_t& fileAttr,
                       std::string& comment, const std::string& originalFileName)>;
using TZVOnExtractFileEvent = std::function<void(TZVBaseArchiver& sender, std::string& fileName,
                                                 uint32_t& fileAttr, const std::string& comment)>;

// What a search found (FindFirstEntry / FindNextEntry).
struct TZVArchiveItem {
    std::string FileName; // without folder
    std::string StoredPath;
    uint64_t CompressedSize = 0;
    uint64_t UncompressedSize = 0;
    double CompressionRate = 0;
    bool Encrypted = false;
    uint32_t DosDateTime = 0; // date in the high 16 bits
    uint32_t Crc = 0;
    uint32_t ExternalAttributes = 0;
    std::string Comment;
    // Search state.
    int32_t Index = -1;
    std::string Mask;
    bool MaskHasWildcards = false;
    int32_t SearchAttr = kDefaultSearchAttr;
    std::string ExclusionMask;
};

class TZVBaseArchiver {
public:
    TZVBaseArchiver();
    virtual ~TZVBaseArchiver();
    TZVBaseArchiver(const TZVBaseArchiver&) = delete;
    TZVBaseArchiver& operator=(const TZVBaseArchiver&) = delete;

    // The component's name, put in front of its error messages.
    std::string Name;

    // Published properties.
    bool ExtractCorruptedFiles = false;
    TZVCompressionLevel CompressionLevel() const { return compressionLevel_; }
    void SetCompressionLevel(TZVCompressionLevel level);
    uint8_t CompressionMode() const { return compressionMode_; }
    void SetCompressionMode(int mode); // above 9: error 5
    std::string CurrentVersion() const { return "2.70 "; }
    void SetCurrentVersion(const std::string&) {}
    std::string Password;
    std::string FileName;
    std::string BaseDir;
    std::string TempDir;
    // The folder temporary files go to: TempDir, else the system's; ends in "/".
    std::string TempFolder() const;
    TZVSpanningMode SpanningMode() const { return spanningMode_; }
    void SetSpanningMode(TZVSpanningMode mode); // refused while an archive is open
    TZVSpanningOptions SpanningOptions;
    std::string SFXStub;
    TZVOptions Options;
    std::vector<std::string> FileMasks;
    std::vector<std::string> ExclusionMasks;
    std::vector<std::string> NoCompressionMasks;
    bool InMemory() const { return inMemory_; }
    void SetInMemory(bool value);

    TZVFileProgressEvent OnFileProgress;
    TZVProgressEvent OnOverallProgress;
    TZVCopyTempFileProgressEvent OnCopyTempFileProgress;
    TZVConfirmOverwriteEvent OnConfirmOverwrite;
    TZVConfirmProcessFileEvent OnConfirmProcessFile;
    TZVNotifyEvent AfterOpen;
    TZVOnPasswordEvent OnPassword;
    TZVProcessFileFailureEvent OnProcessFileFailure;
    TZVOnRequestVolumeEvent OnRequestBlankVolume;
    TZVOnRequestEndVolumeEvent OnRequestFirstVolume;
    TZVOnRequestEndVolumeEvent OnRequestLastVolume;
    TZVOnRequestVolumeEvent OnRequestMiddleVolume;
    TZVOnRequestVolumeEvent OnDiskFull;
    TZVOnStoreFileEvent OnStoreFile;
    TZVOnExtractFileEvent OnExtractFile;

    // Opening, checking and closing.
    // Opens the archive file, read-write when allowed, else read-only. A
    // missing file is made a new archive, created only where nothing lies
    // at the name: a folder, a link (also one that leads nowhere) or a file
    // another program made meanwhile stays as it is, and error 77 gives the
    // system's reason. A failure removes only the file the call made.
    // A new archive file holds its empty directory from the start.
    void OpenZip();
    // fmCreate makes a new archive, emptying a file of that name; an archive
    // of one file holds its empty directory at once, a split or spanned set
    // is written by its commit.
    void OpenZipMode(TZVFileMode mode);
    void OpenZipStream(TZVStream& stream); // an archive in a stream the caller owns
    bool CheckArchiveFile();
    // Commits an update still pending (begun and not ended) and closes the
    // archive; when that commit fails, the archive is closed as it was and
    // the failure raised as EndUpdate raises it. The destructor closes
    // without raising.
    void CloseZip();
    bool Active() const { return active_; }

    // Extraction and test. A mask is taken in the form entry names are
    // stored in (NormalEntryName), as are those of DeleteFiles and
    // UpdateFiles: the name given to an add or rename finds its entry.
    void ExtractMatching(const std::string& mask, int32_t searchAttr = kDefaultSearchAttr,
                         const std::string& exclusionMask = "");
    void TestMatching(const std::string& mask, int32_t searchAttr = kDefaultSearchAttr,
                      const std::string& exclusionMask = "");
    void ExtractEntryToStream(int32_t index, TZVStream& target);
    bool FindFirstEntry(TZVArchiveItem& item, const std::string& mask,
                        int32_t searchAttr = kDefaultSearchAttr,
                        const std::string& exclusionMask = "");
    bool FindNextEntry(TZVArchiveItem& item);

    // Updates: between BeginUpdate and the matching EndUpdate the changes are
    // collected; EndUpdate (or CloseZip) commits them. The adding calls
    // outside an update commit at once. A commit either makes the update
    // (leaving out, with a warning, the entries whose failure the failure
    // handler skipped) or leaves the archive as it was and raises the
    // failure, also one the handler (or, without one, the default answer)
    // aborted for, and one of an entry whose bytes had reached a later
    // volume of a split or spanned archive when it failed, which cannot be
    // left out; where even the archive as it was cannot be written back,
    // error 74 names the file that holds its bytes. A cancelled commit
    // leaves the archive as it was and raises nothing.
    // An update of an archive file holds it against other writers from its
    // start (BeginUpdate, or the adding call outside an update) to the end
    // of its commit (zv_update_lock.h): it is refused at its start with
    // error 76 while another writer (another program, or another archiver
    // of this one) holds the archive, and at its start or its commit with
    // error 75 when the archive changed since this archiver read or last
    // wrote it; the archive is then left as the other writer made it, and
    // is opened again to be updated. A new split or spanned set, written
    // once, is not held.
    void BeginUpdate();
    void EndUpdate();
    // Files below BaseDir whose names match the mask by the file system's
    // rule (MatchesDiskName). A file whose entry name the archive holds in
    // another case, or that another file of the update is stored under, is
    // left out with a warning, as that entry is another file's.
    void AddFiles(const std::string& mask);
    // AddFiles, then the commit deletes the files it stored, and only those.
    void MoveFiles(const std::string& mask);
    void AddFromBuffer(const std::string& entryName, const std::string& data);
    void DeleteFiles(const std::string& mask);
    void UpdateFiles(const std::string& mask); // refresh from the disk files
    // The entry is found by its name as given, else in the form names are
    // stored in; the new name is stored in the form an add stores it in
    // (NormalEntryName). A folder entry (one without data) renamed to a name
    // without the trailing "/" gets it, so that it stays a folder to every
    // reader.
    void RenameEntry(const std::string& oldName, const std::string& newName);

    // The open archive.
    int32_t Count() const;
    const TDirItem& Entry(int32_t index) const;
    std::string ArchiveComment() const;
    int64_t StubOffset() const;

    // Run state of the last operation.
    int32_t FilesDone() const { return filesDone_; }
    int32_t FilesInRun() const { return filesInRun_; }
    bool Cancelled() const { return cancel_; }
    // Entries of the last run that were skipped because no password fitted,
    // and entries whose processing failed.
    const std::vector<std::string>& SkippedFiles() const { return skippedFiles_; }
    // Damage that reading worked around, one line each, naming the entry it
    // concerns: the files at the names of the archive's journals that the
    // open left alone (another user's, a link...: zv_journal_recovery.h),
    // what opening found in the directory (rebuilt from the local headers,
    // bytes before the first entry, an entry cut short by the end of the
    // file or running into the next one, a local header cut short, a wrong
    // entry count, a directory offset or length that misses where the
    // directory lies, a Zip64 end record that disagrees with the end
    // record), then the entries of the last run whose local header is
    // damaged or differs from the central one; after an update, the files
    // from the disk it left out (their entry name taken, see AddFiles), the
    // damaged entries it left out, the entries it copied with such a header
    // as it was, those it left out as their data could not be copied or
    // written, and the replaced ones that kept their old data as their new
    // data could not be written. The entries themselves are read as far as
    // they are sound.
    std::vector<std::string> Warnings() const;
    int32_t FailedFiles() const { return failedFiles_; }
    // Files the last extraction wrote and kept, and their bytes on disk.
    // Files done counts every entry that was processed, also one skipped for
    // its password or left alone by the overwrite mode; these count only what
    // is on disk now.
    int32_t FilesWritten() const { return filesWritten_; }
    uint64_t BytesWritten() const { return bytesWritten_; }

    // Zip64 use when writing; published by TZipVault.
    TZip64Mode Zip64Mode = TZip64Mode::zmAuto;

    // Not published: lets reading rebuild a damaged directory.
    bool Repair = true;
    // 1: PK signatures; 0: the alternative set.
    uint8_t FormatFlag = 0;
    // The method written for new entries (8 deflate, 0 stored).
    int32_t CompressionMethod() const { return compressionMethod_; }

    // The volume's file name for a volume index (-1 for the last volume).
    std::string MakeVolumeName(const std::string& name, int32_t index, bool testExists);

protected:
    virtual void InitCompressionMethod();
    virtual void DoOverallProgress(TZVProcessOperation operation, TZVProgressPhase phase,
                                   bool& cancel, double progress);
    virtual void DoFileProgress(const std::string& name, TZVProcessOperation operation,
                                bool& cancel, TZVProgressPhase phase, double progress);
    virtual void DoCopyTempFileProgress(TZVProgressPhase phase, bool& cancel, double progress);
    virtual void DoConfirmOverwrite(const std::string& source, std::string& target, bool& confirm);
    virtual void DoConfirmProcessFile(const std::string& name, TZVProcessOperation operation,
                                      bool& confirm);
    virtual void DoPassword(const std::string& name, std::string& password, bool& skip);
    virtual void DoProcessFileFailure(const std::string& name, TZVProcessOperation operation,
                                      TZVAction& action, const std::string& message,
                                      int32_t errorCode, int32_t nativeError);
    virtual void DoRequestBlankVolume(int32_t index, std::string& name, bool& cancel);
    virtual void DoRequestFirstVolume(std::string& name, bool& cancel);
    virtual void DoRequestLastVolume(std::string& name, bool& cancel);
    virtual void DoRequestMiddleVolume(int32_t index, std::string& name, bool& cancel);
    virtual void DoDiskFull(int32_t index, std::string& name, bool& cancel);
    virtual void DoStoreFile(std::string& name, uint32_t& attributes, std::string& comment,
                             const std::string& originalName);
    virtual void DoExtractFile(std::string& name, uint32_t& attributes, const std::string& comment);

    int32_t compressionMethod_ = -1;

private:
    friend class TZVDirManager;
    friend class TZVCommitTarget;

    // Opening (zv_open.cpp).
    void OpenArchive();
    void ReadExistingArchive();
    void OpenPlainArchive();
    void OpenExeArchive();
    void DetectSpanningMode(bool endFound);
    bool SearchEndRecord();
    void ReleaseStream();
    // OpenZip's creation of a missing file, which leaves nothing behind on failure.
    void CreateNamedArchive();
    // Writes a new archive file's empty directory (behind its stub) and
    // flushes it with its folder, so that the file is an archive from the
    // moment it exists: another archiver that opens it before the first
    // commit, or any open after a program that died before that commit,
    // reads an empty archive. Raises error 77 when it cannot be written.
    void WriteNewArchiveDirectory();
    // Takes the archive file's identity as read now (none for an archive in
    // memory or in a caller's stream that is no file).
    void RememberArchiveAsRead();
    // Changes to an archive file opened read-only raise error 32.
    void RefuseReadOnlyArchive();

    // Updates in place met by an open (zv_open_updates.cpp).
    // The file the archive is read from and written to, its own or a
    // caller's file stream; null for an archive in memory or in another
    // stream.
    const TZVFileStream* ArchiveFile() const;
    // Runs `read` (which starts anew each time) on the archive file open as
    // `fd` at `path` after the open's undoing of an interrupted update
    // (zv_journal_recovery.h), and again where another program's update in
    // place changed the archive meanwhile; waits a bounded time for such an
    // update to end, then raises error 78. A directory is thus never read
    // from an archive cut by an update at work.
    void ReadUnlessRewritten(int fd, const std::string& path, const std::function<void()>& read);
    void TakeJournalFindings(const std::string& path);
    // A failure of the open that names the files at journals' names it left
    // alone: one of them may hold what the archive lacks.
    EZVException WithJournalWarnings(const EZVException& failure) const;

    // Volumes (zv_volumes.cpp).
    void OpenVolume(const TZVVolumeNumberInfo& info);
    void OpenVolumeForWriting(const TZVVolumeNumberInfo& info);
    bool FileExistsAnyCase(const std::string& name) const;
    std::string ExistingName(const std::string& name) const;
    bool IsMultiVolume() const { return spanningMode_ != TZVSpanningMode::smNone; }
    // Reads, continuing on the next volumes when the current one ends.
    size_t ReadAcross(void* buffer, size_t count);
    void ReadAcrossExactly(void* buffer, size_t count);
    void SkipAcross(int64_t count);
    TZVStream& Stream();

    // Extraction (zv_extract.cpp).
    bool SearchEntry(TZVArchiveItem& item);
    bool MatchEntryName(const std::string& name, const std::string& mask) const;
    // The entry a caller names: the one of the name as given (compared
    // without case), else the one of the form every way in stores a name
    // in (NormalEntryName), which an add or rename of the name given made;
    // -1 when there is none.
    int32_t IndexOfEntryName(const std::string& name) const;
    void SelectMatching(const std::string& mask, int32_t searchAttr,
                        const std::string& exclusionMask);
    void RunOperation(TZVProcessOperation operation);
    void ProcessEntry(int32_t& index, TZVProcessOperation operation, bool& removed);
    // Raises errors 63, 61 and 65 for a name that names no file inside the
    // folder it is extracted to (empty, leaving it, cut by a NUL): such a
    // name is neither extracted nor given to an entry.
    void CheckEntryName(const std::string& name) const;
    void ExtractEntry(int32_t index, const std::string& name, const std::string& folder);
    void TestEntry(int32_t index);
    void UpdateEntryFromDisk(int32_t index, const std::string& name, const std::string& folder);
    bool DecodeEntryData(const TDirItem& item, TZVStream& target);
    bool InflateEntry(const TDirItem& item, const TZVLocalHeader& local, uint64_t compressedSize,
                      TZVStream& target, uint64_t& produced, uint32_t& crc);
    // Decodes the component's block format; `recognised` tells whether the
    // data starts with a header of that format for this entry (its total
    // size and block count fit), so that a failure after it is damage.
    bool DecodeBlockFormat(const TDirItem& item, uint64_t compressedSize, TZVStream& target,
                           uint64_t& produced, uint32_t& crc, bool& recognised);
    bool ReportProgress(const std::string& name, TZVProcessOperation operation, uint64_t done,
                        uint64_t total);
    void CheckCanOperate() const;

    // Collecting an update (zv_update.cpp) and committing it (zv_commit.cpp).
    void CreateArchive();
    void CommitUpdates();
    // Takes the damaged entries (TDirItem::Damage), whose data the commit
    // would copy, out of the list with a warning each: their headers would
    // describe bytes the archive written does not hold whole. An entry the
    // update gives new data is no longer damaged.
    void LeaveOutDamagedEntries();
    // Writes the entries from `first` on; answers the failure the update
    // was aborted for, or null.
    std::exception_ptr WriteEntriesFrom(int32_t first, TZVCommitTarget& target);
    bool AddEntry(int32_t index);
    void CompressEntry(TDirItem& item, TZVStream& source, int64_t sourceSize, TZVStream& out,
                       uint64_t& compressedSize, uint32_t& crc);
    void CopyOldEntry(int32_t index, TZVStream& tempCopy, int64_t tempBase);
    void CopyTempToVolumes(TZVStream& temp, size_t headerLength, uint32_t& disk, int64_t& offset);
    // Writes to the archive; across volumes in a split or spanned archive.
    // With keepWhole the bytes start on a fresh volume unless they fit on
    // the current one. The first byte's volume and position are left in
    // lastWriteDisk_ and lastWriteOffset_. Raises error 46 when even a fresh
    // volume has no room, and the stream's own failure (naming the file and
    // the system's reason) when a write comes up short.
    void WriteSpanned(const uint8_t* data, size_t count, bool keepWhole);
    void NextVolumeForWriting();
    // Moves to a fresh volume unless `count` bytes fit on the current one.
    void MakeRoomFor(size_t count);
    // What the current volume still takes: the free room of its drive, within
    // the volume size limit.
    int64_t RoomOnVolume();
    void WriteCentralDirectory(bool positionKnown);
    // The bytes the entry's name field holds in the archive.
    std::string NameFieldOf(const TDirItem& item) const;
    // Raises error 68 when that field would not fit a header's length field.
    void CheckNameFieldLength(const TDirItem& item) const;
    // The test of a name every way into an archive (an add from files or a
    // buffer, a rename) makes: the names extraction refuses, and a name
    // that starts with a drive, which readers on other systems write there.
    void CheckNewEntryName(const std::string& name) const;
    void PrepareEntry(const std::string& file, TZVProcessOperation operation);
    void FillNewHeader(TDirItem& item, const std::string& file, bool fromDisk);
    void AddPrepared(TDirItem item);
    void CollectFiles(const std::string& folder, const std::string& mask,
                      TZVProcessOperation operation);
    void EnsureUpdate(const std::function<void()>& change);
    // Takes the update's hold on the archive file, or raises error 76 or 75.
    void LockForUpdate();
    void FinishCommitOfMoves();
    // A new temporary file in TempDir (or the system's temporary folder)
    // without a name, so that nothing is left of it however the program
    // ends; raises EZVStreamError when it cannot be made.
    std::unique_ptr<TZVFileStream> GetTempFile() const;

    TZVCompressionLevel compressionLevel_ = TZVCompressionLevel::clFastest;
    uint8_t compressionMode_ = 1;
    TZVSpanningMode spanningMode_ = TZVSpanningMode::smNone;
    bool inMemory_ = false;

    // Run state.
    int32_t filesDone_ = 0;
    int32_t filesInRun_ = 0;
    bool cancel_ = false;
    bool progressWanted_ = false;
    bool skipFile_ = false;
    double bytesProcessed_ = 0;
    double bytesInEntry_ = 0;
    std::vector<std::string> skippedFiles_;
    std::vector<std::string> runWarnings_;
    // What the update being gathered has to say (the files it left out):
    // the first of its commit's warnings.
    std::vector<std::string> updateWarnings_;
    int32_t failedFiles_ = 0;
    int32_t filesWritten_ = 0;
    uint64_t bytesWritten_ = 0;
    // Device and inode of each file the current extraction wrote -> the
    // entry that wrote it.
    std::map<std::pair<uint64_t, uint64_t>, std::string> writtenThisRun_;

    int32_t updateCount_ = 0;
    // The archive file as this archiver last read or wrote it, and the
    // current update's hold on it.
    std::optional<TZVFileIdentity> archiveAsRead_;
    std::unique_ptr<TZVUpdateLock> updateLock_;
    // What the open found at the names of the archive's journals: files
    // left alone, and another user's interrupted update, which keeps this
    // archiver from updating the archive.
    std::vector<std::string> journalWarnings_;
    std::string foreignUpdate_;
    bool active_ = false;
    bool callerStream_ = false;
    TZVFileMode fileMode_ = fmOpenRead;
    TZVVolumeNumberInfo currentVolume_;
    std::unique_ptr<TZVDirManager> dirManager_;
    std::unique_ptr<TZVStream> ownStream_;
    TZVStream* stream_ = nullptr;
    std::string workingDir_;
    std::string currentVolumeName_;
    // Writing across volumes: bytes on the current volume.
    uint32_t lastWriteDisk_ = 0;
    int64_t lastWriteOffset_ = 0;

    // The component's own generator for encryption headers, so writing an
    // archive never changes the program's random sequence.
    std::mt19937 random_;
};

} // namespace zv
