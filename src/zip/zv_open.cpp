// Opening, checking and closing an archive.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <exception>

#include "model/file_helpers.h"
#include "zip/zv_archiver.h"
#include "zip/zv_dir_manager.h"
#include "zip/zv_journal_recovery.h"
#include "zip/zv_masks.h"
#include "zip/zv_names.h"

namespace zv {

namespace {

// Restores a flag when the scope ends, whatever happens in it.
template <typename T> class Restore {
public:
    explicit Restore(T& slot) : slot_(slot), saved_(slot) {}
    ~Restore() { slot_ = saved_; }
    Restore(const Restore&) = delete;
    Restore& operator=(const Restore&) = delete;

private:
    T& slot_;
    T saved_;
};

bool HasExeExtension(const std::string& fileName)
{
    return LocaleLowerText(ExtractFileExt(fileName)).find(".exe") != std::string::npos;
}

// Whether the name itself (not a link there) is the file.
bool NameIsOf(const std::string& name, const TZVFileIdentity& file)
{
    struct stat there {};
    return ::lstat(name.c_str(), &there) == 0 &&
           file.SameFile(
               {static_cast<uint64_t>(there.st_dev), static_cast<uint64_t>(there.st_ino)});
}

} // namespace

void TZVBaseArchiver::OpenZip()
{
    if (!inMemory_ && ExtractFileName(FileName).empty())
        throw EZVException(9, this);
    if (inMemory_ || !FileExistsAnyCase(FileName)) {
        CreateNamedArchive();
        return;
    }
    // Read-write when the file allows it, so changes are committed in place;
    // otherwise (a read-only file or medium) read-only, sharing everything.
    const TZVFileMode readWrite = fmOpenReadWrite | fmShareDenyWrite;
    OpenZipMode(TZVFileStream::CanOpen(ExistingName(FileName), readWrite)
                    ? readWrite
                    : fmOpenRead | fmShareDenyNone);
}

void TZVBaseArchiver::CreateNamedArchive()
{
    if (inMemory_) {
        OpenZipMode(fmCreate);
        return;
    }
    // Closed first, so that the identity kept below is only ever that of the
    // file this call creates.
    CloseZip();
    try {
        OpenZipMode(fmCreateNew);
    } catch (...) {
        // The file this call created is not left behind empty or half made;
        // what lay at the name before, or lies there now, is not this call's.
        if (archiveAsRead_ && NameIsOf(currentVolumeName_, *archiveAsRead_))
            ::unlink(currentVolumeName_.c_str());
        archiveAsRead_.reset();
        throw;
    }
}

void TZVBaseArchiver::RememberArchiveAsRead()
{
    archiveAsRead_.reset();
    if (const auto* file = ArchiveFile())
        archiveAsRead_ = IdentityOfOpenFile(file->Handle());
}

void TZVBaseArchiver::OpenZipMode(TZVFileMode mode)
{
    if (!inMemory_ && ExtractFileName(FileName).empty())
        throw EZVException(10, this);
    bool create = IsCreateMode(mode);
    if (!create && !inMemory_ && !FileExistsAnyCase(FileName) &&
        spanningMode_ != TZVSpanningMode::smSpanning && !IsRemovableDrive(FileName))
        throw EZVException(12, this, FileName);
    if (!create && inMemory_)
        throw EZVException(28, this, FileName);
    CloseZip();
    callerStream_ = false;
    fileMode_ = mode;
    OpenArchive();
}

void TZVBaseArchiver::OpenZipStream(TZVStream& stream)
{
    CloseZip();
    callerStream_ = true;
    stream_ = &stream;
    fileMode_ = fmOpenRead | fmShareDenyNone;
    spanningMode_ = TZVSpanningMode::smNone;
    currentVolume_.MakeUndetermined();
    auto read = [&] {
        dirManager_ = std::make_unique<TZVDirManager>(*this, false);
        int64_t position = 0;
        bool found;
        {
            Restore<bool> keepRepair(Repair);
            Repair = false;
            found = dirManager_->FindEnd(position);
        }
        if (!found && !Repair)
            throw EZVException(48, this);
        dirManager_->ReadCentralDirectory();
    };
    try {
        if (const auto* file = dynamic_cast<const TZVFileStream*>(&stream))
            ReadUnlessRewritten(file->Handle(), file->FileName(), read);
        else
            read();
        RememberArchiveAsRead();
    } catch (...) {
        dirManager_.reset();
        ReleaseStream();
        throw;
    }
    active_ = true;
    if (AfterOpen)
        AfterOpen(*this);
}

void TZVBaseArchiver::OpenArchive()
{
    try {
        if (IsCreateMode(fileMode_) || inMemory_) {
            CreateArchive();
            // Made, the archive exists: a later read opens it, never makes
            // it anew. A new split or spanned set is made by its commit.
            if (!IsMultiVolume()) {
                fileMode_ = fmOpenReadWrite | fmShareDenyWrite;
                WriteNewArchiveDirectory();
            }
            RememberArchiveAsRead();
        } else {
            ReadExistingArchive();
        }
    } catch (...) {
        dirManager_.reset();
        ReleaseStream();
        throw;
    }
    active_ = true;
    if (AfterOpen)
        AfterOpen(*this);
}

void TZVBaseArchiver::WriteNewArchiveDirectory()
{
    auto* file = dynamic_cast<TZVFileStream*>(ownStream_.get());
    if (inMemory_ || callerStream_ || !file)
        return;
    try {
        dirManager_->WriteCentralDirectory(true);
        if (!file->Flush())
            throw EZVStreamError(file->WriteFailure());
    } catch (const EZVStreamError& failure) {
        throw EZVException(kErrArchiveNotCreated, this,
                           "\"" + file->FileName() + "\": " + failure.what());
    }
    const std::string folder = ExtractFilePath(file->FileName());
    if (const int error = FlushFolder(folder))
        runWarnings_.push_back("\"" + file->FileName() +
                               "\": the new archive was made, but the folder \"" + folder +
                               "\" could not be flushed (" + std::strerror(error) +
                               "): after a system crash it may be gone");
}

void TZVBaseArchiver::ReadExistingArchive()
{
    auto read = [&] {
        dirManager_.reset();
        ReleaseStream();
        spanningMode_ = TZVSpanningMode::smNone;
        currentVolume_.MakeUndetermined();
        if (HasExeExtension(FileName))
            OpenExeArchive();
        else
            OpenPlainArchive();
        int64_t position = 0;
        if (!dirManager_->FindEnd(position) && !Repair)
            throw EZVException(48, this);
        dirManager_->ReadCentralDirectory();
    };
    // Watched through a descriptor of its own, which never waits on what
    // is not a file; the read says what is wrong with one it cannot open.
    const std::string path = ExistingName(FileName);
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        read();
        return;
    }
    try {
        ReadUnlessRewritten(fd, path, read);
    } catch (...) {
        ::close(fd);
        throw;
    }
    ::close(fd);
}

void TZVBaseArchiver::OpenPlainArchive()
{
    Restore<bool> keepRepair(Repair);
    Repair = false;
    bool found = false;
    do {
        dirManager_.reset();
        int32_t knownLast = -1;
        currentVolume_.MakeUndetermined();
        if (!FileExistsAnyCase(FileName) && IsRemovableDrive(FileName))
            spanningMode_ = TZVSpanningMode::smSpanning;
        TZVVolumeNumberInfo last;
        last.LastNumber = knownLast;
        last.MakeLast();
        OpenVolume(last);
        dirManager_ = std::make_unique<TZVDirManager>(*this, false);
        int64_t position = 0;
        found = dirManager_->FindEnd(position);
        DetectSpanningMode(found);
    } while (!found && spanningMode_ != TZVSpanningMode::smNone);
}

void TZVBaseArchiver::OpenExeArchive()
{
    {
        Restore<bool> keepRepair(Repair);
        Repair = false;
        TZVVolumeNumberInfo last;
        last.MakeLast();
        OpenVolume(last);
        dirManager_ = std::make_unique<TZVDirManager>(*this, false);
        int64_t position = 0;
        if (dirManager_->FindEnd(position)) {
            DetectSpanningMode(true);
            return;
        }
        // The executable is the first part of a split set; its last part
        // carries the archive's extension.
        spanningMode_ = TZVSpanningMode::smSplitting;
        std::string lastName = MakeVolumeName(FileName, -1, false);
        if (FileExistsAnyCase(lastName)) {
            ownStream_.reset();
            stream_ = nullptr;
            ownStream_ = std::make_unique<TZVFileStream>(ExistingName(lastName), fileMode_);
            stream_ = ownStream_.get();
            currentVolumeName_ = ExistingName(lastName);
        }
        spanningMode_ = TZVSpanningMode::smNone;
    }
    OpenPlainArchive();
}

void TZVBaseArchiver::DetectSpanningMode(bool endFound)
{
    if (!endFound) {
        spanningMode_ =
            IsRemovableDrive(FileName) ? TZVSpanningMode::smSpanning : TZVSpanningMode::smNone;
        return;
    }
    int64_t position = 0;
    {
        Restore<bool> keepRepair(Repair);
        Repair = false;
        if (dirManager_->FindEnd(position) && dirManager_->EndRecordDisk(position) == 0) {
            spanningMode_ = TZVSpanningMode::smNone;
            return;
        }
    }
    int32_t disk = dirManager_->EndRecordDisk(position);
    spanningMode_ = TZVSpanningMode::smSplitting;
    if (FileExistsAnyCase(MakeVolumeName(FileName, disk - 1, false))) {
        if (disk == 0)
            spanningMode_ = TZVSpanningMode::smNone;
        return;
    }
    SpanningOptions.AdvancedNaming = !SpanningOptions.AdvancedNaming;
    if (FileExistsAnyCase(MakeVolumeName(FileName, disk - 1, false)))
        return;
    SpanningOptions.AdvancedNaming = !SpanningOptions.AdvancedNaming;
    if (LocaleLowerText(FileName).find(".exe") != std::string::npos)
        spanningMode_ = TZVSpanningMode::smNone;
    else if (disk > 0 || IsRemovableDrive(FileName))
        spanningMode_ = TZVSpanningMode::smSpanning;
    else
        spanningMode_ = TZVSpanningMode::smNone;
}

void TZVBaseArchiver::RefuseReadOnlyArchive()
{
    if (callerStream_ || inMemory_ || IsCreateMode(fileMode_) || IsMultiVolume() || !ownStream_)
        return;
    if ((fileMode_ & 0x3) == fmOpenRead)
        throw EZVException(32, this); // "File is open in read-only mode"
}

void TZVBaseArchiver::ReleaseStream()
{
    ownStream_.reset();
    stream_ = nullptr;
    callerStream_ = false;
}

bool TZVBaseArchiver::CheckArchiveFile()
{
    if (active_)
        return true;
    if (!FileExistsAnyCase(FileName))
        return false;
    Restore<bool> keepRepair(Repair);
    Restore<TZVSpanningMode> keepSpanning(spanningMode_);
    bool answer = false;
    try {
        // An archive cut by an interrupted update is checked as it was.
        UndoInterruptedUpdate(*this, ExistingName(FileName));
        ownStream_ =
            std::make_unique<TZVFileStream>(ExistingName(FileName), fmOpenRead | fmShareDenyNone);
        stream_ = ownStream_.get();
        fileMode_ = fmOpenRead | fmShareDenyNone;
        dirManager_ = std::make_unique<TZVDirManager>(*this, false);
        Repair = false;
        int64_t position = 0;
        answer = dirManager_->FindEnd(position);
        if (!answer) {
            spanningMode_ = TZVSpanningMode::smSplitting;
            try {
                dirManager_->ReadCentralDirectory();
                answer = true;
            } catch (...) {
                spanningMode_ = TZVSpanningMode::smNone;
                try {
                    dirManager_->ReadCentralDirectory();
                    answer = dirManager_->Items.Count() >= 1;
                } catch (...) {
                    answer = false;
                }
            }
        }
        if (answer) {
            dirManager_.reset();
            ReleaseStream();
            Repair = true;
            OpenZipMode(fmOpenRead | fmShareDenyNone);
            TestMatching("*.*", kDefaultSearchAttr, "");
            // An entry that failed its test, or that no password opened,
            // makes the archive unfit.
            answer = failedFiles_ == 0 && skippedFiles_.empty() && !cancel_;
            CloseZip();
        }
    } catch (...) {
        answer = false;
    }
    if (active_)
        CloseZip();
    dirManager_.reset();
    ReleaseStream();
    return answer;
}

void TZVBaseArchiver::CloseZip()
{
    // An update still pending is committed; its failure is raised once the
    // archive, left as it was, is closed, as EndUpdate would raise it, so
    // that an update that was not made is never taken for one that was.
    std::exception_ptr commitFailure;
    if (active_) {
        if (updateCount_ > 0) {
            try {
                CommitUpdates();
            } catch (...) {
                commitFailure = std::current_exception();
            }
        }
        // A new archive that received no entry still gets its (empty)
        // directory, behind the stub when there is one.
        if (stream_ && dirManager_ &&
            (stream_->Size() == 0 ||
             (dirManager_->NewArchive && stream_->Size() == dirManager_->StubOffset))) {
            try {
                dirManager_->WriteCentralDirectory(true);
            } catch (...) {
            }
        }
        active_ = false;
    }
    updateCount_ = 0;
    updateLock_.reset();
    archiveAsRead_.reset();
    journalWarnings_.clear();
    foreignUpdate_.clear();
    dirManager_.reset();
    ReleaseStream();
    if (commitFailure)
        std::rethrow_exception(commitFailure);
}

} // namespace zv
