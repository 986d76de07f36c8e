// Selecting entries by mask and running extraction and test over them.

#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "zip/zv_archiver.h"
#include "zip/zv_cipher.h"
#include "zip/zv_dir_manager.h"
#include "zip/zv_local_check.h"
#include "zip/zv_masks.h"
#include "zip/zv_names.h"

namespace zv {

namespace {

// Deflated data is read (and decrypted in place) in blocks of up to 1 MiB, so
// an entry costs few reads and the cipher runs over long stretches.
constexpr size_t kReadBlockSize = 0x100000;
// Inflated data, and stored data as read, is checked and written in blocks of
// this size: the block is still in the core's cache when the CRC and the
// write read it. Blocks of 1 MiB leave the cache before that: they made the
// extraction of deflated text take about 1.7 times as long, and of stored
// text about 1.3 times.
constexpr size_t kWriteBlockSize = 0x10000;

// The component's one process-wide lock: all archivers run their operations
// one at a time. Recursive, so an event handler may start another run.
std::recursive_mutex& ProcessLock()
{
    // A static inside the function is built once, on the first call, even when two threads make
    // that call together, and every caller gets the same mutex.
    static std::recursive_mutex lock;
    return lock;
}

// The register starts at 0xFFFFFFFF and is carried from block to block; only the final comparison
// in DecodeEntryData inverts it. Inverting around crc32 cancels zlib's own inversions. The start
// value reaches zlib as 0, its start for an empty sum, so an entry without data ends with CRC 0.
uint32_t CrcUpdate(uint32_t crcRegister, const uint8_t* data, size_t count)
{
    // zlib's CRC-32 inverts on entry and exit; the register here does not.
    return ~static_cast<uint32_t>(
        crc32(~crcRegister & 0xFFFFFFFFu, data, static_cast<uInt>(count)));
}

// The trailing slash goes first so that a folder entry counts as lying in its parent: "Docs/Sub/"
// belongs to the folder "docs", not to itself. The lower case matches the form SearchEntry gives
// the mask's folder.
std::string FolderPart(std::string name)
{
    if (!name.empty() && name.back() == '/')
        name.pop_back();
    return LocaleLowerText(ExtractFilePath(name));
}

// Only a refusal for lack of permission counts. A missing file or a read-only file system fails
// with another errno and is left for the later file operations to report.
bool IsReadOnlyFile(const std::string& path)
{
    return ::access(path.c_str(), W_OK) != 0 && errno == EACCES;
}

// Gives the time in the layout of a zip header, date in the upper 16 bits and time in the lower,
// so that it can be compared with an entry's time as one number. It is 0 where the file cannot be
// examined; stat follows links, so for a link this is the time of the file it points to.
int32_t FileDosTime(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return 0;
    return static_cast<int32_t>(UnixToDosDateTime(info.st_mtime));
}

// The first folder of a path below `folder` that is a link already there
// (as a path below `folder`), or "": a file or folder made below it would
// land where the link points, which may be outside the destination.
std::string LinkOnTheWay(const std::string& folder, const std::string& relative)
{
    // Tests each prefix that ends at a slash: for "a/b/c.txt" these are "a" and "a/b". The last
    // part is not tested here; for a file, ExtractEntry removes a link of that name instead of
    // writing through it. The prefix is appended directly to `folder`, which therefore has to end
    // with a slash.
    for (size_t slash = relative.find('/'); slash != std::string::npos;
         slash = relative.find('/', slash + 1)) {
        const std::string part = relative.substr(0, slash);
        struct stat info {};
        // lstat examines the link itself, where stat would report the folder behind it and hide
        // the link.
        if (::lstat((folder + part).c_str(), &info) != 0)
            return ""; // nothing below a missing folder exists yet
        if (S_ISLNK(info.st_mode))
            return part;
    }
    return "";
}

// Method 99 is refused as AES only together with the extra block 0x9901. Without that block the
// number is left to the component's own block format.
constexpr uint16_t kAesMethod = 99;
constexpr uint16_t kAesBlock = 0x9901;

// The name of a standard method this component does not decode, or "".
const char* UnsupportedMethodName(uint16_t method)
{
    switch (method) {
    case 1:
        return "Shrink";
    case 2:
    case 3:
    case 4:
    case 5:
        return "Reduce";
    case 6:
        return "Implode";
    case 12:
        return "bzip2";
    case 14:
        return "LZMA";
    case 20:
    case 93:
        return "zstd";
    case 95:
        return "XZ";
    case 96:
        return "JPEG";
    case 98:
        return "PPMd";
    // An empty name does not mean the method is supported. It lets DecodeEntryData try the
    // component's block format, provided the entry's needed version is 11 or higher. A number
    // added to the cases above would never get that far.
    default:
        return "";
    }
}

bool HasExtraBlock(const TDirItem& item, uint16_t id)
{
    return std::any_of(item.Extra.begin(), item.Extra.end(),
                       [id](const TZVExtraBlock& block) { return block.Id == id; });
}

std::string MethodText(uint16_t method, const std::string& name)
{
    // Gives "12 (bzip2)" for a known method and the bare number, such as "97", where there is no
    // name.
    return std::to_string(method) + (name.empty() ? "" : " (" + name + ")");
}

} // namespace

std::vector<std::string> TZVBaseArchiver::Warnings() const
{
    // Collected in a fixed order: the journal's warnings, the repairs made while the directory was
    // read, then those of the last run. The caller gets a copy, which a later run does not change.
    // Without a directory manager the repairs are left out.
    std::vector<std::string> warnings = journalWarnings_;
    if (dirManager_)
        warnings.insert(warnings.end(), dirManager_->Repairs.begin(), dirManager_->Repairs.end());
    warnings.insert(warnings.end(), runWarnings_.begin(), runWarnings_.end());
    return warnings;
}

// Has to come before SelectMatching and RunOperation, which use dirManager_ without a test of
// their own. Code 13 reports an archive that is not open, code 26 an update still waiting for its
// EndUpdate.
void TZVBaseArchiver::CheckCanOperate() const
{
    if (!active_ || !dirManager_)
        throw EZVException(13, this);
    if (updateCount_ > 0)
        throw EZVException(26, this);
}

// Checks the state, marks the matching entries, then lets RunOperation work through the marks. A
// mask that matches nothing is no error: the run then has no entries and only reports its start
// and end.
void TZVBaseArchiver::ExtractMatching(const std::string& mask, int32_t searchAttr,
                                      const std::string& exclusionMask)
{
    CheckCanOperate();
    SelectMatching(mask, searchAttr, exclusionMask);
    RunOperation(poExtract);
}

// Follows the same path as ExtractMatching, but poTest decodes each entry into a temporary file
// and leaves the destination folder alone.
void TZVBaseArchiver::TestMatching(const std::string& mask, int32_t searchAttr,
                                   const std::string& exclusionMask)
{
    CheckCanOperate();
    SelectMatching(mask, searchAttr, exclusionMask);
    RunOperation(poTest);
}

void TZVBaseArchiver::SelectMatching(const std::string& mask, int32_t searchAttr,
                                     const std::string& exclusionMask)
{
    // Marks left from an earlier call would otherwise be processed along with the new matches.
    dirManager_->Items.ClearSelection();
    TZVArchiveItem item;
    for (bool found = FindFirstEntry(item, mask, searchAttr, exclusionMask); found;
         found = FindNextEntry(item))
        dirManager_->Items.Ref(item.Index).Selected = true;
}

// Prepares `item` as the cursor of a search: the mask in its normal form, the attributes and the
// start index stay in it, and FindNextEntry goes on from there. The caller has to pass the same
// item on unchanged between the calls.
bool TZVBaseArchiver::FindFirstEntry(TZVArchiveItem& item, const std::string& mask,
                                     int32_t searchAttr, const std::string& exclusionMask)
{
    std::string m = mask;
    // Entry names hold a drive only in the mode spFullPathWithDrive; in the other modes a drive in
    // the mask would keep it from matching.
    if (Options.StorePath != TZVStorePathMode::spFullPathWithDrive)
        m.erase(0, ExtractFileDrive(m).size());
    // In the form names are stored in, so that the name given to an add or
    // a rename finds its entry ("./a\\b.txt" is "a/b.txt").
    m = NormalEntryName(m);
    if (m.size() > 259)
        m.resize(259);
    item.Mask = m;
    item.ExclusionMask = exclusionMask;
    item.SearchAttr = searchAttr;
    item.MaskHasWildcards = m.find_first_of("*?") != std::string::npos;
    item.Index = 0;
    return SearchEntry(item);
}

bool TZVBaseArchiver::FindNextEntry(TZVArchiveItem& item)
{
    // The index still points at the last hit, so it moves on by one first. After a failed search
    // it stands at or past the end, and further calls keep answering false.
    ++item.Index;
    return SearchEntry(item);
}

bool TZVBaseArchiver::MatchEntryName(const std::string& name, const std::string& mask) const
{
    if (mask.empty())
        return false;
    // A name without wildcards names one entry: the DOS rules below, which
    // take "a.txt." for "a.txt", would delete or extract others with it.
    if (mask.find_first_of("*?") == std::string::npos)
        return MatchesMask(name, mask, true);
    // Under DOS rules "*.*" also means names without a dot. It is reduced to "*", so "a*.*"
    // becomes "a*" and finds "abc" as well as "abc.txt".
    std::string rewritten = mask;
    auto star = rewritten.find("*.*");
    if (star != std::string::npos)
        rewritten = rewritten.substr(0, star) + "*" + rewritten.substr(star + 3);
    // A final dot asks for names without an extension. "*." is matched as "*", and the extension
    // test below then keeps "readme" and "readme." but turns "a.txt" away.
    bool endsWithDot = mask.back() == '.';
    if (endsWithDot)
        rewritten.pop_back();
    std::string n = name;
    if (!n.empty() && n.back() == '.')
        n.pop_back();
    if (!MatchesMask(n, rewritten, true))
        return false;
    if (endsWithDot) {
        std::string ext = ExtractFileExt(name);
        return ext.empty() || ext == ".";
    }
    return true;
}

int32_t TZVBaseArchiver::IndexOfEntryName(const std::string& name) const
{
    // The name as given goes first, so that an entry stored in an unusual form, such as with a
    // backslash, can be reached by its exact name. The normal form is tried only when that fails,
    // and a negative result means neither was found. An archive must be open, as dirManager_ is
    // not tested.
    TZVDirArray& items = dirManager_->Items;
    const int32_t asGiven = items.IndexOfName(name);
    return asGiven >= 0 ? asGiven : items.IndexOfName(NormalEntryName(name));
}

// Walks the entries from item.Index on and stops at the first that passes the folder, name and
// attribute tests, then copies its data into `item`. Nothing is remembered elsewhere, so several
// searches can run side by side, each with its own item.
bool TZVBaseArchiver::SearchEntry(TZVArchiveItem& item)
{
    if (!dirManager_)
        return false;
    const TZVDirArray& items = dirManager_->Items;
    for (int32_t i = std::max(item.Index, 0); i < items.Count(); ++i) {
        const TDirItem& entry = items.Ref(i);
        if (!Options.Recurse &&
            FolderPart(entry.Name) != LocaleLowerText(ExtractFilePath(item.Mask)))
            continue;
        // The closing separator of a folder entry is dropped from the copy, so that the mask
        // "docs" finds "docs/".
        std::string name = entry.Name;
        if (!name.empty() && (name.back() == '/' || name.back() == '\\'))
            name.pop_back();
        // The mask may fit the whole path or the last part alone. With Recurse, "a.txt" therefore
        // also finds "docs/a.txt".
        if (!MatchEntryName(name, item.Mask) && !MatchEntryName(ExtractFileName(name), item.Mask))
            continue;
        uint32_t attributes = entry.Header.ExternalAttributes;
        bool refused = false;
        // Hidden, system, volume label and folder entries are found only if SearchAttr has each
        // such bit that the entry has. With SearchAttr 0x10 a folder (0x10) passes and a hidden
        // folder (0x12) does not. Other bits, such as read-only, never turn an entry away.
        for (uint32_t bit : {0x02u, 0x04u, 0x08u, 0x10u})
            refused =
                refused || ((attributes & bit) && !(static_cast<uint32_t>(item.SearchAttr) & bit));
        if (refused)
            continue;
        item.Index = i;
        item.FileName = ExtractFileName(name);
        item.StoredPath = ExtractFilePath(entry.Name);
        item.CompressedSize = entry.CompressedSize();
        item.UncompressedSize = entry.UncompressedSize();
        // The rate is the share saved: 1000 bytes packed into 250 give 75. Data that grew gives 0
        // instead of a negative rate, and an entry of size 0 counts as 100, which also avoids the
        // division by zero.
        item.CompressionRate =
            item.UncompressedSize == 0
                ? 100.0
                : std::max(0.0, (1.0 - static_cast<double>(item.CompressedSize) /
                                           static_cast<double>(item.UncompressedSize)) *
                                    100.0);
        item.Encrypted = entry.IsEncrypted();
        item.DosDateTime = (static_cast<uint32_t>(entry.Header.Date) << 16) | entry.Header.Time;
        item.Crc = entry.Header.Crc32;
        item.ExternalAttributes = attributes;
        item.Comment = entry.Comment;
        return true;
    }
    item.Index = items.Count();
    return false;
}

// Runs one operation over the selected entries. Each entry is confirmed, processed and, on an
// EZVException, handed to the failure handler, whose action decides between retry, skip and abort.
// The lock is held for the whole run, event handlers included, so a slow handler holds up the
// other archivers too.
void TZVBaseArchiver::RunOperation(TZVProcessOperation operation)
{
    std::lock_guard<std::recursive_mutex> guard(ProcessLock());
    TZVDirArray& items = dirManager_->Items;
    filesDone_ = 0;
    filesInRun_ = 0;
    // Counted before the loop because ReportProgress divides by it to get the overall percentage.
    for (int32_t i = 0; i < items.Count(); ++i)
        filesInRun_ += items.Ref(i).Selected ? 1 : 0;
    cancel_ = false;
    progressWanted_ = true;
    skippedFiles_.clear();
    runWarnings_.clear();
    failedFiles_ = 0;
    // Name collisions are looked for within one run only. A file left by an earlier run falls
    // under OverwriteMode like any other existing file.
    writtenThisRun_.clear();
    filesWritten_ = 0;
    bytesWritten_ = 0;
    bool extracting = operation == poExtract || operation == poTest;
    bool aborted = false;
    if (extracting)
        DoOverallProgress(operation, TZVProgressPhase::ppStart, cancel_, 0.0);
    // The index is not advanced here: after a deletion the next entry has moved to position i, and
    // stepping on would pass over it.
    for (int32_t i = 0; !cancel_ && i < items.Count();) {
        if (!items.Ref(i).Selected) {
            ++i;
            continue;
        }
        items.Ref(i).Operation = operation;
        // A copy, since poDelete removes the item this name comes from.
        std::string name = items.Ref(i).Name;
        bool removed = false;
        TZVAction action;
        bool failed;
        do {
            // Both are set anew for each attempt. aaSkip ends the loop after a success and is also
            // what happens when the failure handler leaves the action alone.
            action = TZVAction::aaSkip;
            failed = false;
            try {
                bool confirm = true;
                DoConfirmProcessFile(name, operation, confirm);
                // A refused entry leaves the retry loop here. It counts neither as done nor as
                // failed, and the run goes on with the next one.
                if (!confirm)
                    break;
                std::string folder = DefaultBaseFolder(BaseDir, workingDir_);
                if (extracting) {
                    DoFileProgress(name, operation, cancel_, TZVProgressPhase::ppStart, 0.0);
                    if (cancel_)
                        break;
                }
                switch (operation) {
                case poDelete:
                    items.Delete(i);
                    removed = true;
                    break;
                case poUpdate:
                    UpdateEntryFromDisk(i, name, folder);
                    break;
                case poExtract:
                    ExtractEntry(i, name, folder);
                    break;
                case poTest:
                    TestEntry(i);
                    break;
                default:
                    break;
                }
                if (extracting)
                    DoFileProgress(name, operation, cancel_, TZVProgressPhase::ppEnd, 100.0);
                // Counts entries dealt with, not files written: one whose existing file was kept
                // is included here but not in filesWritten_.
                if (!cancel_)
                    ++filesDone_;
            } catch (const EZVException& error) {
                // Only an EZVException is handled per entry. An exception of another kind leaves
                // the run, and the guard releases the lock on the way out.
                failed = true;
                DoProcessFileFailure(name, operation, action, error.what(), error.ErrorCode(),
                                     error.NativeError());
                // Trying again cannot change what the archive holds: an
                // unsafe, empty or colliding name stays so, and the entry is
                // skipped.
                bool nameFault = error.NativeError() == kErrUnsafeEntryName ||
                                 error.NativeError() == kErrEmptyEntryName ||
                                 error.NativeError() == kErrNameCollision ||
                                 error.NativeError() == kErrNulInEntryName;
                if (nameFault && action == TZVAction::aaRetry)
                    action = TZVAction::aaSkip;
            }
        } while (action == TZVAction::aaRetry);
        // Stands behind the retry loop, so an entry that fails twice and then succeeds is not
        // counted, and one that keeps failing is counted once.
        if (failed)
            ++failedFiles_;
        if (action == TZVAction::aaAbort) {
            aborted = true;
            break;
        }
        if (cancel_)
            break;
        if (!removed)
            ++i;
    }
    if (extracting)
        DoOverallProgress(operation, TZVProgressPhase::ppEnd, cancel_, 100.0);
    // An update that was cancelled or aborted is no longer pending; with the count left above 0,
    // CheckCanOperate would refuse later runs.
    if (cancel_ || aborted)
        updateCount_ = 0;
}

// The first fault found decides the error code. RunOperation knows the three codes raised here as
// name faults and does not retry them.
void TZVBaseArchiver::CheckEntryName(const std::string& name) const
{
    if (name.empty())
        throw EZVException(kErrEmptyEntryName, this);
    if (IsUnsafeEntryName(name))
        throw EZVException(kErrUnsafeEntryName, this, name);
    if (name.find('\0') != std::string::npos)
        throw EZVException(kErrNulInEntryName, this, name);
}

// Works in a fixed order: settle the target name and check it, make the folders, decide about an
// existing file, decode into a new file, then set its time and attributes. A return before the
// file is created leaves the entry without output but is not a failure.
void TZVBaseArchiver::ExtractEntry(int32_t index, const std::string& name,
                                   const std::string& folder)
{
    const TDirItem& entry = dirManager_->Items.Ref(index);
    uint32_t attributes = entry.Header.ExternalAttributes;
    bool directory = entry.IsDirectory();
    std::string targetName = name;
    DoExtractFile(targetName, attributes, entry.Comment);
    // Done before the check, so that "..\x" is judged as "../x", the path it would become.
    std::replace(targetName.begin(), targetName.end(), '\\', '/');
    // Nothing is ever written outside the destination folder.
    CheckEntryName(targetName);
    std::string relative = ExtractedPathOf(targetName);
    if (!Options.CreateDirs) {
        // Without CreateDirs only the last part of the name is kept: "docs/a.txt" is written as
        // "a.txt". Files of the same name from different folders then meet in one place, which the
        // test on writtenThisRun_ below catches.
        std::string trimmed = relative;
        while (!trimmed.empty() && trimmed.back() == '/')
            trimmed.pop_back();
        relative = ExtractFileName(trimmed);
    } else {
        // Nothing is written through a link: it would take the file out of
        // the destination, or to another place in it than its name says.
        const std::string link = LinkOnTheWay(folder, relative);
        if (!link.empty())
            throw EZVException(kErrWriteThroughLink, this, link);
        // Makes the folders above the target. It has to follow the link test, or folders could
        // already have been made on the far side of a link.
        std::string folders = ExtractFilePath(folder + relative);
        if (!ForceFolders(folders))
            throw EZVException(20, this, folders);
    }
    if (directory) {
        // A folder entry makes its folder, also when its name has no "/".
        std::string trimmed = relative;
        // What is left may be empty, for a name that stands for the destination folder itself;
        // there is nothing to make then.
        while (!trimmed.empty() && trimmed.back() == '/')
            trimmed.pop_back();
        if (Options.CreateDirs && !trimmed.empty() && !ForceFolders(folder + trimmed + "/"))
            throw EZVException(20, this, folder + trimmed);
        return;
    }
    if (relative.empty()) // a name of folder separators only: no file to write
        throw EZVException(kErrEmptyEntryName, this);
    std::string target = folder + relative;
    struct stat existing {};
    // lstat also finds a link that points nowhere, which stat would report as missing.
    if (::lstat(target.c_str(), &existing) == 0) {
        // Two entries whose names map to one file (a folder dropped, "\\"
        // for "/"): the later one would silently replace the earlier.
        const auto earlier = writtenThisRun_.find({existing.st_dev, existing.st_ino});
        // Files are compared by device and inode, so two spellings that the file system takes for
        // one name are recognised as well. The argument brings the inner quotes with it, and the
        // message reads: Entries "a" and "b" map to one file name.
        if (earlier != writtenThisRun_.end())
            throw EZVException(kErrNameCollision, this, earlier->second + "\" and \"" + name);
        // A folder in the file's place is never replaced.
        if (S_ISDIR(existing.st_mode))
            throw EZVException(19, this, target);
        // A write-protected file is kept silently, without asking and whatever OverwriteMode says.
        // The test for a regular file leaves links out, as access() would judge the file they
        // point to.
        if (!Options.ReplaceReadOnly && S_ISREG(existing.st_mode) && IsReadOnlyFile(target))
            return;
        int32_t entryTime = static_cast<int32_t>((static_cast<uint32_t>(entry.Header.Date) << 16) |
                                                 entry.Header.Time);
        switch (Options.OverwriteMode) {
        case TZVOverwriteMode::omPrompt: {
            // Starts as a refusal, so a handler that gives no answer keeps the existing file.
            bool confirm = false;
            DoConfirmOverwrite(name, target, confirm);
            if (!confirm)
                return;
            break;
        }
        case TZVOverwriteMode::omNever:
            return;
        case TZVOverwriteMode::omIfNewer:
            // Equal times keep the existing file, both here and under omIfOlder, so a second
            // extraction of the same entry leaves its file alone.
            if (FileDosTime(target) >= entryTime)
                return;
            break;
        case TZVOverwriteMode::omIfOlder:
            if (FileDosTime(target) <= entryTime)
                return;
            break;
        default:
            break;
        }
        // Only the name is removed, never the file it may point to: a link
        // to a file outside the folder leaves that file as it was.
        if (::unlink(target.c_str()) != 0)
            throw EZVException(19, this, target);
    }
    std::unique_ptr<TZVFileStream> file;
    try {
        file = std::make_unique<TZVFileStream>(target, fmCreate);
    } catch (const EZVStreamError&) {
        // Translated into an EZVException so that RunOperation can treat it as the failure of this
        // one entry.
        throw EZVException(19, this, target);
    }
    std::exception_ptr failure;
    try {
        ExtractEntryToStream(index, *file);
    } catch (...) {
        // Held back so that the file can be closed and the incomplete output removed first; it is
        // thrown on unchanged at the end.
        failure = std::current_exception();
    }
    if (Options.FlushBuffers && IsRemovableDrive(target))
        file->Flush();
    // The file is closed before its time is set, as a write still to come would replace that time
    // with the present one.
    file.reset();
    // Looked up again by index, because event handlers may have run since `entry` was taken.
    const TDirItem& done = dirManager_->Items.Ref(index);
    int64_t when =
        DosDateTimeToUnix((static_cast<uint32_t>(done.Header.Date) << 16) | done.Header.Time);
    struct timeval times[2] = {{static_cast<time_t>(when), 0}, {static_cast<time_t>(when), 0}};
    ::utimes(target.c_str(), times);
    // A skipped, cancelled or failed entry leaves no partial file behind. With
    // ExtractCorruptedFiles a damaged entry raises no error in ExtractEntryToStream, so its output
    // takes the other branch and stays.
    if (skipFile_ || cancel_ || failure) {
        ::unlink(target.c_str());
    } else {
        struct stat written {};
        if (::lstat(target.c_str(), &written) == 0) {
            // Remembers the file under its identity on disk together with the entry's name, for
            // the collision test of the entries that follow.
            writtenThisRun_[{written.st_dev, written.st_ino}] = name;
            bytesWritten_ += static_cast<uint64_t>(written.st_size);
        }
        ++filesWritten_;
        if (Options.SetAttributes && (attributes & kReadOnlyAttr))
            ::chmod(target.c_str(), 0444);
    }
    if (failure)
        std::rethrow_exception(failure);
}

// Runs the same decoding as an extraction, with its size and CRC checks, and raises the same
// errors; the decoded bytes are not used. Folder entries hold no data to test and pass at once.
void TZVBaseArchiver::TestEntry(int32_t index)
{
    if (dirManager_->Items.Ref(index).IsDirectory())
        return;
    std::unique_ptr<TZVFileStream> file;
    try {
        file = GetTempFile();
    } catch (const EZVStreamError&) {
        throw EZVException(19, this, TempFolder() + "FC");
    }
    ExtractEntryToStream(index, *file);
}

void TZVBaseArchiver::ExtractEntryToStream(int32_t index, TZVStream& target)
{
    if (!dirManager_ || index < 0 || index >= dirManager_->Items.Count())
        throw EZVException(16, this);
    // A copy, so the entry's data stays the same while decoding calls event handlers.
    TDirItem item = dirManager_->Items.Ref(index);
    TZVVolumeNumberInfo volume;
    volume.LastNumber = dirManager_->LastDiskNumber();
    volume.MakeNumbered(static_cast<int32_t>(item.DiskNumber()));
    OpenVolume(volume);
    // Offsets are unsigned in the header and signed in the stream. The limit keeps a damaged
    // offset above INT64_MAX from turning into a negative position.
    Stream().Seek(static_cast<int64_t>(std::min<uint64_t>(item.LocalHeaderOffset(), INT64_MAX)));
    bool ok = DecodeEntryData(item, target);
    // Incomplete or wrong data is an error only if the user neither cancelled nor skipped the
    // entry and did not ask to keep damaged output.
    if (!ok && !cancel_ && !ExtractCorruptedFiles && !skipFile_)
        throw EZVException(8, this);
}

// Answers false once a handler has cancelled, which tells the decoding loops to stop. An entry
// without any bytes to count is shown as complete.
bool TZVBaseArchiver::ReportProgress(const std::string& name, TZVProcessOperation operation,
                                     uint64_t done, uint64_t total)
{
    double part = total ? static_cast<double>(done) / static_cast<double>(total) : 1.0;
    bytesProcessed_ = static_cast<double>(done);
    bytesInEntry_ = static_cast<double>(total);
    DoFileProgress(name, operation, cancel_, TZVProgressPhase::ppProcess, part * 100.0);
    if (cancel_)
        return false;
    // The current entry counts by the part done: with one of four entries finished and the second
    // half read, (0.5 + 1) / 4 gives 37.5 percent. Outside a run there is no count to divide by,
    // and 100 is reported.
    double overall = filesInRun_ ? (part + filesDone_) / filesInRun_ * 100.0 : 100.0;
    DoOverallProgress(operation, TZVProgressPhase::ppProcess, cancel_, overall);
    return !cancel_;
}

// Reads the local header at the current position, decodes the data behind it by its method, and
// answers whether the output is whole. The name and extra field have to be read through, as their
// lengths in the local header decide where the data starts.
bool TZVBaseArchiver::DecodeEntryData(const TDirItem& item, TZVStream& target)
{
    TZVLocalHeaderRead read;
    TZVLocalHeader& local = read.Fixed;
    if (ReadAcross(&local, sizeof local) != sizeof local)
        return false;
    read.Name.assign(local.NameLength, '\0');
    if (ReadAcross(read.Name.data(), read.Name.size()) != read.Name.size())
        return false;
    read.Extra.resize(local.ExtraLength);
    if (ReadAcross(read.Extra.data(), read.Extra.size()) != read.Extra.size())
        return false;
    // The central directory decides; a local header that says otherwise or
    // is damaged is reported, as the archive is damaged or was changed by a
    // faulty writer.
    for (const std::string& fault : LocalHeaderFaults(item, read, NameFieldOf(item),
                                                      FormatFlag == 1 ? kLocalSig : kAltLocalSig))
        runWarnings_.push_back("\"" + item.Name + "\": " + fault);
    uint64_t compressedSize = item.CompressedSize();
    // In a single file the data cannot reach past the directory, so a size that claims more is
    // cut: data starting at 1000 before a directory at 5000 gives at most 4000 bytes. In a split
    // archive the data may go on in the next volume, and this position says nothing about its end.
    if (!IsMultiVolume()) {
        int64_t dataStart = Stream().Position();
        // A damaged entry lies behind the whole entries' end: it is read as
        // far as the file holds it.
        const int64_t end = item.Damage.empty() ? dirManager_->DirectoryStart : Stream().Size();
        int64_t limit = std::max<int64_t>(end - dataStart, 0);
        if (compressedSize > static_cast<uint64_t>(limit))
            compressedSize = static_cast<uint64_t>(limit);
    }
    uint32_t crc = 0xFFFFFFFFu;
    skipFile_ = false;
    uint64_t produced = 0;
    bool ok;
    const uint16_t method = item.Header.Method;
    const std::string methodName = UnsupportedMethodName(method);
    if (method == 0 || method == 8) {
        ok = InflateEntry(item, local, compressedSize, target, produced, crc);
    } else if (method == 9) {
        // Deflate64 has an error code of its own; no archiver is passed, so the message has no
        // name in front.
        throw EZVException(55);
    } else if (method == kAesMethod && HasExtraBlock(item, kAesBlock)) {
        throw EZVException(kErrUnsupportedMethod, this, MethodText(method, "AES encryption"));
    } else if (methodName.empty() && item.Header.VersionNeeded >= 11) {
        // The component's own block format. Data of another method number
        // that does not start with a header of the format is taken for a
        // method the component does not know; data that does and then
        // fails is damaged, as it is under method 99.
        bool recognised = false;
        ok = DecodeBlockFormat(item, compressedSize, target, produced, crc, recognised);
        if (!ok && method != kAesMethod && !recognised && !skipFile_ && !cancel_)
            throw EZVException(kErrUnsupportedMethod, this, MethodText(method, ""));
    } else {
        throw EZVException(kErrUnsupportedMethod, this, MethodText(method, methodName));
    }
    // A damaged entry's header may describe the bytes there are (a streamed
    // entry whose descriptor is lost counts none): it is never whole.
    if (!ok || !item.Damage.empty())
        return false;
    // Catches data that ended early, which the decoders themselves do not report. It also turns a
    // cancelled entry's partial output into false, and the caller then sees cancel_ and raises no
    // error.
    if (produced != item.UncompressedSize())
        return false;
    return ~crc == item.Header.Crc32;
}

// Decodes stored or deflated data, decrypting it first where needed. True only means that nothing
// invalid was met; `produced` and `crc` are left for the caller to compare with the entry. False
// stands for damaged data, output beyond the declared size, or an entry skipped at the password
// prompt.
bool TZVBaseArchiver::InflateEntry(const TDirItem& item, const TZVLocalHeader& local,
                                   uint64_t compressedSize, TZVStream& target, uint64_t& produced,
                                   uint32_t& crc)
{
    const uint64_t declared = item.UncompressedSize();
    TZVCipherKeys keys;
    bool encrypted = item.IsEncrypted();
    if (encrypted) {
        if (compressedSize < kEncryptionHeaderSize)
            return false;
        compressedSize -= kEncryptionHeaderSize;
        // Reading the encryption header may move on to the next volume, so volume and position are
        // both kept for the next password attempt.
        TZVVolumeNumberInfo dataVolume = currentVolume_;
        int64_t dataStart = Stream().Position();
        // The last byte of the decrypted header must equal a byte known from the local header.
        // That is the top byte of the CRC, 0xA1 for 0xA1B2C3D4, or with flag bit 3, where the CRC
        // was not known yet, the top byte of the time.
        uint8_t check = (local.Flags & 8) ? static_cast<uint8_t>(local.Time >> 8)
                                          : static_cast<uint8_t>(local.Crc32 >> 24);
        for (;;) {
            uint8_t header[kEncryptionHeaderSize];
            if (ReadAcross(header, sizeof header) != sizeof header)
                return false;
            keys.DecryptHeader(Password, header);
            // One byte lets about one wrong password in 256 through. The data then decrypts to
            // noise, which inflate or the final size and CRC comparison has to catch.
            if (header[kEncryptionHeaderSize - 1] == check)
                break;
            DoPassword(item.Name, Password, skipFile_);
            if (skipFile_) {
                skippedFiles_.push_back(item.Name);
                return false;
            }
            // The keys go on from the header into the data, so each attempt starts again at the
            // header's first byte.
            OpenVolume(dataVolume);
            Stream().Seek(dataStart);
        }
    }
    bool deflated = item.Header.Method == 8;
    z_stream zs{};
    ZlibInstallAllocator(zs);
    // Negative window bits select raw deflate data, as zip entries hold it, without zlib's header
    // and checksum. The allocator has to be in place before this call, which already allocates.
    if (deflated)
        DCheck(inflateInit2(&zs, -MAX_WBITS));
    // Frees inflate's state on every way out, also when a write or a handler throws. For stored
    // data inflate was never started, and `active` keeps it from being ended.
    struct EndInflate {
        z_stream& zs;
        bool active;
        ~EndInflate()
        {
            if (active)
                inflateEnd(&zs);
        }
    } endInflate{zs, deflated};

    // Buffers no larger than the entry needs; left uninitialised, as every
    // byte is written before it is read.
    const size_t inputSize = static_cast<size_t>(
        std::min<uint64_t>(deflated ? kReadBlockSize : kWriteBlockSize, compressedSize));
    std::unique_ptr<uint8_t[]> inputBuffer(new uint8_t[std::max<size_t>(inputSize, 1)]);
    uint8_t* input = inputBuffer.get();
    // The extra byte leaves room to reach the stream's end in one call when the output has just
    // the declared size. A declared size of 10 gives 4096 bytes, 50000 gives 50001, and large
    // entries get 65536. Stored data is written straight from the input buffer and needs no second
    // one.
    const size_t outputSize =
        deflated ? static_cast<size_t>(
                       std::min<uint64_t>(kWriteBlockSize, std::max<uint64_t>(declared + 1, 4096)))
                 : 0;
    std::unique_ptr<uint8_t[]> outputBuffer(new uint8_t[std::max<size_t>(outputSize, 1)]);
    uint8_t* output = outputBuffer.get();
    uint64_t processed = 0;
    bool streamEnded = false;
    // The one way out for decoded bytes, so CRC, count and file stay in step. A block that would
    // pass the declared size is refused whole, before any of it is written. A short write throws
    // instead, because the target is at fault there and not the archive.
    auto emit = [&](const uint8_t* data, size_t count) {
        if (produced + count > declared) // never more than the entry declares
            return false;
        crc = CrcUpdate(crc, data, count);
        produced += count;
        if (target.Write(data, count) != count)
            throw EZVException(kErrWriteFailed, this, item.Name);
        return true;
    };
    while (processed < compressedSize && !streamEnded) {
        if (progressWanted_ &&
            !ReportProgress(item.Name, item.Operation, processed, compressedSize))
            return true;
        const size_t want =
            static_cast<size_t>(std::min<uint64_t>(inputSize, compressedSize - processed));
        // May deliver fewer bytes than asked for when the archive ends early; the loop then stops,
        // and the size check in DecodeEntryData finds the gap.
        const size_t got = ReadAcross(input, want);
        if (got == 0)
            break;
        // Must run over every block once and in order, since the keys change with each byte.
        if (encrypted)
            keys.DecryptBuffer(input, got);
        if (!deflated) {
            if (!emit(input, got))
                return false;
        } else {
            zs.next_in = input;
            zs.avail_in = static_cast<uInt>(got);
            do {
                zs.next_out = output;
                zs.avail_out = static_cast<uInt>(outputSize);
                int result = inflate(&zs, Z_NO_FLUSH);
                // Z_BUF_ERROR only says that no progress was possible with the present buffers, so
                // it is not taken for damage. Z_NEED_DICT is a positive code and needs its own
                // test.
                if (result == Z_NEED_DICT || (result < 0 && result != Z_BUF_ERROR))
                    return false;
                size_t have = outputSize - zs.avail_out;
                if (have && !emit(output, have))
                    return false;
                if (result == Z_STREAM_END) {
                    streamEnded = true;
                    break;
                }
                // Nothing came out and nothing more can: the next input block is needed.
                if (result == Z_BUF_ERROR && have == 0)
                    break;
            } while (zs.avail_in > 0 || zs.avail_out == 0);
        }
        processed += got;
        if (got < want)
            break;
    }
    return true;
}

// Decodes the component's own format: a header, then blocks that each start with a 4-byte length.
// `recognised` tells the caller whether the header fits the entry, which decides between an
// unknown method and damaged data; decoding goes on either way. `remaining` follows how much of
// the entry's compressed data is still unread.
bool TZVBaseArchiver::DecodeBlockFormat(const TDirItem& item, uint64_t compressedSize,
                                        TZVStream& target, uint64_t& produced, uint32_t& crc,
                                        bool& recognised)
{
    TZVBlockFormatHeader header{};
    recognised = false;
    if (compressedSize < sizeof header || ReadAcross(&header, sizeof header) != sizeof header)
        return false;
    const uint64_t total = item.UncompressedSize();
    // The block size is tested before it is used as a divisor. The count must be the total divided
    // by it, rounded up: 100000 bytes in blocks of 65536 make 2.
    recognised = header.TotalSize == static_cast<uint32_t>(total) && header.BlockSize > 0 &&
                 header.BlockCount == (total + header.BlockSize - 1) / header.BlockSize;
    uint64_t remaining = compressedSize - sizeof header;
    if (item.IsEncrypted() && header.EncryptionMarker != 0xFFFF) {
        for (;;) {
            // Worked on as a copy, so that each new password starts from the header's original
            // bytes and nothing has to be read again.
            uint8_t check[16];
            std::memcpy(check, header.CheckBytes, sizeof check);
            BlockCipherHook(0, check, sizeof check, Password);
            if (~ZVCrc32Update(0xFFFFFFFFu, check, sizeof check) == header.PasswordCheck)
                break;
            DoPassword(item.Name, Password, skipFile_);
            if (skipFile_) {
                skippedFiles_.push_back(item.Name);
                return false;
            }
        }
    }
    std::vector<uint8_t> stored;
    std::vector<uint8_t> inflated;
    for (uint32_t block = 0; block < header.BlockCount; ++block) {
        if (progressWanted_ &&
            !ReportProgress(item.Name, item.Operation, compressedSize - remaining, compressedSize))
            return true;
        uint32_t length = 0;
        if (remaining < 4 || ReadAcross(&length, 4) != 4)
            return false;
        remaining -= 4;
        // Tested before the buffer is resized, so a damaged length cannot ask for more memory than
        // the entry has bytes left.
        if (length > remaining)
            return false;
        stored.resize(length);
        if (ReadAcross(stored.data(), length) != length)
            return false;
        remaining -= length;
        if (produced > total)
            return false;
        // The last block holds what is left: for 100000 bytes in blocks of 65536 the second is
        // expected to give 34464. The limit on the next line covers a header whose block size and
        // count do not fit the total.
        uint64_t expected = block + 1 == header.BlockCount ? total - produced : header.BlockSize;
        expected = std::min<uint64_t>(expected, total - produced);
        const uint8_t* data = stored.data();
        size_t count = stored.size();
        if (header.Compressed) {
            if (!TryInflateWholeBuffer(stored.data(), stored.size(), expected, expected,
                                       header.CannotDecode != 0, inflated))
                return false;
            data = inflated.data();
            count = inflated.size();
        }
        // Blocks stored uncompressed bring their own length, so the total has to be tested here
        // before anything is written.
        if (produced + count > total)
            return false;
        crc = CrcUpdate(crc, data, count);
        produced += count;
        if (target.Write(data, count) != count)
            throw EZVException(kErrWriteFailed, this, item.Name);
    }
    // All blocks were read, but they may still add up to less than the total; DecodeEntryData
    // compares size and CRC.
    return true;
}

} // namespace zv
