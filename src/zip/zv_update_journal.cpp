/*
 * Writes, uses and ends the journal that can put an archive back after an update in place. The
 * constructor gets the user's key, then tries the folder beside the archive and the private one in
 * turn through WriteAt, which locks a draft, fills it and renames it. After that, one of Complete,
 * Undo or Discard ends the journal and closes file_, so Copy() must not be called once it has
 * succeeded. name_ and folder_ follow the file through its rename, as cleanup and removal go by
 * them.
 */
#include "zip/zv_update_journal.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "zip/zv_names.h"
#include "zip/zv_user_state.h"

namespace zv {

namespace {

// Removes the drafts that writers which died left in the place: those whose
// lock no writer holds any more, of the user's own.
void RemoveDrafts(const TZVJournalPlace& place)
{
    namespace fs = std::filesystem;
    std::error_code error;
    // A folder that cannot be listed ends the loop through `error` without an exception: this is
    // housekeeping, and its failure does not keep a new journal from being written.
    for (fs::directory_iterator entry(place.Folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (place.IsDraftName(name))
            if (const auto draft = TZVFileStream::OpenLeftOver(place.Folder + name))
                RemoveFile(draft->FileName());
    }
}

} // namespace

TZVUpdateJournal::TZVUpdateJournal(TZVFileStream& archive, const std::string& archivePath,
                                   int64_t cut)
    : archive_(archive), cut_(cut), size_(archive.Size())
{
    const std::string refusal = "Cannot keep a journal of the update of " + Quoted(archivePath);
    std::string why;
    const std::string privateFolder = MakeUserStateFolder(why);
    if (privateFolder.empty())
        throw EZVStreamError(refusal + ", as there is no private folder for its key: " + why);
    const auto key = UserKey(privateFolder, true, why);
    if (!key)
        throw EZVStreamError(refusal + ", as there is no key for it: " + why);
    key_ = *key;
    // Taken from the open handle rather than the path, so that the private place is chosen for the
    // very file about to be cut.
    struct stat identity {};
    if (::fstat(archive.Handle(), &identity) != 0)
        throw EZVStreamError(refusal + ": " + std::strerror(errno), errno);
    std::string reasons;
    for (const TZVJournalPlace& place :
         {BesidePlace(archivePath), PrivatePlace(privateFolder, identity)}) {
        RemoveDrafts(place);
        if (WriteAt(place, why))
            return;
        reasons += (reasons.empty() ? "" : "; ") + why;
    }
    throw EZVStreamError(refusal + " beside it or in the private folder " + Quoted(privateFolder) +
                         ": " + reasons);
}

bool TZVUpdateJournal::WriteAt(const TZVJournalPlace& place, std::string& why)
{
    try {
        file_ = TZVFileStream::CreateUnique(place.Folder, place.Prefix);
    } catch (const EZVStreamError& failure) {
        why = failure.what();
        return false;
    }
    name_ = file_->FileName();
    folder_ = place.Folder;
    try {
        // Locked while it is still a draft: once GiveName has renamed it, an open never meets the
        // journal without its writer's lock.
        if (!file_->Lock())
            throw EZVStreamError("Cannot lock " + Quoted(name_));
        WriteCopyAndRecord();
        GiveName(place);
    } catch (const EZVStreamError& failure) {
        why = failure.what();
        RemoveFile(name_);
        file_.reset();
        return false;
    }
    return true;
}

void TZVUpdateJournal::WriteCopyAndRecord()
{
    // With size_ 1000 and cut_ 900, the copy fills bytes 0 to 99 of the journal, the archive's
    // name starts at 100 and the record follows the name.
    const int64_t copySize = size_ - cut_;
    archive_.Seek(cut_);
    if (file_->CopyFrom(archive_, copySize) != copySize)
        throw EZVStreamError("Cannot read " + Quoted(archive_.FileName()) + " from offset " +
                             std::to_string(cut_) + " on");
    TZVJournalRecord record{};
    if (!BindRecord(archive_.Handle(), cut_, record))
        throw EZVStreamError("Cannot tell the identity of " + Quoted(archive_.FileName()) + ": " +
                             std::strerror(errno));
    record.ArchiveSize = size_;
    // The copy's sum is read from the journal, not from the archive, so it stands for the bytes
    // that were stored.
    if (!CrcOf(*file_, 0, copySize, record.CopyCrc) ||
        !CrcOf(archive_, record.FrontStart, cut_ - record.FrontStart, record.FrontCrc))
        throw EZVStreamError("Cannot read back " + Quoted(name_));
    const std::string& archiveName = archive_.FileName();
    SealRecord(record, archiveName, key_);
    // The sum was read through file_, so the position is set to the end of the copy again before
    // the name is written.
    file_->Seek(copySize);
    file_->WriteBuffer(archiveName.data(), archiveName.size());
    file_->WriteBuffer(&record, sizeof record);
    if (!file_->Flush())
        throw EZVStreamError(file_->WriteFailure());
}

void TZVUpdateJournal::GiveName(const TZVJournalPlace& place)
{
    // A name someone else took is left to him; another one is drawn.
    for (int tries = 1;; ++tries) {
        try {
            file_->RenameTo(place.JournalName(UniqueSuffix()), false);
            break;
        } catch (const EZVStreamError& failure) {
            // Only a taken name is drawn again, 100 draws at most; another failure goes straight
            // to WriteAt, which removes the draft.
            if (failure.Error() != EEXIST || tries == 100)
                throw;
        }
    }
    // Set before the folder's flush can fail, so that WriteAt then removes the file under its new
    // name and not under the draft's.
    name_ = file_->FileName();
    if (const int error = FlushFolder(folder_))
        throw EZVStreamError(
            "Cannot flush the folder " + Quoted(folder_) + ": " + std::strerror(error), error);
}

std::string TZVUpdateJournal::Complete()
{
    if (!archive_.Flush())
        throw EZVStreamError(archive_.WriteFailure());
    // Emptied first: a journal whose removal fails, or does not last, then
    // holds nothing that an open would put back.
    file_->SetSize(0);
    const bool emptied = file_->Flush();
    const std::string emptyingFailure = emptied ? "" : file_->WriteFailure();
    int error = RemoveFile(name_);
    if (error == 0)
        error = FlushFolder(folder_);
    file_.reset();
    // One of the two is enough: a journal flushed empty does no harm if its name comes back, and a
    // flushed removal does not let it come back.
    if (emptied || error == 0)
        return "";
    return emptyingFailure + ", and its removal could not be flushed (" + std::strerror(error) +
           ")";
}

void TZVUpdateJournal::Undo()
{
    PutBack(archive_, *file_, cut_, size_);
    Remove();
}

// Skips PutBack, as the archive's bytes have not changed yet. Called after the cut, it would drop
// the only copy of them.
void TZVUpdateJournal::Discard()
{
    Remove();
}

void TZVUpdateJournal::Remove()
{
    // Where the removal does not last, the next open finds the archive as
    // the journal says it was, and removes the journal.
    if (RemoveFile(name_) == 0)
        FlushFolder(folder_);
    // Closed last, as closing ends the lock: until then the name is either gone or still guarded.
    file_.reset();
}

} // namespace zv
