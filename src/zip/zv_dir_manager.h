#pragma once
// TZVDirManager: the directory of one open archive. It finds the end record,
// reads the Zip64 records and the central directory into the entry list,
// finds a stub in front of the archive, rebuilds a lost directory from the
// local headers, and writes the central directory back.

#include <cstdint>
#include <string>
#include <vector>

#include "zip/zv_dir_array.h"
#include "zip/zv_records.h"

namespace zv {

class TZVBaseArchiver;
class TZVStream;
struct TZVVolumeNumberInfo;

class TZVDirManager {
public:
    TZVDirManager(TZVBaseArchiver& archiver, bool newArchive);

    TZVDirArray Items;
    TZVDirArray Backup; // the list before an update, for the rollback
    TZVEndRecord EndRecord{};
    TZVZip64Locator Locator{};
    TZVZip64EndRecord Zip64End{};
    bool Zip64 = false;
    int64_t StubOffset = 0;
    // How far ShiftEntryOffsets moved the entries' offsets (0: not moved).
    int64_t OffsetShift = 0;
    int64_t DirectoryStart = 0;
    std::string Comment;
    bool Abort = false;
    bool NewArchive;
    // A commit has written the archive since it was opened.
    bool Written = false;
    // What the last reading of the directory found damaged and worked
    // around, one line each: a directory rebuilt from the local headers and
    // why, bytes in front of the first entry, a wrong entry count, a
    // directory that lies elsewhere than its offset or length says, a Zip64
    // end record that disagrees with the end record.
    std::vector<std::string> Repairs;

    // Searches the end record with one signature; fills EndRecord and Comment.
    bool FindEndRecord(uint32_t signature, int64_t& position);
    // The search of the open sequence: by FormatFlag (and the PK set as a
    // fall-back for FormatFlag 0).
    bool FindEnd(int64_t& position);
    void ReadCentralDirectory();
    // Finds where the archive's first local header lies (StubOffset).
    void DetectStubOffset(int64_t position);
    // Moves every entry's local header offset on by OffsetShift.
    void ShiftEntryOffsets();
    void RebuildDirectory();
    void SwitchVolume(const TZVVolumeNumberInfo& info);
    void WriteCentralDirectory(bool positionKnown);

    int32_t StartDisk() const;
    int32_t LastDiskNumber() const;
    // The number of the disk that holds the end record found at endPosition,
    // also where the end record holds the Zip64 marker 0xFFFF instead.
    int32_t EndRecordDisk(int64_t endPosition);

private:
    // Reads the central headers from the current position: `count` of
    // them, or as many as lie before directoryEnd when the count is wrong
    // (-1: no such bound, in a split or spanned archive).
    void ReadEntries(uint64_t count, int64_t directoryEnd);
    void ReadEntry();
    bool CentralHeaderFollows(int64_t directoryEnd);
    void RebuildBecause(const std::string& reason);
    // Reports where the directory read disagrees with the end records: a
    // directory offset other than where it lies, headers that end short of
    // or past directoryEnd, a Zip64 end record that says otherwise than the
    // end record. Single-volume archives only.
    void CheckDirectoryPlace(int64_t directoryEnd);
    // Where the end record (the Zip64 one where there is one) puts the
    // central directory.
    int64_t DeclaredDirectoryOffset() const;
    // Whether a readable local header lies at `at` (its signature right and
    // its name within the file).
    bool ReadLocalHeaderAt(int64_t at, TZVLocalHeader& local);
    // Whether that local header is the entry's: its fields agree with the
    // central header's (a streamed entry's CRC and sizes may be 0).
    bool IsLocalHeaderOf(const TDirItem& item, int64_t at);
    // Whether a readable local header at `at` holds the entry's name field,
    // whatever its other fields say.
    bool HasLocalHeaderNamed(const TDirItem& item, int64_t at);
    void ReadLocalExtraField(TDirItem& item, uint16_t length);
    uint32_t LocalSignature() const;
    // Takes the local header at `hit` for an entry where its name is whole,
    // and names what is cut short or damaged; answers where the scan for
    // the next header goes on, and moves entriesEnd on to the end of a
    // whole entry's bytes.
    int64_t RebuildEntryAt(int64_t hit, int64_t& entriesEnd);
    // The entry of a local header, read up to its name: its fields, name,
    // extra blocks, host and attributes.
    TDirItem EntryOfLocalHeader(int64_t hit, const TZVLocalHeader& local);
    // Why the entry whose data starts at dataStart cannot be read whole
    // (TDirItem::Damage), or ""; dataEnd is where its bytes, a data
    // descriptor included, end, where that is known.
    std::string DamageOf(TDirItem& item, int64_t dataStart, int64_t& dataEnd);
    // Where the data descriptor of a streamed entry ends, its CRC and sizes
    // taken into the entry; -1 when none follows its data.
    int64_t TakeDataDescriptor(TDirItem& item, int64_t dataStart);
    // Whether the file ends at `at` or a header or end record starts there.
    bool BoundaryAt(int64_t at);
    // Names a local header that starts at `at` and is cut short within its
    // fixed part.
    void ReportHeaderCutAt(int64_t at);
    void ReadExtraField(TDirItem& item, uint16_t length);
    std::string DecodeName(const std::string& raw, uint16_t versionNeeded, uint16_t flags) const;
    // Next position at or after `from` where the 4-byte signature lies (with
    // at least `minFollowing` bytes from it to the end), or -1.
    int64_t FindSignature(uint32_t signature, int64_t from, int64_t minFollowing, size_t window);
    TZVStream& Stream();

    TZVBaseArchiver& archiver_;
};

} // namespace zv
