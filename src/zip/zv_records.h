/*
 * Describes archive records as packed structs whose fields can be used directly on the bytes of
 * the file, with no decoding step. The signatures tell which record lies at a position, and the
 * length fields tell how much variable data follows the fixed part. The assertions stop the build
 * if a size or a checked offset moves, so a field can't be added or reordered unnoticed.
 */
#pragma once
// The fixed-size records of a ZIP archive as they lie in the file (all
// little-endian, no padding).

#include <cstddef>
#include <cstdint>

namespace zv {

// On a big-endian machine each multi-byte field would come out with its bytes reversed.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "records are read in place");

// The lowest byte comes first in the file, so the bytes in the comments read backwards from the
// numbers.
constexpr uint32_t kLocalSig = 0x04034B50;        // 50 4B 03 04
constexpr uint32_t kCentralSig = 0x02014B50;      // 50 4B 01 02
constexpr uint32_t kEndSig = 0x06054B50;          // 50 4B 05 06
constexpr uint32_t kZip64LocatorSig = 0x07064B50; // 50 4B 06 07
constexpr uint32_t kZip64EndSig = 0x06064B50;     // 50 4B 06 06
constexpr uint32_t kDescriptorSig = 0x08074B50;   // 50 4B 07 08
// The alternative signature set (FormatFlag 0).
constexpr uint32_t kAltLocalSig = 0x05045C61;   // 61 5C 04 05
constexpr uint32_t kAltCentralSig = 0x03025C61; // 61 5C 02 03
constexpr uint32_t kAltEndSig = 0x06054141;     // 41 41 05 06

constexpr uint16_t kAltVersionNeeded = 0x4114;
// General purpose flag bit 11: the entry's name is in UTF-8.
constexpr uint16_t kUtf8NameFlag = 0x800;
// The host systems of "version made by" (its high byte) that names and
// attributes are read by.
constexpr uint8_t kFatHost = 0;
// A "version made by" of 0x0314 has the high byte 3 and so names this host.
constexpr uint8_t kUnixHost = 3;
constexpr uint8_t kNtfsHost = 11;
// These are bits to be combined: 0x21 is a read-only file with the archive bit.
constexpr uint32_t kDirectoryAttr = 0x10;
constexpr uint32_t kArchiveAttr = 0x20;
constexpr uint32_t kReadOnlyAttr = 0x01;
// A 32-bit size or offset field's largest value, which also says "see the
// Zip64 block".
constexpr uint32_t kFull32 = 0xFFFFFFFFu;

#pragma pack(push, 1)

// The archive comment of CommentLength bytes follows, so the record starts 22 bytes before the end
// of the file only when there is no comment.
struct TZVEndRecord {
    uint32_t Signature;
    uint16_t ThisDisk;
    uint16_t StartDisk;
    uint16_t EntriesOnDisk;
    uint16_t TotalEntries;
    uint32_t DirectorySize;
    uint32_t DirectoryOffset;
    uint16_t CommentLength;
};
static_assert(sizeof(TZVEndRecord) == 22);
static_assert(offsetof(TZVEndRecord, DirectorySize) == 12);
static_assert(offsetof(TZVEndRecord, CommentLength) == 20);

// Lies directly before the end record and leads to the Zip64 end record, whose own place can't be
// computed back from the end as its size may vary.
struct TZVZip64Locator {
    uint32_t Signature;
    uint32_t EndRecordDisk;
    uint64_t EndRecordOffset;
    uint32_t TotalDisks;
};
static_assert(sizeof(TZVZip64Locator) == 20);

struct TZVZip64EndRecord {
    uint32_t Signature;
    // Doesn't count the signature and this field itself: a record of just these 56 bytes says 44.
    uint64_t RecordSize;
    uint16_t VersionMadeBy;
    uint16_t VersionNeeded;
    uint32_t ThisDisk;
    uint32_t StartDisk;
    uint64_t EntriesOnDisk;
    uint64_t TotalEntries;
    uint64_t DirectorySize;
    uint64_t DirectoryOffset;
};
static_assert(sizeof(TZVZip64EndRecord) == 56);
static_assert(offsetof(TZVZip64EndRecord, DirectoryOffset) == 48);

// The name, the extra field and the comment follow in this order. With lengths 9, 0 and 0 the next
// header starts 46 + 9 = 55 bytes further on.
struct TZVCentralHeader {
    uint32_t Signature;
    uint16_t VersionMadeBy;
    uint16_t VersionNeeded;
    uint16_t Flags;
    uint16_t Method;
    uint16_t Time;
    uint16_t Date;
    uint32_t Crc32;
    uint32_t CompressedSize;
    uint32_t UncompressedSize;
    uint16_t NameLength;
    uint16_t ExtraLength;
    uint16_t CommentLength;
    uint16_t DiskNumberStart;
    uint16_t InternalAttributes;
    uint32_t ExternalAttributes;
    uint32_t LocalHeaderOffset;
};
static_assert(sizeof(TZVCentralHeader) == 46);
static_assert(offsetof(TZVCentralHeader, Crc32) == 16);
static_assert(offsetof(TZVCentralHeader, NameLength) == 28);
// Not a multiple of four: without the packing this field would move to 40.
static_assert(offsetof(TZVCentralHeader, ExternalAttributes) == 38);
static_assert(offsetof(TZVCentralHeader, LocalHeaderOffset) == 42);

// The entry's data starts after this header, its name and its extra field. Take both lengths from
// here, as the extra field may differ from the one in the central header.
struct TZVLocalHeader {
    uint32_t Signature;
    uint16_t VersionNeeded;
    uint16_t Flags;
    uint16_t Method;
    uint16_t Time;
    uint16_t Date;
    uint32_t Crc32;
    uint32_t CompressedSize;
    uint32_t UncompressedSize;
    uint16_t NameLength;
    uint16_t ExtraLength;
};
static_assert(sizeof(TZVLocalHeader) == 30);
static_assert(offsetof(TZVLocalHeader, Crc32) == 14);
static_assert(offsetof(TZVLocalHeader, NameLength) == 26);

// Follows the data of an entry whose sizes weren't known when its local header was written. This
// is the form with a signature and 32-bit sizes; Zip64 entries use 64-bit ones.
struct TZVDataDescriptor {
    uint32_t Signature;
    uint32_t Crc32;
    uint32_t CompressedSize;
    uint32_t UncompressedSize;
};
static_assert(sizeof(TZVDataDescriptor) == 16);

// The 50-byte header of the component's own block format.
struct TZVBlockFormatHeader {
    uint32_t BlockSize;
    uint32_t Reserved1;
    uint32_t TotalSize;
    uint32_t Reserved2;
    uint32_t BlockCount;
    uint8_t CannotDecode;
    uint8_t Compressed;
    uint16_t EncryptionMarker;
    uint32_t PasswordCheck;
    uint8_t CheckBytes[16];
    uint8_t Reserved3[6];
};
// The check bytes end at 28 + 16 = 44, and the six reserved bytes make it 50.
static_assert(sizeof(TZVBlockFormatHeader) == 50);
static_assert(offsetof(TZVBlockFormatHeader, TotalSize) == 8);
static_assert(offsetof(TZVBlockFormatHeader, BlockCount) == 16);
static_assert(offsetof(TZVBlockFormatHeader, CannotDecode) == 20);
static_assert(offsetof(TZVBlockFormatHeader, EncryptionMarker) == 22);
static_assert(offsetof(TZVBlockFormatHeader, PasswordCheck) == 24);
static_assert(offsetof(TZVBlockFormatHeader, CheckBytes) == 28);

#pragma pack(pop)

} // namespace zv
