#include "zip/zv_journal_recovery.h"

#include <sys/stat.h>

#include <filesystem>
#include <optional>

#include "zip/zv_archiver.h"
#include "zip/zv_journal_record.h"
#include "zip/zv_names.h"
#include "zip/zv_own_file.h"
#include "zip/zv_update_lock.h"
#include "zip/zv_user_state.h"

namespace zv {

namespace {

// Whether the archive still has the bytes the journal was made for in front
// of the cut.
bool HasTheFront(TZVStream& archive, const TZVJournalRecord& record)
{
    uint32_t front = 0;
    return archive.Size() >= record.Cut &&
           CrcOf(archive, record.FrontStart, record.Cut - record.FrontStart, front) &&
           front == record.FrontCrc;
}

// Whether the archive holds the copy behind the cut and ends there: the
// update was never begun, or it was undone.
bool IsAsItWas(TZVStream& archive, const TZVJournalRecord& record)
{
    uint32_t tail = 0;
    return archive.Size() == record.ArchiveSize &&
           CrcOf(archive, record.Cut, record.ArchiveSize - record.Cut, tail) &&
           tail == record.CopyCrc;
}

// The journals of one open of one archive.
class TRecovery {
public:
    TRecovery(const TZVBaseArchiver& archiver, const std::string& path, const struct stat& archive)
        : archiver_(archiver), path_(path), archive_(archive)
    {
    }

    // Every file at a journal's name in the place; in the user's private
    // folder, also the drafts of the archive's journals that writers which
    // died left (beside the archive, the next commit removes them, as they
    // have the names of its copies).
    void Look(const TZVJournalPlace& place, bool privateFolder)
    {
        namespace fs = std::filesystem;
        std::vector<std::string> names;
        std::error_code error;
        for (fs::directory_iterator entry(place.Folder, error), end; !error && entry != end;
             entry.increment(error)) {
            const std::string name = entry->path().filename().string();
            if (place.IsJournalName(name))
                names.push_back(place.Folder + name);
            else if (privateFolder && place.IsDraftName(name))
                if (const auto draft = TZVFileStream::OpenLeftOver(place.Folder + name))
                    RemoveFile(draft->FileName());
        }
        for (const std::string& name : names)
            Judge(name, place.Folder);
    }

    TZVJournalFindings findings;

private:
    void Judge(const std::string& name, const std::string& folder);
    void FromOwn(TZVFileStream& journal, const std::string& folder);
    bool Vouched(TZVFileStream& journal, TZVJournalRecord& record);
    void Undo(TZVFileStream& journal, const TZVJournalRecord& record);
    // Raises error 74, naming the journal.
    [[noreturn]] void CannotUndo(const TZVFileStream& journal, const TZVJournalRecord& record,
                                 const std::string& why);
    void LeaveAlone(const std::string& name, const std::string& why)
    {
        findings.Warnings.push_back(Quoted(name) + ": left alone, as it is " + why +
                                    ", not a journal of this user's of " + Quoted(path_));
    }

    const TZVBaseArchiver& archiver_;
    std::string path_;
    struct stat archive_;
    std::vector<TZVHashKey> keys_;
    bool keysRead_ = false;
};

void TRecovery::Judge(const std::string& name, const std::string& folder)
{
    struct stat info {};
    if (::lstat(name.c_str(), &info) != 0)
        return;
    const TZVOwnership ownership = OwnershipOf(info);
    if (ownership == TZVOwnership::Own) {
        // Null also while its writer is at work.
        if (const auto journal = TZVFileStream::OpenLeftOver(name))
            FromOwn(*journal, folder);
        return;
    }
    if (ownership == TZVOwnership::AnotherUsers && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0 &&
        UserMayWrite(info.st_uid, archive_)) {
        findings.ForeignUpdate = Quoted(name) + " is the journal of an update in place of " +
                                 Quoted(path_) + " by user " + std::to_string(info.st_uid) +
                                 ", which only that user's next open of the archive can undo";
        findings.Warnings.push_back(findings.ForeignUpdate +
                                    "; the archive is not updated until then");
        return;
    }
    LeaveAlone(name, DescribeOwnership(ownership, info));
}

void TRecovery::FromOwn(TZVFileStream& journal, const std::string& folder)
{
    // What a completed update leaves where the removal of its emptied
    // journal failed or did not last.
    if (journal.Size() == 0) {
        RemoveFile(journal.FileName());
        return;
    }
    TZVJournalRecord record{};
    if (!Vouched(journal, record)) {
        LeaveAlone(journal.FileName(), "a file no key of this user's vouches for");
        return;
    }
    bool undo = false;
    try {
        TZVFileStream archive(path_, fmOpenRead | fmShareDenyNone);
        TZVJournalRecord file{};
        if (!BindRecord(archive.Handle(), record.Cut, file))
            CannotUndo(journal, record, "the archive's identity cannot be told");
        if (file.Device != record.Device || file.Inode != record.Inode) {
            LeaveAlone(journal.FileName(), "the journal of another file");
            return;
        }
        // Made for a file before this one, or left before the archive was
        // cut, or once it was put back: done with.
        undo =
            SameFileAs(record, file) && HasTheFront(archive, record) && !IsAsItWas(archive, record);
    } catch (const EZVStreamError& failure) {
        CannotUndo(journal, record, failure.what());
    }
    if (undo)
        Undo(journal, record);
    if (RemoveFile(journal.FileName()) == 0)
        FlushFolder(folder);
}

void TRecovery::CannotUndo(const TZVFileStream& journal, const TZVJournalRecord& record,
                           const std::string& why)
{
    throw EZVException(kErrArchiveNotRestored, &archiver_,
                       "An interrupted update of " + Quoted(path_) + " cannot be undone: " + why +
                           "; the archive's bytes from offset " + std::to_string(record.Cut) +
                           " on are in " + Quoted(journal.FileName()));
}

bool TRecovery::Vouched(TZVFileStream& journal, TZVJournalRecord& record)
{
    // Read only once a journal of the user's is found, which is seldom.
    if (!keysRead_) {
        keysRead_ = true;
        for (const std::string& folder : UserStateFolders()) {
            std::string why;
            if (const auto key = UserKey(folder, false, why))
                keys_.push_back(*key);
        }
    }
    std::string archiveName;
    for (const TZVHashKey& key : keys_)
        if (ReadRecord(journal, key, record, archiveName))
            return true;
    return false;
}

void TRecovery::Undo(TZVFileStream& journal, const TZVJournalRecord& record)
{
    try {
        uint32_t copyCrc = 0;
        if (!CrcOf(journal, 0, record.ArchiveSize - record.Cut, copyCrc) ||
            copyCrc != record.CopyCrc)
            throw EZVStreamError("its copy of the archive's bytes is damaged");
        TZVFileStream archive(path_, fmOpenReadWrite | fmShareDenyNone);
        // Opens meanwhile wait for the archive to be whole again.
        MarkRewrite(archive.Handle());
        PutBack(archive, journal, record.Cut, record.ArchiveSize);
    } catch (const EZVStreamError& failure) {
        CannotUndo(journal, record, failure.what());
    }
}

} // namespace

TZVJournalFindings UndoInterruptedUpdate(const TZVBaseArchiver& archiver, const std::string& path)
{
    struct stat archive {};
    if (::stat(path.c_str(), &archive) != 0 || !S_ISREG(archive.st_mode))
        return {};
    TRecovery recovery(archiver, path, archive);
    recovery.Look(BesidePlace(RealPathOf(path)), false);
    for (const std::string& folder : UserStateFolders())
        recovery.Look(PrivatePlace(folder, archive), true);
    return recovery.findings;
}

} // namespace zv
