// Committing an update: the entries written into the place the commit
// target (zv_commit_target.h) gives, new ones compressed and encrypted, kept
// ones copied, then the directory; across volumes for a split or spanned
// archive; and the archive left as it was, or its target given up, when
// that fails.

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "model/file_helpers.h"
#include "zip/zv_archiver.h"
#include "zip/zv_cipher.h"
#include "zip/zv_commit_target.h"
#include "zip/zv_dir_manager.h"
#include "zip/zv_local_check.h"
#include "zip/zv_name_fields.h"
#include "zip/zv_names.h"
#include "zip/zv_update_lock.h"

namespace zv {

namespace {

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

} // namespace

void TZVDirManager::WriteCentralDirectory(bool positionKnown)
{
    archiver_.WriteCentralDirectory(positionKnown);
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
    LeaveOutDamagedEntries();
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
            // The failure was skipped. An entry the update adds, or whose
            // old data is damaged, has no data to write and is left out; a
            // replaced one keeps its old data, written under its header as
            // read (under the name the update gave it), as only that header
            // describes that data.
            const std::string name = items.Ref(i).Name;
            skippedFiles_.push_back(name);
            const int32_t asRead = items.Ref(i).IndexAsRead;
            if (asRead < 0 || asRead >= backup.Count() || !backup.Ref(asRead).Damage.empty()) {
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
        const int64_t used = Stream().Position();
        const int64_t room = RoomOnVolume();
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
    if (RoomOnVolume() < static_cast<int64_t>(count) && Stream().Position() > 0)
        NextVolumeForWriting();
}

int64_t TZVBaseArchiver::RoomOnVolume()
{
    int64_t room = DriveFreeSpace(currentVolumeName_);
    if (room < 0)
        room = INT64_MAX;
    const int64_t limit = SpanningOptions.VolumeSizeLimit(currentVolume_.Number <= 0);
    if (limit >= 0)
        room = std::min(room, limit - Stream().Position());
    return room;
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
