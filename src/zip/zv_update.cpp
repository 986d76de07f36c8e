// Writing: creating archives, committing updates with rollback, compressing
// and encrypting entries, and spreading the output over volumes.

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "model/file_helpers.h"
#include "zip/zv_archiver.h"
#include "zip/zv_cipher.h"
#include "zip/zv_commit_target.h"
#include "zip/zv_dir_manager.h"
#include "zip/zv_local_check.h"
#include "zip/zv_masks.h"
#include "zip/zv_names.h"

namespace zv {

namespace fs = std::filesystem;

namespace {

constexpr uint32_t kFull32 = 0xFFFFFFFFu;

// The flag a name written now carries: UTF-8 text other than plain ASCII
// goes out as it is under the flag; any other is converted to the OEM page.
uint16_t Utf8NameFlagOf(const std::string& name)
{
    return IsNonAsciiUtf8(name) ? kUtf8NameFlag : 0;
}

// Gives a header the name flag of the name field it goes out with. Readers
// take a FAT host's names for the OEM page whatever the flag says, so a
// UTF-8 name leaves a FAT host for an NTFS one.
void SetNameFlag(TZVCentralHeader& h, uint16_t nameFlag)
{
    h.Flags = static_cast<uint16_t>((h.Flags & ~kUtf8NameFlag) | nameFlag);
    if (nameFlag && (h.VersionMadeBy >> 8) == kFatHost)
        h.VersionMadeBy = static_cast<uint16_t>(kNtfsHost << 8 | (h.VersionMadeBy & 0xFF));
}

bool IsFolderName(const std::string& name)
{
    return !name.empty() && name.back() == '/';
}

// The entry as read, for its old data to be written again: its header (sizes,
// CRC, method, flags, time), extra blocks, comment and name field as read,
// under the name `replaced` has now (a rename made in the same update stays)
// with the update state that names its old data. It has no source, so
// nothing of a move is deleted for it.
TDirItem KeptAsRead(const TDirItem& replaced, const TDirItem& old)
{
    TDirItem kept = old;
    kept.Name = replaced.Name;
    kept.OldName = replaced.OldName;
    kept.IndexAsRead = replaced.IndexAsRead;
    kept.Operation = replaced.Operation;
    kept.NewOrReplaced = true;
    kept.SourceFileName.clear();
    kept.SourceStream.reset();
    if (kept.Name != old.Name) {
        // As a rename does: the name field as read goes out under the flag
        // it was read with, any other under the flag of the name.
        SetNameFlag(kept.Header,
                    kept.Name == old.NameAsRead ? old.NameFlagAsRead : Utf8NameFlagOf(kept.Name));
    }
    return kept;
}

// The most bytes of name a header's 16-bit length field counts.
constexpr size_t kMaxNameField = 0xFFFF;

// A name too long for a header, as a message shows it: its first characters
// (whole UTF-8 ones) and its length, as 70,000 bytes would fill the screen.
std::string QuotedNameStart(const std::string& name, size_t fieldSize)
{
    size_t cut = std::min<size_t>(40, name.size());
    while (cut > 0 && cut < name.size() && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
        --cut;
    return "\"" + name.substr(0, cut) + "...\" (" + std::to_string(fieldSize) + " bytes)";
}

// Whether extraction would write an entry of that name to a place another
// entry than the one at `self` (-1: none) takes, compared without case as
// entry names are: the same file or folder ("./a.txt" and "a.txt", the file
// "dir" and the folder "dir/"), a file where other entries lie below and
// make a folder ("dir" beside "dir/x.txt" with no "dir/" entry), or a place
// below another entry's file ("a.txt/b.txt" beside "a.txt"). `folder`: the
// entry is a folder. Names extraction refuses land nowhere and take no place.
bool PlaceIsTaken(TZVDirArray& items, const std::string& name, bool folder, int32_t self)
{
    const std::string key = TZVDirArray::PlaceKeyOf(name);
    if (key.empty())
        return false;
    for (const int32_t at : items.EntriesAtPlace(key))
        if (at != self)
            return true;
    const std::string selfKey = self >= 0 ? TZVDirArray::PlaceKeyOf(items.Ref(self).Name) : "";
    if (!folder) {
        // The entry itself, renamed to the folder it lies in, leaves it.
        const bool selfBelow = selfKey.size() > key.size() &&
                               selfKey.compare(0, key.size(), key) == 0 &&
                               selfKey[key.size()] == '/';
        if (items.EntriesBelowPlace(key) > (selfBelow ? 1 : 0))
            return true;
    }
    for (size_t slash = key.find('/'); slash != std::string::npos; slash = key.find('/', slash + 1))
        for (const int32_t at : items.EntriesAtPlace(key.substr(0, slash)))
            if (at != self && !items.Ref(at).IsDirectory())
                return true;
    return false;
}

// Why a file from the disk may not take the entry its name gives, or "":
// the archive holds that name in another case, or another file of this
// update is stored under it. Entry names compare without case, file names
// on the disk by their bytes, so either is another file than the entry's:
// replacing its entry would leave that file's bytes nowhere once a move
// deletes it. An entry of the very name, from the same file or not from
// the disk, is replaced.
std::string EntryTakenFrom(TZVDirArray& items, const TDirItem& file)
{
    const int32_t at = items.IndexOfName(file.Name);
    if (at < 0)
        return "";
    const TDirItem& entry = items.Ref(at);
    if (entry.Name != file.Name)
        return "the entry \"" + entry.Name + "\" has that name in another case";
    if (entry.NewOrReplaced && !entry.SourceFileName.empty() &&
        entry.SourceFileName != file.SourceFileName)
        return "\"" + entry.SourceFileName + "\" is stored under that name";
    return "";
}

// A name that starts with a drive ("C:\evil.txt", "C:x"): absolute, or
// relative to that drive's current folder, where a drive means one.
bool NamesADrive(const std::string& name)
{
    return ExtractFileDrive(name).size() == 2;
}

// The bytes of data an entry holds once the update is written: those of
// its new source where the update gives it one, else those it was read with.
uint64_t DataSizeOnCommit(const TDirItem& item)
{
    if (!item.NewOrReplaced || item.IsDirectory())
        return item.UncompressedSize();
    if (item.SourceStream)
        return static_cast<uint64_t>(
            std::max<int64_t>(item.SourceStream->Size() - item.StreamStart, 0));
    struct stat info {};
    if (!item.SourceFileName.empty() && ::stat(item.SourceFileName.c_str(), &info) == 0 &&
        S_ISREG(info.st_mode))
        return static_cast<uint64_t>(info.st_size);
    return 0;
}

// Whether an extra field holds a Zip64 block.
bool HasZip64Block(const std::vector<uint8_t>& extra)
{
    size_t at = 0;
    while (extra.size() - at >= 4) {
        const uint16_t id = static_cast<uint16_t>(extra[at] | extra[at + 1] << 8);
        if (id == 1)
            return true;
        at += 4 + static_cast<size_t>(extra[at + 2] | extra[at + 3] << 8);
        if (at > extra.size())
            break;
    }
    return false;
}

// What the directory manager knows of the directory as read, which writing
// a new one changes: given back when the new one is not the archive's.
class DirectoryAsRead {
public:
    explicit DirectoryAsRead(const TZVDirManager& dm)
        : end_(dm.EndRecord), locator_(dm.Locator), zip64End_(dm.Zip64End), zip64_(dm.Zip64),
          start_(dm.DirectoryStart)
    {
    }
    void RestoreTo(TZVDirManager& dm) const
    {
        dm.EndRecord = end_;
        dm.Locator = locator_;
        dm.Zip64End = zip64End_;
        dm.Zip64 = zip64_;
        dm.DirectoryStart = start_;
    }

private:
    TZVEndRecord end_;
    TZVZip64Locator locator_;
    TZVZip64EndRecord zip64End_;
    bool zip64_;
    int64_t start_;
};

// The message of a failure, for another message to give it as its cause.
std::string MessageOf(const std::exception_ptr& failure)
{
    if (!failure)
        return "the update was cancelled";
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "an unknown failure";
    }
}

void SetDosTime(TZVCentralHeader& header, uint32_t dosDateTime)
{
    header.Date = static_cast<uint16_t>(dosDateTime >> 16);
    header.Time = static_cast<uint16_t>(dosDateTime & 0xFFFF);
}

} // namespace

void TZVDirManager::WriteCentralDirectory(bool positionKnown)
{
    archiver_.WriteCentralDirectory(positionKnown);
}

std::string TZVBaseArchiver::NameFieldOf(const TDirItem& item) const
{
    if (item.Name == item.NameAsRead)
        return item.StoredName;
    if (Options.OEMFileNames && !(item.Header.Flags & kUtf8NameFlag))
        return AnsiToOem(item.Name);
    return item.Name;
}

void TZVBaseArchiver::CheckNewEntryName(const std::string& name) const
{
    CheckEntryName(name);
    if (NamesADrive(name))
        throw EZVException(kErrUnsafeEntryName, this, name);
}

void TZVBaseArchiver::CheckNameFieldLength(const TDirItem& item) const
{
    const size_t fieldSize = NameFieldOf(item).size();
    if (fieldSize > kMaxNameField)
        throw EZVException(kErrEntryNameTooLong, this, QuotedNameStart(item.Name, fieldSize));
}

std::string TZVBaseArchiver::TempFolder() const
{
    return IncludeSlash(TempDir.empty() ? SystemTempDir() : TempDir);
}

std::unique_ptr<TZVFileStream> TZVBaseArchiver::GetTempFile() const
{
    auto file = TZVFileStream::CreateUnique(TempFolder(), "FC");
    ::unlink(file->FileName().c_str());
    return file;
}

void TZVBaseArchiver::CreateArchive()
{
    TZVVolumeNumberInfo first;
    first.MakeFirst();
    if (inMemory_) {
        ownStream_ = std::make_unique<TZVMemoryStream>();
        stream_ = ownStream_.get();
        currentVolume_ = first;
        currentVolumeName_.clear();
    } else {
        OpenVolumeForWriting(first);
    }
    dirManager_ = std::make_unique<TZVDirManager>(*this, true);
    dirManager_->EndRecord.Signature = FormatFlag == 1 ? kEndSig : kAltEndSig;
    if (SFXStub.empty())
        return;
    std::unique_ptr<TZVFileStream> stub;
    try {
        stub = std::make_unique<TZVFileStream>(SFXStub, fmOpenRead | fmShareDenyNone);
    } catch (const EZVStreamError&) {
        throw EZVException(12, this, SFXStub);
    }
    int64_t limit = SpanningOptions.VolumeSizeLimit(true);
    if (IsMultiVolume() && limit >= 0 && stub->Size() > limit)
        throw EZVException(47, this);
    Stream().SetSize(0);
    Stream().Seek(0);
    if (Stream().CopyFrom(*stub, stub->Size()) != stub->Size())
        throw EZVException(46, this);
    dirManager_->StubOffset = stub->Size();
}

void TZVBaseArchiver::SetInMemory(bool value)
{
    if (value == inMemory_)
        return;
    if (!active_) {
        inMemory_ = value;
        return;
    }
    if (inMemory_) {
        if (FileName.empty())
            throw EZVException(29, this);
        if (updateCount_ > 0) {
            updateCount_ = 1;
            EndUpdate();
        }
        const auto& bytes = static_cast<TZVMemoryStream&>(Stream()).Bytes();
        {
            TZVFileStream file(FileName, fmCreate);
            file.WriteBuffer(bytes.data(), bytes.size());
        }
        CloseZip();
        inMemory_ = false;
        OpenZip();
    } else {
        CloseZip();
        inMemory_ = true;
        OpenZip();
    }
}

// ---- collecting changes -------------------------------------------------

void TZVBaseArchiver::BeginUpdate()
{
    if (!active_ || !dirManager_)
        throw EZVException(13, this);
    if (updateCount_ == 0) {
        // A split or spanned archive is written once, at its creation: a
        // commit names its last volume as the archive, and a second one
        // would write over that volume, also where it is the first.
        if (IsMultiVolume() &&
            !(dirManager_->NewArchive && !dirManager_->Written && dirManager_->Items.Count() == 0))
            throw EZVException(52, this);
        LockForUpdate();
        TZVDirArray& items = dirManager_->Items;
        for (int32_t i = 0; i < items.Count(); ++i)
            items.Ref(i).IndexAsRead = i;
        dirManager_->Backup.Assign(items);
        updateWarnings_.clear();
    }
    ++updateCount_;
}

void TZVBaseArchiver::EndUpdate()
{
    if (updateCount_ <= 0)
        throw EZVException(22, this);
    if (--updateCount_ == 0)
        CommitUpdates();
}

void TZVBaseArchiver::EnsureUpdate(const std::function<void()>& change)
{
    if (updateCount_ > 0) {
        change();
        return;
    }
    BeginUpdate();
    try {
        change();
    } catch (...) {
        dirManager_->Items.Assign(dirManager_->Backup);
        updateCount_ = 0;
        updateLock_.reset();
        throw;
    }
    EndUpdate();
}

void TZVBaseArchiver::LockForUpdate()
{
    const auto* file = ArchiveFile();
    if (!archiveAsRead_ || !file || IsMultiVolume())
        return;
    if (!foreignUpdate_.empty())
        throw EZVException(kErrArchiveNeedsUndo, this, foreignUpdate_);
    auto lock = std::make_unique<TZVUpdateLock>(file->FileName(), *archiveAsRead_);
    switch (lock->State()) {
    case TZVUpdateLock::TState::Busy:
        throw EZVException(
            kErrArchiveBusy, this,
            "\"" + file->FileName() + "\"" +
                (lock->Holder() > 0 ? " (process " + std::to_string(lock->Holder()) + ")" : ""));
    case TZVUpdateLock::TState::Changed:
        throw EZVException(kErrArchiveChanged, this, file->FileName());
    case TZVUpdateLock::TState::Held:
    case TZVUpdateLock::TState::Unlocked:
        break;
    }
    updateLock_ = std::move(lock);
}

void TZVBaseArchiver::FillNewHeader(TDirItem& item, const std::string& file, bool fromDisk)
{
    TZVCentralHeader& h = item.Header;
    h = TZVCentralHeader{};
    h.Signature = FormatFlag == 1 ? kCentralSig : kAltCentralSig;
    // Names go out as an NTFS host writes them where OEM names are off.
    h.VersionMadeBy = Options.OEMFileNames ? 20 : kNtfsHost << 8 | 20;
    // Version 2.0 is what a reader needs for deflate and the traditional
    // cipher; the alternative set keeps its own marker.
    h.VersionNeeded = FormatFlag == 1 ? 20 : kAltVersionNeeded;
    h.Method = static_cast<uint16_t>(compressionMethod_ < 0 ? (compressionMode_ ? 8 : 0)
                                                            : compressionMethod_);
    h.Flags = Password.empty() ? 0 : 1;
    SetNameFlag(h, Utf8NameFlagOf(item.Name));
    // A new header: the name field is made from the name.
    item.StoredName.clear();
    item.NameAsRead.clear();
    h.Crc32 = kFull32;
    h.ExternalAttributes = kArchiveAttr;
    struct stat info {};
    if (fromDisk && ::stat(file.c_str(), &info) == 0) {
        SetDosTime(h, UnixToDosDateTime(info.st_mtime));
        h.ExternalAttributes = S_ISDIR(info.st_mode) ? kDirectoryAttr : kArchiveAttr;
        if (!(info.st_mode & S_IWUSR))
            h.ExternalAttributes |= kReadOnlyAttr;
    } else {
        SetDosTime(h, UnixToDosDateTime(std::time(nullptr)));
    }
    if (IsFolderName(item.Name)) {
        h.Method = 0;
        h.Crc32 = 0;
        h.Flags = static_cast<uint16_t>(2 | (h.Flags & kUtf8NameFlag));
        h.ExternalAttributes |= kDirectoryAttr;
        item.CompressionMode = 0;
    }
    h.NameLength = static_cast<uint16_t>(item.Name.size());
}

void TZVBaseArchiver::PrepareEntry(const std::string& file, TZVProcessOperation operation)
{
    std::string stored = MakeStoredName(file, BaseDir, Options.StorePath);
    if (stored.empty())
        return;
    TDirItem item;
    item.Name = stored;
    if (fs::is_directory(file) && !IsFolderName(item.Name))
        item.Name += "/";
    item.NewOrReplaced = true;
    item.Password = Password;
    item.SourceFileName = file;
    item.CompressionMode = compressionMode_;
    item.Operation = operation;
    FillNewHeader(item, file, true);
    uint32_t attributes = item.Header.ExternalAttributes;
    DoStoreFile(item.Name, attributes, item.Comment, file);
    item.Name = NormalEntryName(item.Name);
    SetNameFlag(item.Header, Utf8NameFlagOf(item.Name));
    item.Header.ExternalAttributes = attributes;
    item.Header.NameLength = static_cast<uint16_t>(item.Name.size());
    CheckNewEntryName(item.Name);
    CheckNameFieldLength(item);
    const std::string taken = EntryTakenFrom(dirManager_->Items, item);
    if (!taken.empty()) {
        updateWarnings_.push_back("\"" + file + "\": left out of the archive" +
                                  (operation == poMove ? " and kept on the disk" : "") + ", as " +
                                  taken);
        return;
    }
    AddPrepared(std::move(item));
}

void TZVBaseArchiver::AddPrepared(TDirItem item)
{
    TZVDirArray& items = dirManager_->Items;
    int32_t existing = items.IndexOfName(item.Name);
    // An entry of that name is replaced; one that is only extracted to the
    // same place would be overwritten by it, or refused, on extraction.
    if (PlaceIsTaken(items, item.Name, item.IsDirectory(), existing))
        throw EZVException(kErrEntryNameTaken, this, item.Name);
    if (existing >= 0) {
        item.OldName = items.Ref(existing).Name;
        item.IndexAsRead = items.Ref(existing).IndexAsRead;
        items.Set(existing, item);
    } else {
        items.Append(item);
    }
}

void TZVBaseArchiver::CollectFiles(const std::string& folder, const std::string& mask,
                                   TZVProcessOperation operation)
{
    std::error_code error;
    std::vector<fs::directory_entry> entries;
    for (const auto& entry : fs::directory_iterator(folder, error))
        entries.push_back(entry);
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.path() < b.path(); });
    for (const auto& entry : entries) {
        std::string path = entry.path().string();
        if (entry.is_directory(error) && !entry.is_symlink(error)) {
            if (Options.Recurse) {
                PrepareEntry(path, operation);
                CollectFiles(path, mask, operation);
            }
        } else if (entry.is_regular_file(error) &&
                   MatchesDiskName(entry.path().filename().string(), mask)) {
            PrepareEntry(path, operation);
        }
    }
}

void TZVBaseArchiver::AddFiles(const std::string& mask)
{
    EnsureUpdate([&] {
        std::string base = DefaultBaseFolder(BaseDir, "");
        std::string folder = ExtractFilePath(mask);
        std::string start = folder.empty() ? base : ResolvePath(base, folder, base);
        CollectFiles(start, ExtractFileName(mask), poAdd);
    });
}

void TZVBaseArchiver::MoveFiles(const std::string& mask)
{
    EnsureUpdate([&] {
        std::string base = DefaultBaseFolder(BaseDir, "");
        std::string folder = ExtractFilePath(mask);
        std::string start = folder.empty() ? base : ResolvePath(base, folder, base);
        CollectFiles(start, ExtractFileName(mask), poMove);
    });
}

void TZVBaseArchiver::AddFromBuffer(const std::string& entryName, const std::string& data)
{
    EnsureUpdate([&] {
        TDirItem item;
        item.Name = NormalEntryName(entryName);
        CheckNewEntryName(item.Name);
        if (IsFolderName(item.Name) && !data.empty())
            throw EZVException(kErrFolderNameForData, this, item.Name);
        item.NewOrReplaced = true;
        item.Password = Password;
        item.CompressionMode = compressionMode_;
        item.Operation = poAdd;
        item.SourceStream =
            std::make_shared<TZVMemoryStream>(std::vector<uint8_t>(data.begin(), data.end()));
        item.OwnsSourceStream = true;
        FillNewHeader(item, "", false);
        CheckNameFieldLength(item);
        AddPrepared(std::move(item));
    });
}

void TZVBaseArchiver::DeleteFiles(const std::string& mask)
{
    EnsureUpdate([&] {
        SelectMatching(mask, Options.SearchAttr, "");
        RunOperation(poDelete);
    });
}

void TZVBaseArchiver::UpdateFiles(const std::string& mask)
{
    EnsureUpdate([&] {
        SelectMatching(mask, Options.SearchAttr, "");
        workingDir_ = DefaultBaseFolder(BaseDir, "");
        try {
            RunOperation(poUpdate);
        } catch (...) {
            workingDir_.clear();
            throw;
        }
        workingDir_.clear();
    });
}

void TZVBaseArchiver::RenameEntry(const std::string& oldName, const std::string& nameAsGiven)
{
    EnsureUpdate([&] {
        const std::string givenName = NormalEntryName(nameAsGiven);
        TZVDirArray& items = dirManager_->Items;
        int32_t index = items.IndexOfName(oldName);
        if (index < 0)
            throw EZVException(kErrEntryNotFound, this, oldName);
        // A folder keeps the "/" that ends its name, as a folder added from
        // the disk gets one: other readers take an entry for a folder by
        // that "/" alone, and would write a file where this one is a folder.
        const TDirItem& entry = items.Ref(index);
        const bool keepsFolderName = entry.IsDirectory() && !givenName.empty() &&
                                     !IsFolderName(givenName) && DataSizeOnCommit(entry) == 0;
        const std::string newName = keepsFolderName ? givenName + "/" : givenName;
        // Every test comes before the first change, so a refused rename
        // leaves the entry list, and with it the archive, as it was.
        CheckNewEntryName(newName);
        TDirItem renamed = items.Ref(index);
        renamed.Name = newName;
        if (PlaceIsTaken(items, newName, renamed.IsDirectory(), index))
            throw EZVException(kErrEntryNameTaken, this, newName);
        if (IsFolderName(newName) && !items.Ref(index).IsDirectory() &&
            DataSizeOnCommit(items.Ref(index)) > 0)
            throw EZVException(kErrFolderNameForData, this, oldName);
        // A rename back to the name as read writes the name field as read,
        // which only the flag it was read with describes.
        SetNameFlag(renamed.Header, newName == renamed.NameAsRead ? renamed.NameFlagAsRead
                                                                  : Utf8NameFlagOf(newName));
        CheckNameFieldLength(renamed);

        TDirItem& item = items.Ref(index);
        if (item.OldName.empty())
            item.OldName = item.Name;
        if (!item.NewOrReplaced)
            item.Operation = poRename;
        items.Rename(index, newName);
        item.Header.Flags = renamed.Header.Flags;
        item.Header.VersionMadeBy = renamed.Header.VersionMadeBy;
        item.Header.NameLength = static_cast<uint16_t>(NameFieldOf(item).size());
    });
}

void TZVBaseArchiver::UpdateEntryFromDisk(int32_t index, const std::string& name,
                                          const std::string& folder)
{
    TDirItem& entry = dirManager_->Items.Ref(index);
    if (entry.Header.ExternalAttributes & kDirectoryAttr)
        return;
    std::string file = ResolvePath(folder, AnsiToDiskName(name), workingDir_);
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0)
        return;
    if (!Options.ReplaceReadOnly && (entry.Header.ExternalAttributes & kReadOnlyAttr))
        return;
    auto diskTime = static_cast<int32_t>(UnixToDosDateTime(info.st_mtime));
    auto entryTime =
        static_cast<int32_t>((static_cast<uint32_t>(entry.Header.Date) << 16) | entry.Header.Time);
    switch (Options.OverwriteMode) {
    case TZVOverwriteMode::omPrompt: {
        bool confirm = false;
        std::string target = file;
        DoConfirmOverwrite(name, target, confirm);
        if (!confirm)
            return;
        break;
    }
    case TZVOverwriteMode::omNever:
        return;
    case TZVOverwriteMode::omIfNewer:
        if (diskTime <= entryTime)
            return;
        break;
    case TZVOverwriteMode::omIfOlder:
        if (diskTime >= entryTime)
            return;
        break;
    default:
        break;
    }
    TDirItem refreshed = entry;
    refreshed.OldName = entry.OldName.empty() ? entry.Name : entry.OldName;
    refreshed.NewOrReplaced = true;
    refreshed.SourceFileName = file;
    refreshed.SourceStream.reset();
    refreshed.Password = Password;
    refreshed.CompressionMode = compressionMode_;
    refreshed.Operation = poUpdate;
    refreshed.Extra.clear();
    refreshed.HasZip64 = false;
    FillNewHeader(refreshed, file, true);
    dirManager_->Items.Ref(index) = refreshed;
}

// ---- committing ---------------------------------------------------------

void TZVBaseArchiver::CommitUpdates()
{
    // The update's hold on the archive ends with its commit, however that ends.
    const std::unique_ptr<TZVUpdateLock> lock = std::move(updateLock_);
    RefuseReadOnlyArchive();
    TZVDirArray& items = dirManager_->Items;
    TZVDirArray& backup = dirManager_->Backup;
    updateCount_ = 0;
    filesDone_ = 0;
    cancel_ = false;
    skippedFiles_.clear();
    runWarnings_ = std::move(updateWarnings_);
    failedFiles_ = 0;
    filesInRun_ = 0;
    for (int32_t i = 0; i < items.Count(); ++i)
        filesInRun_ += items.Ref(i).NewOrReplaced ? 1 : 0;

    // The entries kept in place: each the entry read at that place, not
    // renamed (one renamed into a deleted entry's name stands at that
    // entry's place under its name, while its data lies elsewhere) and not
    // replaced.
    auto unchanged = [&](int32_t at) {
        const TDirItem& item = items.Ref(at);
        return item.IndexAsRead == at && item.Name == backup.Ref(at).Name && !item.NewOrReplaced &&
               item.OldName.empty();
    };
    int32_t first = 0;
    while (first < items.Count() && first < backup.Count() && unchanged(first))
        ++first;
    // The unchanged entries before `first` must all lie before the data that
    // is rewritten; otherwise everything is rewritten.
    auto minOffsetFrom = [&](int32_t from) {
        uint64_t least = UINT64_MAX;
        for (int32_t j = from; j < backup.Count(); ++j)
            least = std::min(least, backup.Ref(j).LocalHeaderOffset());
        return least;
    };
    if (first < backup.Count()) {
        uint64_t cut = minOffsetFrom(first);
        for (int32_t k = 0; k < first; ++k)
            if (backup.Ref(k).LocalHeaderOffset() >= cut)
                first = 0;
    }
    int64_t truncateAt;
    if (first < backup.Count())
        truncateAt = static_cast<int64_t>(minOffsetFrom(first));
    else if (backup.Count() == 0)
        truncateAt = dirManager_->StubOffset;
    else
        truncateAt = dirManager_->DirectoryStart;

    TZVProcessOperation firstOperation = poDelete;
    for (int32_t i = 0; i < items.Count(); ++i)
        if (items.Ref(i).NewOrReplaced) {
            firstOperation = items.Ref(i).Operation;
            break;
        }
    DoOverallProgress(firstOperation, TZVProgressPhase::ppStart, cancel_, 0.0);

    // Why the update is not made: a failure, or one a failure handler
    // aborted the update for. The archive is then left as it was and the
    // failure raised, so that a caller never takes an update that was not
    // made for one that was.
    std::exception_ptr failure;
    std::unique_ptr<TZVCommitTarget> target;
    const DirectoryAsRead directoryAsRead(*dirManager_);
    // Whether the archive was as read when the commit set out to write it:
    // what it is afterwards, whatever happens, is then this commit's doing.
    bool writtenFromAsRead = false;
    try {
        // A writer that takes no lock may have changed the archive since.
        if (lock && !lock->StillAsRead())
            throw EZVException(kErrArchiveChanged, this, lock->Path());
        writtenFromAsRead = true;
        target = std::make_unique<TZVCommitTarget>(*this, truncateAt, lock.get());
        failure = WriteEntriesFrom(first, *target);
        if (!cancel_ && !failure) {
            WriteCentralDirectory(true);
            target->PutInPlace();
        }
    } catch (const EZVStreamError& error) {
        failure = std::make_exception_ptr(EZVException(kErrArchiveWriteFailed, this, error.what()));
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure || cancel_) {
        items.Assign(backup);
        directoryAsRead.RestoreTo(*dirManager_);
        if (target)
            target->Abandon(MessageOf(failure));
        // Put back in place, the archive may carry a new time.
        if (writtenFromAsRead)
            RememberArchiveAsRead();
        if (failure)
            std::rethrow_exception(failure);
        return;
    }
    dirManager_->Written = true;
    RememberArchiveAsRead();
    // A new split or spanned set is whole now: it is read from its volumes.
    if (IsMultiVolume())
        fileMode_ = fmOpenRead | fmShareDenyNone;
    FinishCommitOfMoves();
    for (int32_t i = 0; i < items.Count(); ++i) {
        TDirItem& item = items.Ref(i);
        item.NewOrReplaced = false;
        item.SourceStream.reset();
        item.OldName.clear();
        item.Operation = 0;
    }
    backup.SetCount(0);
    // The directory now written is whole: what reading repaired is behind.
    dirManager_->Repairs.clear();
    DoOverallProgress(firstOperation, TZVProgressPhase::ppEnd, cancel_, 100.0);
    if (Options.FlushBuffers && !inMemory_ && stream_)
        Stream().Flush();
}

std::exception_ptr TZVBaseArchiver::WriteEntriesFrom(int32_t first, TZVCommitTarget& target)
{
    TZVDirArray& items = dirManager_->Items;
    TZVDirArray& backup = dirManager_->Backup;
    for (int32_t i = first; i < items.Count() && !cancel_;) {
        TDirItem& item = items.Ref(i);
        bool add = item.NewOrReplaced && item.Operation != poRename && item.Operation != poCopy &&
                   item.Operation != poCopyOther;
        TZVAction action;
        bool added = false;
        bool copyFailed = false;
        std::string fault;
        std::exception_ptr failure;
        do {
            action = TZVAction::aaSkip;
            copyFailed = false;
            int64_t restart = Stream().Position();
            const int32_t restartVolume = currentVolume_.Number;
            // A failed attempt wrote nothing, and says nothing either:
            // a retry says it again.
            const size_t warningsBefore = runWarnings_.size();
            try {
                try {
                    if (add) {
                        added = AddEntry(i);
                        if (added && !cancel_)
                            ++filesDone_;
                    } else {
                        CopyOldEntry(i, target.OldData(), target.OldDataOffset());
                    }
                } catch (const EZVStreamError& error) {
                    throw EZVException(kErrArchiveWriteFailed, this,
                                       "\"" + items.Ref(i).Name + "\": " + error.what());
                }
            } catch (const EZVException& error) {
                // An entry that cannot be copied is not the archive's to
                // skip: the update is undone and the fault named.
                if (!add && error.NativeError() == kErrLocalHeaderUnreadable)
                    throw;
                failure = std::current_exception();
                // Without a volume open, or with the entry's first bytes on
                // a volume before the one open now, the place the entry
                // began cannot be written from again: the update is given
                // up rather than leave those bytes in the set.
                if (!stream_ || currentVolume_.Number != restartVolume) {
                    action = TZVAction::aaAbort;
                    break;
                }
                Stream().SetSize(restart);
                Stream().Seek(restart);
                runWarnings_.resize(warningsBefore);
                copyFailed = !add;
                fault = error.what();
                ++failedFiles_;
                std::string shown =
                    items.Ref(i).Operation == poUpdate || items.Ref(i).SourceFileName.empty()
                        ? items.Ref(i).Name
                        : items.Ref(i).SourceFileName;
                DoProcessFileFailure(shown, items.Ref(i).Operation, action, error.what(),
                                     error.ErrorCode(), error.NativeError());
            }
        } while (action == TZVAction::aaRetry);
        if (action == TZVAction::aaAbort)
            return failure;
        if (copyFailed) {
            // A skipped copy leaves the entry out: its header would
            // point at data the archive written does not hold.
            runWarnings_.push_back("\"" + items.Ref(i).Name +
                                   "\": left out of the archive, as its data could not be "
                                   "copied: " +
                                   fault);
            skippedFiles_.push_back(items.Ref(i).Name);
            items.Delete(i);
            continue;
        }
        if (add && !added && !cancel_) {
            // The failure was skipped. An entry the update adds has no
            // data to write and is left out; a replaced one keeps its old
            // data, written under its header as read (under the name the
            // update gave it), as only that header describes that data.
            const std::string name = items.Ref(i).Name;
            skippedFiles_.push_back(name);
            const int32_t asRead = items.Ref(i).IndexAsRead;
            if (asRead < 0 || asRead >= backup.Count()) {
                runWarnings_.push_back("\"" + name +
                                       "\": left out of the archive, as its data could not "
                                       "be written: " +
                                       fault);
                items.Delete(i);
                continue;
            }
            items.Ref(i) = KeptAsRead(items.Ref(i), backup.Ref(asRead));
            CopyOldEntry(i, target.OldData(), target.OldDataOffset());
            runWarnings_.push_back("\"" + name +
                                   "\": its old data was kept, as its new data could not be "
                                   "written: " +
                                   fault);
        }
        ++i;
    }
    return nullptr;
}

void TZVBaseArchiver::FinishCommitOfMoves()
{
    TZVDirArray& items = dirManager_->Items;
    std::vector<std::pair<std::string, std::string>> folders;
    for (int32_t i = 0; i < items.Count(); ++i) {
        const TDirItem& item = items.Ref(i);
        if (item.Operation != poMove || item.SourceFileName.empty())
            continue;
        if (IsFolderName(item.Name)) {
            folders.emplace_back(item.Name, item.SourceFileName);
            continue;
        }
        if (::unlink(item.SourceFileName.c_str()) == 0)
            continue;
        ::chmod(item.SourceFileName.c_str(), 0644);
        if (::unlink(item.SourceFileName.c_str()) == 0)
            continue;
        EZVException error(27, this, item.SourceFileName);
        TZVAction action;
        DoProcessFileFailure(item.SourceFileName, poMove, action, error.what(), error.ErrorCode(),
                             error.NativeError());
    }
    // Deepest folders first.
    std::sort(folders.begin(), folders.end(),
              [](const auto& a, const auto& b) { return a.second > b.second; });
    for (const auto& [name, folder] : folders) {
        if (RemoveFolderTree(IncludeSlash(folder)))
            continue;
        EZVException error(60, this, folder);
        TZVAction action;
        DoProcessFileFailure(folder, poMove, action, error.what(), error.ErrorCode(),
                             error.NativeError());
    }
}

// ---- one entry ----------------------------------------------------------

bool TZVBaseArchiver::AddEntry(int32_t index)
{
    TDirItem& item = dirManager_->Items.Ref(index);
    std::string shown =
        (item.Operation == poAdd || item.Operation == poMove) && !item.SourceFileName.empty()
            ? item.SourceFileName
            : item.Name;
    DoFileProgress(shown, item.Operation, cancel_, TZVProgressPhase::ppStart, 0.0);
    if (cancel_)
        return false;
    std::shared_ptr<TZVStream> source;
    if (item.SourceStream) {
        source = item.SourceStream;
        source->Seek(item.StreamStart);
    } else if (!(item.Header.ExternalAttributes & kDirectoryAttr)) {
        try {
            source = std::make_shared<TZVFileStream>(item.SourceFileName,
                                                     fmOpenRead | Options.ShareFlags());
        } catch (const EZVStreamError&) {
            throw EZVException(33, this, item.SourceFileName);
        }
    }
    int64_t sourceSize = source ? source->Size() - item.StreamStart : 0;
    // Readers take an entry of a folder's name for a folder and drop its data.
    if (IsFolderName(item.Name) && sourceSize > 0)
        throw EZVException(kErrFolderNameForData, this, item.Name);
    bool multi = IsMultiVolume();
    std::unique_ptr<TZVFileStream> temp;
    TZVStream* out = &Stream();
    if (multi) {
        temp = GetTempFile();
        out = temp.get();
    }

    int64_t headerOffset = out->Position();
    bool zip64 = Zip64Mode == TZip64Mode::zmAlways || sourceSize >= kFull32 ||
                 (!multi && headerOffset >= kFull32);
    if (zip64 && Zip64Mode == TZip64Mode::zmDisabled)
        throw EZVException(43, this, item.Name);
    std::string storedName = NameFieldOf(item);
    TZVLocalHeader local{};
    local.Signature = FormatFlag == 1 ? kLocalSig : kAltLocalSig;
    local.VersionNeeded = zip64 ? (FormatFlag == 1 ? 45 : 0x412D) : item.Header.VersionNeeded;
    local.Flags = item.Header.Flags;
    local.Method = item.Header.Method;
    local.Time = item.Header.Time;
    local.Date = item.Header.Date;
    local.Crc32 = item.Header.Crc32;
    local.UncompressedSize = zip64 ? kFull32 : static_cast<uint32_t>(sourceSize);
    local.NameLength = static_cast<uint16_t>(storedName.size());
    local.ExtraLength = zip64 ? 20 : 0;
    out->WriteBuffer(&local, sizeof local);
    out->WriteBuffer(storedName.data(), storedName.size());
    uint8_t reserved[20] = {};
    if (zip64)
        out->WriteBuffer(reserved, sizeof reserved);

    uint64_t compressedSize = 0;
    uint32_t crc = 0;
    if (source)
        CompressEntry(item, *source, sourceSize, *out, compressedSize, crc);
    if (cancel_)
        return false;
    if (sourceSize == 0) {
        local.Method = 0;
        item.Header.Method = 0;
    }
    bool needZip64 = compressedSize >= kFull32 || static_cast<uint64_t>(sourceSize) >= kFull32;
    if (needZip64 && !zip64)
        throw EZVException(41, this, item.SourceFileName.empty() ? item.Name : item.SourceFileName);
    local.Crc32 = crc;
    local.CompressedSize = zip64 ? kFull32 : static_cast<uint32_t>(compressedSize);
    int64_t end = out->Position();
    out->Seek(headerOffset);
    out->WriteBuffer(&local, sizeof local);
    if (zip64) {
        out->Seek(headerOffset + static_cast<int64_t>(sizeof local + storedName.size()));
        uint8_t extra[20];
        uint16_t id = 1, size = 16;
        uint64_t u = static_cast<uint64_t>(sourceSize);
        std::memcpy(extra, &id, 2);
        std::memcpy(extra + 2, &size, 2);
        std::memcpy(extra + 4, &u, 8);
        std::memcpy(extra + 12, &compressedSize, 8);
        out->WriteBuffer(extra, sizeof extra);
    }
    out->Seek(end);

    uint32_t disk = 0;
    int64_t offset = headerOffset;
    if (multi) {
        CopyTempToVolumes(*temp, sizeof local + storedName.size() + (zip64 ? 20 : 0), disk, offset);
        if (cancel_)
            return false;
    }
    TZVCentralHeader& h = item.Header;
    h.Crc32 = crc;
    h.VersionNeeded = local.VersionNeeded;
    if (zip64)
        h.VersionMadeBy = static_cast<uint16_t>((h.VersionMadeBy & 0xFF00) | 45);
    item.Extra.erase(std::remove_if(item.Extra.begin(), item.Extra.end(),
                                    [](const TZVExtraBlock& b) { return b.Id == 1; }),
                     item.Extra.end());
    item.HasZip64 = false;
    bool offset64 = static_cast<uint64_t>(offset) >= kFull32 || Zip64Mode == TZip64Mode::zmAlways;
    if (offset64 && Zip64Mode == TZip64Mode::zmDisabled)
        throw EZVException(43, this, item.Name);
    h.CompressedSize = zip64 ? kFull32 : static_cast<uint32_t>(compressedSize);
    h.UncompressedSize = zip64 ? kFull32 : static_cast<uint32_t>(sourceSize);
    h.LocalHeaderOffset = offset64 ? kFull32 : static_cast<uint32_t>(offset);
    h.DiskNumberStart = static_cast<uint16_t>(std::min<uint32_t>(disk, 0xFFFF));
    if (zip64 || offset64) {
        item.HasZip64 = true;
        item.Zip64CompressedSize = compressedSize;
        item.Zip64UncompressedSize = static_cast<uint64_t>(sourceSize);
        item.Zip64LocalHeaderOffset = static_cast<uint64_t>(offset);
        item.Zip64DiskNumber = disk;
    }
    DoFileProgress(shown, item.Operation, cancel_, TZVProgressPhase::ppEnd, 100.0);
    return true;
}

void TZVBaseArchiver::CompressEntry(TDirItem& item, TZVStream& source, int64_t sourceSize,
                                    TZVStream& out, uint64_t& compressedSize, uint32_t& crc)
{
    compressedSize = 0;
    crc = 0;
    if (FormatFlag == 0)
        return; // the alternative format's compressor is not part of this component
    const size_t readBlock = CompressionReadBlock(item.CompressionMode);
    const int64_t start = source.Position();
    bool encrypted = item.Header.Flags & 1;
    bool deflating = item.Header.Method == 8 && sourceSize > 0;
    uint32_t crcRegister = 0xFFFFFFFFu;
    std::vector<uint8_t> input(readBlock);
    TZVCipherKeys keys;
    if (encrypted) {
        int64_t left = sourceSize;
        while (left > 0) {
            size_t got = source.Read(input.data(),
                                     static_cast<size_t>(std::min<int64_t>(left, input.size())));
            if (got == 0)
                break;
            crcRegister = ZVCrc32Update(crcRegister, input.data(), got);
            left -= static_cast<int64_t>(got);
        }
        source.Seek(start);
        uint32_t finalCrc = ~crcRegister;
        uint8_t header[kEncryptionHeaderSize];
        for (size_t i = 0; i < 10; ++i)
            header[i] = static_cast<uint8_t>(random_() & 0xFF);
        header[10] = static_cast<uint8_t>(finalCrc >> 16);
        header[11] = static_cast<uint8_t>(finalCrc >> 24);
        keys.InitKeys(item.Password);
        keys.EncryptBuffer(header, 0, sizeof header);
        out.WriteBuffer(header, sizeof header);
        compressedSize = sizeof header;
    }
    z_stream zs{};
    ZlibInstallAllocator(zs);
    if (deflating)
        CCheck(
            deflateInit2(&zs, item.CompressionMode, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY));
    struct EndDeflate {
        z_stream& zs;
        bool active;
        ~EndDeflate()
        {
            if (active)
                deflateEnd(&zs);
        }
    } endDeflate{zs, deflating};
    std::vector<uint8_t> output(deflating ? (readBlock + readBlock / 10 + 12 + 255) / 256 * 256
                                          : 0);
    int64_t read = 0;
    auto put = [&](uint8_t* data, size_t count) {
        if (encrypted)
            keys.EncryptBuffer(data, 0, count);
        out.WriteBuffer(data, count);
        compressedSize += count;
    };
    while (read < sourceSize) {
        if (progressWanted_ &&
            !ReportProgress(item.Name, item.Operation, static_cast<uint64_t>(read),
                            static_cast<uint64_t>(sourceSize)))
            break;
        size_t want = static_cast<size_t>(std::min<int64_t>(sourceSize - read, input.size()));
        size_t got = source.Read(input.data(), want);
        if (got == 0)
            break;
        if (!encrypted)
            crcRegister = ZVCrc32Update(crcRegister, input.data(), got);
        read += static_cast<int64_t>(got);
        bool last = read >= sourceSize || got < want;
        if (deflating) {
            zs.next_in = input.data();
            zs.avail_in = static_cast<uInt>(got);
            int result;
            do {
                zs.next_out = output.data();
                zs.avail_out = static_cast<uInt>(output.size());
                result = CCheck(deflate(&zs, last ? Z_FINISH : Z_SYNC_FLUSH));
                put(output.data(), output.size() - zs.avail_out);
            } while (zs.avail_out == 0 || (last && result != Z_STREAM_END));
        } else {
            put(input.data(), got);
        }
        if (got < want)
            break;
    }
    if (read != sourceSize && !cancel_)
        throw EZVException(34, this, sourceSize, read);
    crc = ~crcRegister;
}

void TZVBaseArchiver::CopyOldEntry(int32_t index, TZVStream& tempCopy, int64_t tempBase)
{
    TDirItem& item = dirManager_->Items.Ref(index);
    // The entry's own data, also where another entry has its name.
    if (item.IndexAsRead < 0 || item.IndexAsRead >= dirManager_->Backup.Count())
        throw EZVException(7, this);
    const TDirItem& old = dirManager_->Backup.Ref(item.IndexAsRead);
    int64_t from = static_cast<int64_t>(old.LocalHeaderOffset()) - tempBase;
    if (from < 0)
        throw EZVException(7, this);
    // The entry is copied from where its central header puts its local
    // header; a wrong offset there leaves nothing sound to copy.
    auto unreadable = [&](const std::string& what) {
        return EZVException(kErrLocalHeaderUnreadable, this,
                            "\"" + old.Name + "\" at offset " +
                                std::to_string(old.LocalHeaderOffset()) + ": " + what);
    };
    const int64_t available = tempCopy.Size() - from;
    if (available < static_cast<int64_t>(sizeof(TZVLocalHeader)))
        throw unreadable("the archive ends " +
                         (available <= 0
                              ? std::string("before it")
                              : "within its first " + std::to_string(available) + " bytes"));
    tempCopy.Seek(from);
    TZVLocalHeader local{};
    tempCopy.ReadBuffer(&local, sizeof local);
    if (local.Signature != kLocalSig && local.Signature != kAltLocalSig)
        throw unreadable("no local header signature there");
    int64_t dataSize = static_cast<int64_t>(old.CompressedSize());
    if (available - static_cast<int64_t>(sizeof local) <
        static_cast<int64_t>(local.NameLength) + local.ExtraLength + dataSize)
        throw unreadable("its name, extra field and data run past the end of the archive");
    std::string localName(local.NameLength, '\0');
    tempCopy.ReadBuffer(localName.data(), localName.size());
    std::vector<uint8_t> localExtra(local.ExtraLength);
    tempCopy.ReadBuffer(localExtra.data(), localExtra.size());
    // The local header's flags tell a reader whether a data descriptor
    // follows the data (and what the check byte of an encrypted entry is
    // made of): the copy has a descriptor exactly where they announce one,
    // and the central header's flags are made to say the same. The
    // descriptor is written anew from the central header's values, as the
    // bytes behind the data need not be one where one header alone
    // announces it, nor be whole.
    const bool descriptor = local.Flags & 8;
    item.Header.Flags = static_cast<uint16_t>((item.Header.Flags & ~8) | (local.Flags & 8));
    bool renamed = old.Name != item.Name;
    std::string writtenName = localName;
    if (renamed) {
        writtenName = NameFieldOf(item);
        local.Flags = static_cast<uint16_t>((local.Flags & ~kUtf8NameFlag) |
                                            (item.Header.Flags & kUtf8NameFlag));
        local.NameLength = static_cast<uint16_t>(writtenName.size());
    }
    // The local header is copied as it was (its name aside), and what is
    // wrong with it stays wrong in the archive written: the update says so
    // once the copy is written.
    const std::vector<std::string> faults =
        LocalHeaderFaults(item, {local, writtenName, localExtra}, NameFieldOf(item),
                          FormatFlag == 1 ? kLocalSig : kAltLocalSig);
    int64_t offset = Stream().Position();
    Stream().WriteBuffer(&local, sizeof local);
    Stream().WriteBuffer(writtenName.data(), writtenName.size());
    Stream().WriteBuffer(localExtra.data(), localExtra.size());
    tempCopy.Seek(from + 30 + static_cast<int64_t>(localName.size()) + local.ExtraLength);
    if (Stream().CopyFrom(tempCopy, dataSize) != dataSize)
        throw EZVException(46, this);
    if (descriptor) {
        // Sizes of 8 bytes follow a local Zip64 block, and any size that
        // needs them.
        const bool wide = HasZip64Block(localExtra) || item.CompressedSize() >= kFull32 ||
                          item.UncompressedSize() >= kFull32;
        std::vector<uint8_t> bytes;
        auto put = [&bytes](uint64_t value, size_t count) {
            for (size_t i = 0; i < count; ++i)
                bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
        };
        put(kDescriptorSig, 4);
        put(item.Header.Crc32, 4);
        put(item.CompressedSize(), wide ? 8 : 4);
        put(item.UncompressedSize(), wide ? 8 : 4);
        Stream().WriteBuffer(bytes.data(), bytes.size());
    }
    if (static_cast<uint64_t>(offset) >= kFull32 || item.Header.LocalHeaderOffset == kFull32) {
        if (Zip64Mode == TZip64Mode::zmDisabled && static_cast<uint64_t>(offset) >= kFull32)
            throw EZVException(43, this, item.Name);
        item.HasZip64 = true;
        item.Header.LocalHeaderOffset = kFull32;
        item.Zip64LocalHeaderOffset = static_cast<uint64_t>(offset);
    } else {
        item.Header.LocalHeaderOffset = static_cast<uint32_t>(offset);
    }
    item.Header.NameLength = static_cast<uint16_t>(NameFieldOf(item).size());
    for (const std::string& fault : faults)
        runWarnings_.push_back("\"" + item.Name +
                               "\": copied with its local header as it was: " + fault);
}

// ---- volumes ------------------------------------------------------------

void TZVBaseArchiver::NextVolumeForWriting()
{
    if (spanningMode_ == TZVSpanningMode::smSpanning)
        Stream().Flush();
    TZVVolumeNumberInfo next;
    next.MakeNumbered(currentVolume_.Number + 1);
    OpenVolumeForWriting(next);
}

void TZVBaseArchiver::WriteSpanned(const uint8_t* data, size_t count, bool keepWhole)
{
    if (!IsMultiVolume()) {
        lastWriteDisk_ = 0;
        lastWriteOffset_ = Stream().Position();
        Stream().WriteBuffer(data, count);
        return;
    }
    size_t written = 0;
    bool firstByte = true;
    while (written < count) {
        int64_t room = DriveFreeSpace(currentVolumeName_);
        if (room < 0)
            room = INT64_MAX;
        int64_t limit = SpanningOptions.VolumeSizeLimit(currentVolume_.Number <= 0);
        int64_t used = Stream().Position();
        if (limit >= 0)
            room = std::min(room, limit - used);
        size_t left = count - written;
        if (keepWhole && firstByte && room < static_cast<int64_t>(left) && used > 0) {
            NextVolumeForWriting();
            continue;
        }
        if (room <= 0) {
            if (used == 0)
                throw EZVException(46, this); // even a fresh volume has no room
            NextVolumeForWriting();
            continue;
        }
        size_t n = static_cast<size_t>(std::min<int64_t>(room, static_cast<int64_t>(left)));
        if (firstByte) {
            lastWriteDisk_ = static_cast<uint32_t>(std::max(currentVolume_.Number, 0));
            lastWriteOffset_ = used;
            firstByte = false;
        }
        Stream().WriteBuffer(data + written, n);
        written += n;
        if (written < count)
            NextVolumeForWriting();
    }
}

void TZVBaseArchiver::MakeRoomFor(size_t count)
{
    if (!IsMultiVolume())
        return;
    int64_t room = DriveFreeSpace(currentVolumeName_);
    if (room < 0)
        room = INT64_MAX;
    int64_t limit = SpanningOptions.VolumeSizeLimit(currentVolume_.Number <= 0);
    int64_t used = Stream().Position();
    if (limit >= 0)
        room = std::min(room, limit - used);
    if (room < static_cast<int64_t>(count) && used > 0)
        NextVolumeForWriting();
}

void TZVBaseArchiver::CopyTempToVolumes(TZVStream& temp, size_t headerLength, uint32_t& disk,
                                        int64_t& offset)
{
    int64_t total = temp.Size();
    temp.Seek(0);
    bool cancel = false;
    DoCopyTempFileProgress(TZVProgressPhase::ppStart, cancel, 0.0);
    std::vector<uint8_t> block(1000000);
    size_t header = std::min<size_t>(headerLength, static_cast<size_t>(total));
    temp.ReadBuffer(block.data(), header);
    WriteSpanned(block.data(), header, true);
    disk = lastWriteDisk_;
    offset = lastWriteOffset_;
    int64_t copied = static_cast<int64_t>(header);
    while (copied < total) {
        size_t got = temp.Read(block.data(), block.size());
        if (got == 0)
            break;
        WriteSpanned(block.data(), got, false);
        copied += static_cast<int64_t>(got);
        DoCopyTempFileProgress(TZVProgressPhase::ppProcess, cancel,
                               static_cast<double>(copied) / static_cast<double>(total) * 100.0);
        if (cancel) {
            cancel_ = true;
            return;
        }
    }
    DoCopyTempFileProgress(TZVProgressPhase::ppEnd, cancel, 100.0);
}

void TZVBaseArchiver::WriteCentralDirectory(bool positionKnown)
{
    TZVDirManager& dm = *dirManager_;
    int64_t start;
    if (!positionKnown) {
        int64_t endPosition = 0;
        start = dm.FindEnd(endPosition)
                    ? endPosition - static_cast<int64_t>(dm.EndRecord.DirectorySize)
                    : Stream().Size();
    } else {
        start = Stream().Size();
    }
    Stream().SetSize(start);
    Stream().Seek(start);
    uint32_t startDisk = static_cast<uint32_t>(std::max(currentVolume_.Number, 0));
    int64_t directoryOffset = start;
    uint64_t directorySize = 0;
    uint64_t entriesOnLastDisk = 0;
    const bool multi = IsMultiVolume();
    for (int32_t i = 0; i < dm.Items.Count(); ++i) {
        TDirItem& item = dm.Items.Ref(i);
        TZVCentralHeader h = item.Header;
        h.Signature = FormatFlag == 1 ? kCentralSig : kAltCentralSig;
        std::string name = NameFieldOf(item);
        std::vector<uint8_t> zip64;
        auto add64 = [&zip64](uint64_t value) {
            uint8_t bytes[8];
            std::memcpy(bytes, &value, 8);
            zip64.insert(zip64.end(), bytes, bytes + 8);
        };
        if (h.UncompressedSize == kFull32)
            add64(item.UncompressedSize());
        if (h.CompressedSize == kFull32)
            add64(item.CompressedSize());
        if (h.LocalHeaderOffset == kFull32)
            add64(item.LocalHeaderOffset());
        if (h.DiskNumberStart == 0xFFFF) {
            uint32_t disk = item.Zip64DiskNumber;
            uint8_t bytes[4];
            std::memcpy(bytes, &disk, 4);
            zip64.insert(zip64.end(), bytes, bytes + 4);
        }
        std::vector<uint8_t> extra;
        if (!zip64.empty()) {
            uint16_t id = 1, size = static_cast<uint16_t>(zip64.size());
            extra.insert(extra.end(), reinterpret_cast<uint8_t*>(&id),
                         reinterpret_cast<uint8_t*>(&id) + 2);
            extra.insert(extra.end(), reinterpret_cast<uint8_t*>(&size),
                         reinterpret_cast<uint8_t*>(&size) + 2);
            extra.insert(extra.end(), zip64.begin(), zip64.end());
        }
        for (const auto& block : item.Extra) {
            if (block.Id == 1)
                continue;
            uint16_t size = static_cast<uint16_t>(block.Data.size());
            extra.insert(extra.end(), reinterpret_cast<const uint8_t*>(&block.Id),
                         reinterpret_cast<const uint8_t*>(&block.Id) + 2);
            extra.insert(extra.end(), reinterpret_cast<uint8_t*>(&size),
                         reinterpret_cast<uint8_t*>(&size) + 2);
            extra.insert(extra.end(), block.Data.begin(), block.Data.end());
        }
        h.NameLength = static_cast<uint16_t>(name.size());
        h.ExtraLength = static_cast<uint16_t>(extra.size());
        h.CommentLength = static_cast<uint16_t>(item.Comment.size());
        std::vector<uint8_t> record(sizeof h);
        std::memcpy(record.data(), &h, sizeof h);
        record.insert(record.end(), name.begin(), name.end());
        record.insert(record.end(), extra.begin(), extra.end());
        record.insert(record.end(), item.Comment.begin(), item.Comment.end());
        uint32_t diskBefore = static_cast<uint32_t>(std::max(currentVolume_.Number, 0));
        WriteSpanned(record.data(), record.size(), true);
        if (i == 0) {
            startDisk = lastWriteDisk_;
            directoryOffset = lastWriteOffset_;
            dm.DirectoryStart = lastWriteOffset_;
        }
        if (lastWriteDisk_ != diskBefore)
            entriesOnLastDisk = 0;
        ++entriesOnLastDisk;
        directorySize += record.size();
    }
    if (dm.Items.Count() == 0)
        dm.DirectoryStart = start;
    uint32_t thisDisk = static_cast<uint32_t>(std::max(currentVolume_.Number, 0));
    if (!multi)
        entriesOnLastDisk = static_cast<uint64_t>(dm.Items.Count());
    uint64_t count = static_cast<uint64_t>(dm.Items.Count());
    TZVEndRecord end{};
    end.Signature = FormatFlag == 1 ? kEndSig : kAltEndSig;
    end.ThisDisk = static_cast<uint16_t>(thisDisk > 0xFFFE ? 0xFFFF : thisDisk);
    end.StartDisk = static_cast<uint16_t>(startDisk > 0xFFFE ? 0xFFFF : startDisk);
    end.EntriesOnDisk =
        static_cast<uint16_t>(entriesOnLastDisk > 0xFFFE ? 0xFFFF : entriesOnLastDisk);
    end.TotalEntries = static_cast<uint16_t>(count > 0xFFFE ? 0xFFFF : count);
    end.DirectorySize = static_cast<uint32_t>(std::min<uint64_t>(directorySize, kFull32));
    end.DirectoryOffset =
        static_cast<uint32_t>(std::min<uint64_t>(static_cast<uint64_t>(directoryOffset), kFull32));
    end.CommentLength = static_cast<uint16_t>(std::min<size_t>(dm.Comment.size(), 0xFFFF));
    std::vector<uint8_t> tail;
    int64_t here = Stream().Position();
    if (static_cast<uint64_t>(here) >= kFull32 || count >= 65535) {
        TZVZip64EndRecord z{};
        z.Signature = kZip64EndSig;
        z.RecordSize = 44;
        z.VersionMadeBy = 45;
        z.VersionNeeded = 45;
        z.ThisDisk = thisDisk;
        z.StartDisk = startDisk;
        z.EntriesOnDisk = entriesOnLastDisk;
        z.TotalEntries = count;
        z.DirectorySize = directorySize;
        z.DirectoryOffset = static_cast<uint64_t>(directoryOffset);
        TZVZip64Locator l{};
        l.Signature = kZip64LocatorSig;
        l.EndRecordDisk = thisDisk;
        l.EndRecordOffset = static_cast<uint64_t>(here);
        l.TotalDisks = thisDisk + 1;
        tail.resize(sizeof z + sizeof l);
        std::memcpy(tail.data(), &z, sizeof z);
        std::memcpy(tail.data() + sizeof z, &l, sizeof l);
        dm.Zip64End = z;
        dm.Locator = l;
        dm.Zip64 = true;
    }
    size_t endAt = tail.size();
    tail.resize(endAt + sizeof end);
    tail.insert(tail.end(), dm.Comment.begin(), dm.Comment.begin() + end.CommentLength);
    // The Zip64 records and the end record lie together on the last volume,
    // whose number they carry.
    if (multi) {
        MakeRoomFor(tail.size());
        uint32_t lastDisk = static_cast<uint32_t>(std::max(currentVolume_.Number, 0));
        if (lastDisk != thisDisk) {
            thisDisk = lastDisk;
            end.ThisDisk = static_cast<uint16_t>(thisDisk > 0xFFFE ? 0xFFFF : thisDisk);
            end.EntriesOnDisk = 0;
            if (!tail.empty() && endAt > 0) {
                dm.Zip64End.ThisDisk = thisDisk;
                dm.Zip64End.EntriesOnDisk = 0;
                dm.Locator.EndRecordDisk = thisDisk;
                dm.Locator.EndRecordOffset = static_cast<uint64_t>(Stream().Position());
                dm.Locator.TotalDisks = thisDisk + 1;
                std::memcpy(tail.data(), &dm.Zip64End, sizeof dm.Zip64End);
                std::memcpy(tail.data() + sizeof dm.Zip64End, &dm.Locator, sizeof dm.Locator);
            }
        }
    }
    std::memcpy(tail.data() + endAt, &end, sizeof end);
    WriteSpanned(tail.data(), tail.size(), true);
    dm.EndRecord = end;
    if (multi && !callerStream_) {
        std::string lastName = MakeVolumeName(FileName, -1, false);
        if (currentVolumeName_ != lastName) {
            auto* volume = dynamic_cast<TZVFileStream*>(ownStream_.get());
            try {
                if (!volume)
                    throw EZVStreamError("no volume file");
                volume->RenameTo(lastName);
            } catch (const EZVStreamError&) {
                throw EZVException(19, this, lastName);
            }
            currentVolumeName_ = lastName;
        }
    }
}

} // namespace zv
