// Updates: creating archives, and collecting the changes of an update
// (adds, moves, deletes, renames) that its commit (zv_commit.cpp) writes.

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>

#include "model/file_helpers.h"
#include "zip/zv_archiver.h"
#include "zip/zv_dir_manager.h"
#include "zip/zv_masks.h"
#include "zip/zv_name_fields.h"
#include "zip/zv_names.h"

namespace zv {

namespace fs = std::filesystem;

namespace {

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

void SetDosTime(TZVCentralHeader& header, uint32_t dosDateTime)
{
    header.Date = static_cast<uint16_t>(dosDateTime >> 16);
    header.Time = static_cast<uint16_t>(dosDateTime & 0xFFFF);
}

} // namespace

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
        int32_t index = IndexOfEntryName(oldName);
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
            throw EZVException(kErrFolderNameForData, this, items.Ref(index).Name);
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

void TZVBaseArchiver::LeaveOutDamagedEntries()
{
    TZVDirArray& items = dirManager_->Items;
    for (int32_t i = 0; i < items.Count();) {
        const TDirItem& item = items.Ref(i);
        if (item.Damage.empty()) {
            ++i;
            continue;
        }
        runWarnings_.push_back("\"" + item.Name +
                               "\": left out of the archive, as it is damaged: " + item.Damage);
        items.Delete(i);
    }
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
    refreshed.Damage.clear();
    refreshed.HasZip64 = false;
    FillNewHeader(refreshed, file, true);
    dirManager_->Items.Ref(index) = refreshed;
}

} // namespace zv
