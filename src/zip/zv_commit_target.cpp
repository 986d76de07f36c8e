#include "zip/zv_commit_target.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "zip/zv_archiver.h"
#include "zip/zv_journal_record.h"
#include "zip/zv_names.h"

namespace zv {

namespace fs = std::filesystem;

namespace {

// The errors of a folder that takes no new file while the archive in it can
// still be written: the update is then made in place.
bool RefusesNewFiles(int error)
{
    return error == EACCES || error == EPERM;
}

// Removes the copies beside the archive that writers which died left: the
// user's own of those names (zv_journal_record.h) whose lock no writer
// holds any more. Another user's file of such a name is left alone.
void RemoveLeftOverCopies(const TZVJournalPlace& place)
{
    std::error_code error;
    for (fs::directory_iterator entry(place.Folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (place.IsDraftName(name))
            if (const auto copy = TZVFileStream::OpenLeftOver(place.Folder + name))
                RemoveFile(copy->FileName());
    }
}

// Whether a new file renamed over the archive would be what the archive is
// in all but its bytes, and whether the folder has room for it: not where
// the archive has other names (they would keep the old archive), and not
// where the folder is sticky and neither the archive nor the folder is the
// user's (the rename would be refused).
bool BesideKeepsTheArchive(const TZVFileStream& archive, const std::string& folder)
{
    struct stat file {};
    struct stat place {};
    if (::fstat(archive.Handle(), &file) != 0 || ::stat(folder.c_str(), &place) != 0)
        return true;
    const uid_t user = ::geteuid();
    const bool renameRefused =
        (place.st_mode & S_ISVTX) != 0 && user != 0 && user != file.st_uid && user != place.st_uid;
    const int64_t room = FreeSpaceIn(folder);
    return file.st_nlink <= 1 && !renameRefused && (room < 0 || room >= archive.Size());
}

// Gives the new file the archive's owner, group and permissions; false
// where the system does not let the user.
bool TakeOwnerAndMode(const TZVFileStream& archive, const TZVFileStream& file)
{
    struct stat old {};
    struct stat made {};
    if (::fstat(archive.Handle(), &old) != 0 || ::fstat(file.Handle(), &made) != 0)
        return false;
    if ((old.st_uid != made.st_uid || old.st_gid != made.st_gid) &&
        ::fchown(file.Handle(), old.st_uid, old.st_gid) != 0)
        return false;
    return ::fchmod(file.Handle(), old.st_mode & 07777) == 0;
}

} // namespace

TZVCommitTarget::TZVCommitTarget(TZVBaseArchiver& archiver, int64_t keep, TZVUpdateLock* lock)
    : archiver_(archiver), keep_(keep), lock_(lock)
{
    if (archiver_.IsMultiVolume()) {
        place_ = TPlace::Volumes;
        firstVolumeName_ = archiver_.currentVolumeName_;
        try {
            archiver_.Stream().SetSize(keep_);
            archiver_.Stream().Seek(keep_);
        } catch (const EZVStreamError& error) {
            Refuse(error.what());
        }
    } else if (archiver_.inMemory_ && !archiver_.callerStream_) {
        StartInMemory();
    } else if (archiver_.callerStream_ || !StartBeside()) {
        StartInPlace();
    }
}

TZVCommitTarget::~TZVCommitTarget()
{
    try {
        Abandon("the update was left unfinished");
    } catch (...) {
    }
}

bool TZVCommitTarget::StartBeside()
{
    const auto* archive = dynamic_cast<const TZVFileStream*>(archiver_.ownStream_.get());
    if (!archive)
        return false;
    // Through a link to the archive, the file it leads to is replaced.
    archivePath_ = RealPathOf(archive->FileName());
    const TZVJournalPlace beside = BesidePlace(archivePath_);
    RemoveLeftOverCopies(beside);
    if (!BesideKeepsTheArchive(*archive, beside.Folder))
        return false;
    std::unique_ptr<TZVFileStream> file;
    try {
        file = TZVFileStream::CreateUnique(beside.Folder, beside.Prefix);
    } catch (const EZVStreamError& failure) {
        if (RefusesNewFiles(failure.Error()))
            return false;
        Refuse(failure.what());
    }
    writtenName_ = file->FileName();
    written_ = std::move(file);
    place_ = TPlace::Beside;
    auto& written = static_cast<TZVFileStream&>(*written_);
    if (!written.Lock())
        Refuse("Cannot lock \"" + writtenName_ + "\"");
    if (!TakeOwnerAndMode(*archive, written)) {
        RemoveWritten();
        return false;
    }
    TZVStream& old = *archiver_.ownStream_;
    old.Seek(0);
    int64_t copied = 0;
    try {
        copied = written_->CopyFrom(old, keep_);
    } catch (const EZVStreamError& failure) {
        Refuse(failure.what());
    }
    if (copied != keep_)
        Refuse("Cannot read \"" + archivePath_ + "\": it ends within its first " +
               std::to_string(keep_) + " bytes");
    archiver_.stream_ = written_.get();
    return true;
}

void TZVCommitTarget::StartInMemory()
{
    place_ = TPlace::Memory;
    TZVStream& old = *archiver_.ownStream_;
    old.Seek(0);
    written_ = std::make_unique<TZVMemoryStream>();
    written_->CopyFrom(old, keep_);
    archiver_.stream_ = written_.get();
}

void TZVCommitTarget::StartInPlace()
{
    place_ = TPlace::InPlace;
    TZVStream& archive = archiver_.Stream();
    tailSize_ = archive.Size() - keep_;
    oldDataOffset_ = keep_;
    try {
        if (auto* file = dynamic_cast<TZVFileStream*>(&archive))
            journal_ =
                std::make_unique<TZVUpdateJournal>(*file, RealPathOf(file->FileName()), keep_);
        else
            CopyTailAside(archive);
    } catch (const EZVStreamError& failure) {
        Refuse(failure.what());
    }
    if (lock_) {
        // Told before the test, so that an open reading meanwhile either
        // sees the archive as read or is told to wait.
        lock_->BeginRewrite();
        if (!lock_->StillAsRead()) {
            if (journal_)
                journal_->Discard();
            journal_.reset();
            RefuseChanged();
        }
    }
    try {
        archive.SetSize(keep_);
        archive.Seek(keep_);
    } catch (const EZVStreamError& failure) {
        Abandon(failure.what());
        throw EZVException(kErrArchiveWriteFailed, &archiver_, failure.what());
    }
}

void TZVCommitTarget::CopyTailAside(TZVStream& archive)
{
    written_ = archiver_.GetTempFile();
    archive.Seek(keep_);
    if (written_->CopyFrom(archive, tailSize_) != tailSize_)
        throw EZVStreamError("Cannot read the archive's bytes from offset " +
                             std::to_string(keep_) + " on");
}

TZVStream& TZVCommitTarget::OldData()
{
    switch (place_) {
    case TPlace::Beside:
    case TPlace::Memory:
        return *archiver_.ownStream_;
    case TPlace::InPlace:
        return journal_ ? journal_->Copy() : *written_;
    case TPlace::Volumes:
        break;
    }
    // A new set of volumes holds no entry to copy.
    return archiver_.Stream();
}

void TZVCommitTarget::PutInPlace()
{
    if (place_ == TPlace::Beside)
        RenameOverArchive();
    else if (place_ == TPlace::InPlace)
        CompleteInPlace();
    if (place_ == TPlace::Beside || place_ == TPlace::Memory) {
        archiver_.ownStream_ = std::move(written_);
        archiver_.stream_ = archiver_.ownStream_.get();
    }
    finished_ = true;
    RemoveWritten();
}

void TZVCommitTarget::RenameOverArchive()
{
    auto& file = static_cast<TZVFileStream&>(*written_);
    if (!file.Flush())
        Refuse(file.WriteFailure());
    // A writer that takes no lock may have replaced the archive while this
    // one was written.
    if (lock_ && !lock_->StillAsRead())
        RefuseChanged();
    try {
        file.RenameTo(archivePath_);
    } catch (const EZVStreamError& failure) {
        Refuse(failure.what());
    }
    writtenName_.clear();
    file.Unlock();
    const std::string folder = ExtractFilePath(archivePath_);
    if (const int error = FlushFolder(folder))
        archiver_.runWarnings_.push_back(
            "\"" + archivePath_ +
            "\": the updated archive replaced the old one, but the folder \"" + folder +
            "\" could not be flushed (" + std::strerror(error) +
            "): after a system crash the old archive may be back");
}

void TZVCommitTarget::CompleteInPlace()
{
    std::string notLasting;
    try {
        if (journal_)
            notLasting = journal_->Complete();
        else if (!archiver_.Stream().Flush())
            throw EZVStreamError(archiver_.Stream().WriteFailure());
    } catch (const EZVStreamError& failure) {
        Abandon(failure.what());
        throw EZVException(kErrArchiveWriteFailed, &archiver_, failure.what());
    }
    if (lock_)
        lock_->EndRewrite();
    if (!notLasting.empty())
        archiver_.runWarnings_.push_back(
            "The archive was updated in place, but its journal \"" + journal_->FileName() +
            "\" could not be emptied (" + notLasting +
            "): after a system crash the next open may put the old archive back");
    journal_.reset();
}

void TZVCommitTarget::Abandon(const std::string& cause)
{
    if (finished_)
        return;
    finished_ = true;
    if (place_ == TPlace::InPlace)
        RestoreInPlace(cause);
    else if (place_ == TPlace::Volumes)
        RestoreFirstVolume(cause);
    else
        archiver_.stream_ = archiver_.ownStream_.get();
    RemoveWritten();
}

void TZVCommitTarget::RestoreInPlace(const std::string& cause)
{
    const std::string bytesFrom = "the archive's bytes from offset " + std::to_string(keep_);
    if (journal_) {
        try {
            journal_->Undo();
            journal_.reset();
        } catch (const EZVStreamError& failure) {
            const std::string name = journal_->FileName();
            // Closed, the journal is free for the next open to undo from.
            journal_.reset();
            throw EZVException(kErrArchiveNotRestored, &archiver_,
                               cause + "; then " + failure.what() + "; " + bytesFrom +
                                   " on are in \"" + name +
                                   "\", from which the next open of the archive puts them back");
        }
        return;
    }
    try {
        TZVStream& archive = archiver_.Stream();
        archive.SetSize(keep_);
        archive.Seek(keep_);
        written_->Seek(0);
        if (archive.CopyFrom(*written_, tailSize_) != tailSize_)
            throw EZVStreamError("Cannot read the copy of " + bytesFrom + " on");
    } catch (const std::exception& failure) {
        throw EZVException(kErrArchiveNotRestored, &archiver_,
                           cause + "; then " + failure.what() + "; " + KeepCopy());
    }
}

std::string TZVCommitTarget::KeepCopy()
{
    const std::string bytesFrom = "the archive's bytes from offset " + std::to_string(keep_);
    try {
        auto kept = TZVFileStream::CreateUnique(archiver_.TempFolder(), "FC");
        written_->Seek(0);
        if (kept->CopyFrom(*written_, tailSize_) == tailSize_ && kept->Flush())
            return bytesFrom + " on are in \"" + kept->FileName() + "\"";
        RemoveFile(kept->FileName());
    } catch (const EZVStreamError&) {
    }
    return bytesFrom + " on could not be kept in the temporary folder \"" + archiver_.TempFolder() +
           "\"";
}

void TZVCommitTarget::RestoreFirstVolume(const std::string& cause)
{
    archiver_.ownStream_.reset();
    archiver_.stream_ = nullptr;
    // Every disk of a spanned set without numbered names has the first
    // one's name: that file is emptied, never removed.
    for (int32_t number = archiver_.currentVolume_.Number; number >= 1; --number) {
        const std::string name = archiver_.MakeVolumeName(archiver_.FileName, number, false);
        if (name != firstVolumeName_)
            ::unlink(name.c_str());
    }
    try {
        archiver_.ownStream_ =
            std::make_unique<TZVFileStream>(firstVolumeName_, fmOpenReadWrite | fmShareDenyNone);
        archiver_.stream_ = archiver_.ownStream_.get();
        archiver_.stream_->SetSize(keep_);
        archiver_.stream_->Seek(keep_);
    } catch (const std::exception& failure) {
        throw EZVException(kErrArchiveNotRestored, &archiver_,
                           cause + "; then the first volume \"" + firstVolumeName_ +
                               "\" could not be emptied: " + failure.what());
    }
    archiver_.currentVolume_.MakeFirst();
    archiver_.currentVolumeName_ = firstVolumeName_;
}

void TZVCommitTarget::RemoveWritten()
{
    // Removed while its lock is held, so that no one takes it for left over.
    if (!writtenName_.empty())
        RemoveFile(writtenName_);
    writtenName_.clear();
    written_.reset();
}

void TZVCommitTarget::Refuse(const std::string& what)
{
    GiveUpUntouched();
    throw EZVException(kErrArchiveWriteFailed, &archiver_, what);
}

void TZVCommitTarget::RefuseChanged()
{
    GiveUpUntouched();
    throw EZVException(kErrArchiveChanged, &archiver_, lock_->Path());
}

void TZVCommitTarget::GiveUpUntouched()
{
    finished_ = true;
    if (place_ == TPlace::Beside || place_ == TPlace::Memory)
        archiver_.stream_ = archiver_.ownStream_.get();
    RemoveWritten();
}

} // namespace zv
