#pragma once
// The journal of an update in place (zv_update_journal.h): where it lies,
// what it is bound to and how its record is written and checked.
//
// A journal holds the archive's bytes from the cut on, then the archive's
// name, then a record: the archive file it belongs to (device, inode and
// birth time), the cut, the archive's size, a CRC-32 of the copy and one of
// the bytes in front of the cut, and a keyed hash (zv_keyed_hash.h) of the
// name and the record with the user's key (zv_user_state.h).
//
// Why these bind it to one file:
// - Only a program of the user's can make a record the key vouches for:
//   the key lies in the user's private folder, which no other user may
//   read, so a journal another user forged (or made the user copy there) is
//   never applied, whatever its owner, name or bytes.
// - A file made later at the archive's name or inode (the file system gives
//   a removed file's inode to the next new file) has another birth time, so
//   the journal of the file before it is not applied to it. Where the file
//   system gives no birth time, the check of the bytes in front of the cut
//   covers all of them instead of the last 4 KB: such a file takes the
//   journal only where its bytes up to the cut are those of the archive it
//   replaced, and then it gets that archive back.
// - A journal is given its name only once written whole and flushed (it is
//   written under a draft name before), so a name holds a whole journal or
//   none.
//
// Names: beside an archive "NAME", drafts and the copies a commit writes are
// ".NAME.zv-" and six random characters, journals ".NAME.zv-journal-" and
// six (".zv-update-" for names over 200 bytes); in the user's private
// folder the start is "DEVICE-INODE.zv-" in hex instead.

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "zip/zv_keyed_hash.h"
#include "zip/zv_stream.h"

namespace zv {

#pragma pack(push, 1)
struct TZVJournalRecord {
    char Magic[8];
    uint64_t Device;
    uint64_t Inode;
    int64_t BirthSeconds; // -1: the file system gives no birth time
    uint32_t BirthNanoseconds;
    uint32_t NameLength;
    int64_t FrontStart; // the check of the bytes in front covers FrontStart..Cut
    int64_t Cut;
    int64_t ArchiveSize;
    uint32_t CopyCrc;
    uint32_t FrontCrc;
    uint64_t Hash; // of the name and the record with this field 0
};
#pragma pack(pop)
static_assert(sizeof(TZVJournalRecord) == 80);
static_assert(offsetof(TZVJournalRecord, FrontStart) == 40);
static_assert(offsetof(TZVJournalRecord, Hash) == 72);

// A folder journals of an archive lie in, and the start of their names.
struct TZVJournalPlace {
    std::string Folder; // ends in "/"
    std::string Prefix;

    // Drafts of journals, and copies beside the archive: Prefix + 6.
    bool IsDraftName(const std::string& name) const;
    // Journals: Prefix + "journal-" + 6.
    bool IsJournalName(const std::string& name) const;
    std::string JournalName(const std::string& suffix) const;
};

// The path a name leads to, its links resolved (made absolute where it
// leads nowhere).
std::string RealPathOf(const std::string& path);

// Beside the archive file at its real path.
TZVJournalPlace BesidePlace(const std::string& archivePath);
// In the user's private folder `folder`, for the file `archive` describes.
TZVJournalPlace PrivatePlace(const std::string& folder, const struct stat& archive);

// The record's binding to the archive file open as `fd`: device, inode,
// birth time and where the check of the bytes in front of `cut` starts.
// False where the system cannot tell them.
bool BindRecord(int fd, int64_t cut, TZVJournalRecord& record);

// Whether the record was made for that very file, not for one before it.
bool SameFileAs(const TZVJournalRecord& record, const TZVJournalRecord& file);

// Fills in the magic and the hash.
void SealRecord(TZVJournalRecord& record, const std::string& archiveName, const TZVHashKey& key);

// The journal's record and archive name, where its last bytes are a record
// the key vouches for and its size fits it.
bool ReadRecord(TZVFileStream& journal, const TZVHashKey& key, TZVJournalRecord& record,
                std::string& archiveName);

// Writes the copy back behind the archive's first `cut` bytes, gives the
// archive its old `size` and flushes it; raises EZVStreamError when that
// fails.
void PutBack(TZVStream& archive, TZVStream& copy, int64_t cut, int64_t size);

// The CRC-32 of `count` bytes of the stream from `from`; false when the
// stream ends before.
bool CrcOf(TZVStream& stream, int64_t from, int64_t count, uint32_t& crc);

} // namespace zv
