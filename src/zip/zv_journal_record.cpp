/*
 * Writes and checks the record that ends a journal, and puts an archive's saved bytes back. A
 * journal holds the archive's bytes from Cut to ArchiveSize, then the archive's name, then the
 * record. BindRecord ties a record to an open file, and SealRecord comes last, as its keyed hash
 * covers the name and the other fields. ReadRecord accepts only a journal whose layout and hash
 * agree.
 */
#include "zip/zv_journal_record.h"

#include <fcntl.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "model/crc32.h"
#include "zip/zv_names.h"

namespace zv {

namespace {

constexpr char kMagic[8] = {'Z', 'V', 'J', 'R', 'N', 'L', '0', '2'};
constexpr char kJournalMark[] = "journal-";
constexpr size_t kSuffixLength = 6;
// Where the file has a birth time, the bytes in front of the cut that are
// checked too: enough to tell the archive from a damaged copy of it.
constexpr int64_t kFrontBytes = 4096;

uint64_t HashOf(TZVJournalRecord record, const std::string& archiveName, const TZVHashKey& key)
{
    // Sealing and reading must hash the same bytes, so the field that holds the result counts as
    // zero; the caller's record is a copy and keeps its own.
    record.Hash = 0;
    std::vector<uint8_t> message(archiveName.begin(), archiveName.end());
    const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
    message.insert(message.end(), bytes, bytes + sizeof record);
    return KeyedHash(key, message.data(), message.size());
}

} // namespace

bool TZVJournalPlace::IsDraftName(const std::string& name) const
{
    // The exact length keeps the two kinds apart: a draft has 6 characters after the prefix, a
    // journal 8 + 6.
    return name.size() == Prefix.size() + kSuffixLength && name.rfind(Prefix, 0) == 0;
}

bool TZVJournalPlace::IsJournalName(const std::string& name) const
{
    const std::string start = Prefix + kJournalMark;
    return name.size() == start.size() + kSuffixLength && name.rfind(start, 0) == 0;
}

std::string TZVJournalPlace::JournalName(const std::string& suffix) const
{
    return Folder + Prefix + kJournalMark + suffix;
}

std::string RealPathOf(const std::string& path)
{
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path real = fs::canonical(path, error);
    // canonical needs the path to exist; absolute does not, but leaves links unresolved.
    if (error)
        real = fs::absolute(path, error);
    return real.string();
}

TZVJournalPlace BesidePlace(const std::string& archivePath)
{
    const std::string name = ExtractFileName(archivePath);
    // "data.zip" gives ".data.zip.zv-". Names over 200 bytes share one prefix, which keeps the
    // file name short but no longer tells their archives apart.
    return {ExtractFilePath(archivePath), name.size() <= 200 ? "." + name + ".zv-" : ".zv-update-"};
}

TZVJournalPlace PrivatePlace(const std::string& folder, const struct stat& archive)
{
    // Two numbers of up to 16 hex digits, the fixed characters and the final null take at most 38
    // bytes.
    char start[48];
    std::snprintf(start, sizeof start, "%llx-%llx.zv-",
                  static_cast<unsigned long long>(archive.st_dev),
                  static_cast<unsigned long long>(archive.st_ino));
    return {folder, start};
}

bool BindRecord(int fd, int64_t cut, TZVJournalRecord& record)
{
    struct statx info {};
    if (::statx(fd, "", AT_EMPTY_PATH, STATX_INO | STATX_BTIME, &info) != 0)
        return false;
    record.Device = (static_cast<uint64_t>(info.stx_dev_major) << 32) | info.stx_dev_minor;
    record.Inode = info.stx_ino;
    const bool born = (info.stx_mask & STATX_BTIME) != 0;
    record.BirthSeconds = born ? info.stx_btime.tv_sec : -1;
    record.BirthNanoseconds = born ? info.stx_btime.tv_nsec : 0;
    // A cut at 10000 gives 5904 and one at 3000 gives 0. Without a birth time the range takes in
    // everything before the cut.
    record.FrontStart = born ? std::max<int64_t>(cut - kFrontBytes, 0) : 0;
    record.Cut = cut;
    return true;
}

bool SameFileAs(const TZVJournalRecord& record, const TZVJournalRecord& file)
{
    return record.Device == file.Device && record.Inode == file.Inode &&
           record.BirthSeconds == file.BirthSeconds &&
           record.BirthNanoseconds == file.BirthNanoseconds;
}

void SealRecord(TZVJournalRecord& record, const std::string& archiveName, const TZVHashKey& key)
{
    std::memcpy(record.Magic, kMagic, sizeof kMagic);
    record.NameLength = static_cast<uint32_t>(archiveName.size());
    // Must stay last: a field changed after this makes ReadRecord refuse the record.
    record.Hash = HashOf(record, archiveName, key);
}

bool ReadRecord(TZVFileStream& journal, const TZVHashKey& key, TZVJournalRecord& record,
                std::string& archiveName)
{
    const int64_t size = journal.Size();
    if (size < static_cast<int64_t>(sizeof record))
        return false;
    journal.Seek(size - static_cast<int64_t>(sizeof record));
    // The order matters: Cut and ArchiveSize are checked before their difference is used, and the
    // exact size match bounds NameLength before memory is taken for the name. With Cut 900,
    // ArchiveSize 1000 and a 5-byte name, the file must be 105 bytes plus the record.
    if (journal.Read(&record, sizeof record) != sizeof record ||
        std::memcmp(record.Magic, kMagic, sizeof kMagic) != 0 || record.Cut < 0 ||
        record.ArchiveSize < record.Cut || record.FrontStart < 0 ||
        record.FrontStart > record.Cut ||
        record.ArchiveSize - record.Cut + record.NameLength + sizeof record !=
            static_cast<uint64_t>(size))
        return false;
    archiveName.assign(record.NameLength, '\0');
    journal.Seek(record.ArchiveSize - record.Cut);
    return journal.Read(archiveName.data(), archiveName.size()) == archiveName.size() &&
           HashOf(record, archiveName, key) == record.Hash;
}

void PutBack(TZVStream& archive, TZVStream& copy, int64_t cut, int64_t size)
{
    archive.Seek(cut);
    copy.Seek(0);
    // Stops after the saved bytes, so a copy with more behind them serves too.
    if (archive.CopyFrom(copy, size - cut) != size - cut)
        throw EZVStreamError("its copy of the archive's bytes ends early");
    // Cuts off whatever an update added past the old size.
    archive.SetSize(size);
    if (!archive.Flush())
        throw EZVStreamError(archive.WriteFailure());
}

bool CrcOf(TZVStream& stream, int64_t from, int64_t count, uint32_t& crc)
{
    // At least one byte even for a count of 0, which reads nothing and gives a CRC of 0; larger
    // ranges go in blocks of up to 1 MiB.
    std::vector<uint8_t> block(static_cast<size_t>(std::clamp<int64_t>(count, 1, 1 << 20)));
    uint32_t running = 0xFFFFFFFF;
    stream.Seek(from);
    for (int64_t done = 0; done < count;) {
        const size_t want = static_cast<size_t>(std::min<int64_t>(count - done, block.size()));
        // A short read leaves the caller's crc untouched.
        if (stream.Read(block.data(), want) != want)
            return false;
        running = Crc32Update(block.data(), want, running);
        done += static_cast<int64_t>(want);
    }
    crc = ~running;
    return true;
}

} // namespace zv
