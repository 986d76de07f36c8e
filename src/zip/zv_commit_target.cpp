#include "zip/zv_commit_target.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "zip/zv_archiver.h"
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

// The name a new archive is written under beside `path` until it replaces
// it: hidden, and telling which archive it belongs to where the name leaves
// room for that.
std::string BesidePrefix(const std::string& path)
{
    const std::string name = ExtractFileName(path);
    return name.size() <= 200 ? "." + name + "." : ".update.";
}

// Gives the new file the archive's permissions and, where the system lets
// it, its owner.
void TakeModeOf(const TZVFileStream& archive, const TZVFileStream& file)
{
    struct stat info {};
    if (::fstat(archive.Handle(), &info) != 0)
        return;
    ::fchmod(file.Handle(), info.st_mode & 07777);
    [[maybe_unused]] const int ignored = ::fchown(file.Handle(), info.st_uid, info.st_gid);
}

// Makes a rename in the folder last; a failure changes nothing an update
// could still undo.
void FlushFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

TZVCommitTarget::TZVCommitTarget(TZVBaseArchiver& archiver, int64_t keep)
    : archiver_(archiver), keep_(keep)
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
    std::error_code error;
    fs::path path = fs::canonical(archive->FileName(), error);
    if (error)
        path = fs::absolute(archive->FileName(), error);
    archivePath_ = path.string();
    writtenName_ = CreateUniqueTempFile(ExtractFilePath(archivePath_), BesidePrefix(archivePath_));
    if (writtenName_.empty()) {
        const int createError = errno;
        if (RefusesNewFiles(createError))
            return false;
        Refuse("Cannot create a file beside \"" + archivePath_ +
               "\": " + std::strerror(createError));
    }
    try {
        written_ = std::make_unique<TZVFileStream>(writtenName_, fmCreate);
    } catch (const EZVStreamError& failure) {
        if (!RefusesNewFiles(failure.Error()))
            Refuse(failure.what());
        ::unlink(writtenName_.c_str());
        writtenName_.clear();
        return false;
    }
    place_ = TPlace::Beside;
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
    writtenName_ = archiver_.GetTempFile();
    if (writtenName_.empty()) {
        const int createError = errno;
        const std::string folder = archiver_.TempDir.empty() ? SystemTempDir() : archiver_.TempDir;
        Refuse("Cannot create a temporary file in \"" + folder +
               "\": " + std::strerror(createError));
    }
    tailSize_ = archive.Size() - keep_;
    int64_t copied = 0;
    try {
        written_ = std::make_unique<TZVFileStream>(writtenName_, fmCreate);
        archive.Seek(keep_);
        copied = written_->CopyFrom(archive, tailSize_);
    } catch (const EZVStreamError& failure) {
        Refuse(failure.what());
    }
    if (copied != tailSize_)
        Refuse("Cannot read the archive's bytes from offset " + std::to_string(keep_) + " on");
    oldDataOffset_ = keep_;
    try {
        archive.SetSize(keep_);
        archive.Seek(keep_);
    } catch (const EZVStreamError& failure) {
        Abandon(failure.what());
        throw EZVException(kErrArchiveWriteFailed, &archiver_, failure.what());
    }
}

TZVStream& TZVCommitTarget::OldData()
{
    switch (place_) {
    case TPlace::Beside:
    case TPlace::Memory:
        return *archiver_.ownStream_;
    case TPlace::InPlace:
        return *written_;
    case TPlace::Volumes:
        break;
    }
    // A new set of volumes holds no entry to copy.
    return archiver_.Stream();
}

void TZVCommitTarget::PutInPlace()
{
    if (place_ == TPlace::Beside) {
        auto& file = static_cast<TZVFileStream&>(*written_);
        if (!file.Flush())
            Refuse(file.WriteFailure());
        TakeModeOf(static_cast<const TZVFileStream&>(*archiver_.ownStream_), file);
        try {
            file.RenameTo(archivePath_);
        } catch (const EZVStreamError& failure) {
            Refuse(failure.what());
        }
        FlushFolder(ExtractFilePath(archivePath_));
    }
    if (place_ == TPlace::Beside || place_ == TPlace::Memory) {
        archiver_.ownStream_ = std::move(written_);
        archiver_.stream_ = archiver_.ownStream_.get();
    }
    finished_ = true;
    RemoveWritten();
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
    try {
        TZVStream& archive = archiver_.Stream();
        archive.SetSize(keep_);
        archive.Seek(keep_);
        written_->Seek(0);
        if (archive.CopyFrom(*written_, tailSize_) != tailSize_)
            throw EZVStreamError("Cannot read \"" + writtenName_ + "\"");
    } catch (const std::exception& failure) {
        // The copy stays: it is all that is left of the archive's tail.
        written_.reset();
        const std::string copy = writtenName_;
        writtenName_.clear();
        throw EZVException(kErrArchiveNotRestored, &archiver_,
                           cause + "; then " + failure.what() +
                               "; the archive's bytes from offset " + std::to_string(keep_) +
                               " on are in \"" + copy + "\"");
    }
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
    written_.reset();
    if (!writtenName_.empty())
        ::unlink(writtenName_.c_str());
    writtenName_.clear();
}

void TZVCommitTarget::Refuse(const std::string& what)
{
    finished_ = true;
    if (place_ == TPlace::Beside || place_ == TPlace::Memory)
        archiver_.stream_ = archiver_.ownStream_.get();
    RemoveWritten();
    throw EZVException(kErrArchiveWriteFailed, &archiver_, what);
}

} // namespace zv
