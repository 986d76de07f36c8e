#include "zip/zv_update_journal.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <vector>

#include "model/crc32.h"
#include "zip/zv_archiver.h"
#include "zip/zv_names.h"

namespace zv {

namespace {

constexpr char kMagic[8] = {'Z', 'V', 'U', 'N', 'D', 'O', '0', '1'};
// The bytes in front of the cut whose check tells the archive from a file
// that took its identity after it was removed.
constexpr int64_t kFrontBytes = 4096;

#pragma pack(push, 1)
// The end of a journal, behind the copy and the archive's name.
struct TJournalRecord {
    char magic[8];
    uint64_t device;
    uint64_t inode;
    int64_t cut;
    int64_t archiveSize;
    uint32_t copyCrc;
    uint32_t frontCrc;
    uint32_t nameLength;
    uint32_t recordCrc; // of the name and the record with this field 0
};
#pragma pack(pop)
static_assert(sizeof(TJournalRecord) == 56);
static_assert(offsetof(TJournalRecord, cut) == 24);
static_assert(offsetof(TJournalRecord, recordCrc) == 52);

std::string JournalName(const std::string& folder, const struct stat& archive)
{
    char key[48];
    std::snprintf(key, sizeof key, "zv-undo-%llx-%llx",
                  static_cast<unsigned long long>(archive.st_dev),
                  static_cast<unsigned long long>(archive.st_ino));
    return folder + key;
}

// The CRC-32 of `count` bytes of the stream from `from`; false when the
// stream ends before.
bool CrcOf(TZVStream& stream, int64_t from, int64_t count, uint32_t& crc)
{
    std::vector<uint8_t> block(static_cast<size_t>(std::clamp<int64_t>(count, 1, 1 << 20)));
    uint32_t running = 0xFFFFFFFF;
    stream.Seek(from);
    for (int64_t done = 0; done < count;) {
        const size_t want = static_cast<size_t>(std::min<int64_t>(count - done, block.size()));
        if (stream.Read(block.data(), want) != want)
            return false;
        running = Crc32Update(block.data(), want, running);
        done += static_cast<int64_t>(want);
    }
    crc = ~running;
    return true;
}

uint32_t RecordCrc(TJournalRecord record, const std::string& archiveName)
{
    record.recordCrc = 0;
    const uint32_t running = Crc32Update(archiveName.data(), archiveName.size(), 0xFFFFFFFF);
    return ~Crc32Update(&record, sizeof record, running);
}

int64_t FrontStart(int64_t cut)
{
    return std::max<int64_t>(cut - kFrontBytes, 0);
}

// The journal's whole record; false for a journal written only in part.
bool ReadRecord(TZVFileStream& journal, TJournalRecord& record)
{
    const int64_t size = journal.Size();
    if (size < static_cast<int64_t>(sizeof record))
        return false;
    journal.Seek(size - static_cast<int64_t>(sizeof record));
    if (journal.Read(&record, sizeof record) != sizeof record ||
        std::memcmp(record.magic, kMagic, sizeof kMagic) != 0 || record.cut < 0 ||
        record.archiveSize < record.cut ||
        record.archiveSize - record.cut + record.nameLength + sizeof record !=
            static_cast<uint64_t>(size))
        return false;
    std::string archiveName(record.nameLength, '\0');
    journal.Seek(record.archiveSize - record.cut);
    return journal.Read(archiveName.data(), archiveName.size()) == archiveName.size() &&
           RecordCrc(record, archiveName) == record.recordCrc;
}

// Writes the copy back behind the archive's first `cut` bytes, gives the
// archive its old size and flushes it.
void PutBack(TZVStream& archive, TZVStream& copy, int64_t cut, int64_t size)
{
    archive.Seek(cut);
    copy.Seek(0);
    if (archive.CopyFrom(copy, size - cut) != size - cut)
        throw EZVStreamError("its copy of the archive's bytes ends early");
    archive.SetSize(size);
    if (!archive.Flush())
        throw EZVStreamError(archive.WriteFailure());
}

// Whether the journal's archive is the file opened, and still has the bytes
// the journal was made for in front of the cut.
bool IsTheArchive(TZVStream& archive, const TJournalRecord& record)
{
    uint32_t front = 0;
    return archive.Size() >= record.cut &&
           CrcOf(archive, FrontStart(record.cut), record.cut - FrontStart(record.cut), front) &&
           front == record.frontCrc;
}

// Whether the archive holds the copy behind the cut and ends there: the
// update was never begun, or it was undone.
bool IsAsItWas(TZVStream& archive, const TJournalRecord& record)
{
    uint32_t tail = 0;
    return archive.Size() == record.archiveSize &&
           CrcOf(archive, record.cut, record.archiveSize - record.cut, tail) &&
           tail == record.copyCrc;
}

// Undoes the update whose journal is `journal`, taken from its dead writer,
// where the archive is the journal's and not as it was; raises error 74
// when that fails. The journal is done with when this returns.
void UndoFrom(TZVFileStream& journal, const TZVBaseArchiver& archiver, const std::string& path,
              const struct stat& identity)
{
    TJournalRecord record{};
    if (!ReadRecord(journal, record) || record.device != identity.st_dev ||
        record.inode != identity.st_ino)
        return;
    try {
        {
            TZVFileStream archive(path, fmOpenRead | fmShareDenyNone);
            if (!IsTheArchive(archive, record) || IsAsItWas(archive, record))
                return;
        }
        uint32_t copyCrc = 0;
        if (!CrcOf(journal, 0, record.archiveSize - record.cut, copyCrc) ||
            copyCrc != record.copyCrc)
            throw EZVStreamError("its copy of the archive's bytes is damaged");
        TZVFileStream archive(path, fmOpenReadWrite | fmShareDenyNone);
        PutBack(archive, journal, record.cut, record.archiveSize);
    } catch (const EZVStreamError& failure) {
        throw EZVException(kErrArchiveNotRestored, &archiver,
                           "An interrupted update of \"" + path +
                               "\" cannot be undone: " + failure.what() +
                               "; the archive's bytes from offset " + std::to_string(record.cut) +
                               " on are in \"" + journal.FileName() + "\"");
    }
}

} // namespace

TZVUpdateJournal::TZVUpdateJournal(TZVFileStream& archive, int64_t cut, const std::string& folder)
    : archive_(archive), cut_(cut), size_(archive.Size())
{
    struct stat identity {};
    if (::fstat(archive.Handle(), &identity) != 0)
        throw EZVStreamError("Cannot read \"" + archive.FileName() + "\": " + std::strerror(errno),
                             errno);
    name_ = JournalName(folder, identity);
    try {
        file_ = TZVFileStream::CreateNew(name_);
    } catch (const EZVStreamError& failure) {
        struct stat there {};
        if (failure.Error() != EEXIST || ::lstat(name_.c_str(), &there) != 0 ||
            !S_ISREG(there.st_mode))
            throw;
        throw EZVStreamError("Cannot create file \"" + name_ + "\": an update of \"" +
                                 archive.FileName() +
                                 "\" that is still at work, or that was interrupted, holds it; "
                                 "the next open of the archive undoes an interrupted one",
                             EEXIST);
    }
    try {
        if (!file_->Lock())
            throw EZVStreamError("Cannot lock \"" + name_ + "\"");
        Write(folder, identity);
    } catch (...) {
        ::unlink(name_.c_str());
        throw;
    }
}

void TZVUpdateJournal::Write(const std::string& folder, const struct stat& identity)
{
    const int64_t copySize = size_ - cut_;
    archive_.Seek(cut_);
    if (file_->CopyFrom(archive_, copySize) != copySize)
        throw EZVStreamError("Cannot read \"" + archive_.FileName() + "\" from offset " +
                             std::to_string(cut_) + " on");
    if (!file_->Flush())
        throw EZVStreamError(file_->WriteFailure());
    TJournalRecord record{};
    std::memcpy(record.magic, kMagic, sizeof kMagic);
    record.device = identity.st_dev;
    record.inode = identity.st_ino;
    record.cut = cut_;
    record.archiveSize = size_;
    if (!CrcOf(*file_, 0, copySize, record.copyCrc) ||
        !CrcOf(archive_, FrontStart(cut_), cut_ - FrontStart(cut_), record.frontCrc))
        throw EZVStreamError("Cannot read back \"" + name_ + "\"");
    const std::string& archiveName = archive_.FileName();
    record.nameLength = static_cast<uint32_t>(archiveName.size());
    record.recordCrc = RecordCrc(record, archiveName);
    file_->Seek(copySize);
    file_->WriteBuffer(archiveName.data(), archiveName.size());
    file_->WriteBuffer(&record, sizeof record);
    if (!file_->Flush())
        throw EZVStreamError(file_->WriteFailure());
    if (const int error = FlushFolder(folder))
        throw EZVStreamError("Cannot flush the folder \"" + folder + "\": " + std::strerror(error),
                             error);
}

std::string TZVUpdateJournal::Complete()
{
    if (!archive_.Flush())
        throw EZVStreamError(archive_.WriteFailure());
    file_->SetSize(0);
    const std::string notLasting = file_->Flush() ? "" : file_->WriteFailure();
    ::unlink(name_.c_str());
    file_.reset();
    return notLasting;
}

void TZVUpdateJournal::Undo()
{
    PutBack(archive_, *file_, cut_, size_);
    ::unlink(name_.c_str());
    file_.reset();
}

void UndoInterruptedUpdate(const TZVBaseArchiver& archiver, const std::string& path)
{
    struct stat identity {};
    if (::stat(path.c_str(), &identity) != 0 || !S_ISREG(identity.st_mode))
        return;
    std::vector<std::string> folders{archiver.TempFolder()};
    if (folders[0] != SystemTempDir())
        folders.push_back(SystemTempDir());
    for (const std::string& folder : folders) {
        const std::string name = JournalName(folder, identity);
        const auto journal = TZVFileStream::OpenLeftOver(name);
        if (!journal)
            continue;
        UndoFrom(*journal, archiver, path, identity);
        ::unlink(name.c_str());
    }
}

} // namespace zv
