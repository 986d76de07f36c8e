#include "zip/zv_dir_manager.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "model/crc32.h"
#include "zip/zv_archiver.h"
#include "zip/zv_cipher.h"
#include "zip/zv_exception.h"
#include "zip/zv_names.h"

namespace zv {

namespace {

constexpr int64_t kEndSearchSpan = 65600;

uint32_t LoadU32(const uint8_t* p)
{
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

constexpr uint16_t kUnicodePathBlock = 0x7075;

bool IsUtf8(const std::string& text)
{
    return IsNonAsciiUtf8(text) || std::all_of(text.begin(), text.end(), [](char c) {
               return static_cast<unsigned char>(c) < 0x80;
           });
}

// The UTF-8 name of the entry's Unicode-path block (version 1, the CRC-32 of
// the stored name field, the name), or "" when it has none that applies: a
// CRC of other bytes shows the stored name was changed by a program that
// kept the block without knowing it, and then the stored name is the one.
std::string UnicodePathOf(const TDirItem& item, const std::string& storedName)
{
    for (const TZVExtraBlock& block : item.Extra) {
        if (block.Id != kUnicodePathBlock || block.Data.size() <= 5 || block.Data[0] != 1)
            continue;
        if (LoadU32(&block.Data[1]) != Crc32Of(storedName.data(), storedName.size()))
            continue;
        std::string name(block.Data.begin() + 5, block.Data.end());
        if (IsUtf8(name))
            return name;
    }
    return "";
}

// An entry without the UTF-8 flag whose name is also carried in UTF-8 takes
// that name instead of the code-page conversion of the stored one. So does
// a name written on a Unix system that is UTF-8: such a system stores a
// name as the bytes of its file's name, UTF-8 on today's systems, mostly
// without saying so by the flag, and never in the OEM page. The header and
// its blocks stay as read: the name field is written back as read while the
// name is not changed.
void TakeUtf8Name(TDirItem& item, const std::string& storedName)
{
    if (item.Header.Flags & kUtf8NameFlag)
        return;
    std::string name = UnicodePathOf(item, storedName);
    if (name.empty() && (item.Header.VersionMadeBy >> 8) == kUnixHost && IsNonAsciiUtf8(storedName))
        name = storedName;
    if (!name.empty())
        item.Name = name;
}

// The host system of an entry whose central header is lost, from its local
// header: blocks that only a Unix host writes (its owner, in the new, the
// old and the other common layout) mark one. Without such a block the host
// is not known, and a name without the UTF-8 flag or a Unicode-path block
// that is UTF-8 and not plain ASCII is taken for a Unix host's: such bytes
// are seldom meant in the OEM page, while Unix systems store UTF-8 file
// names as they are, without the flag. The central header written back
// then names that host, so that every reader, and this one on the next
// open, takes the name's bytes as they were read. Any other entry is
// FAT's, the host of the version field as the local header holds it.
uint16_t HostOfLocalHeader(const TDirItem& item, const std::string& storedName, uint16_t flags)
{
    constexpr uint16_t kUnixBlocks[] = {0x7875, 0x5855, 0x7855, 0x000D};
    for (const TZVExtraBlock& block : item.Extra)
        if (std::find(std::begin(kUnixBlocks), std::end(kUnixBlocks), block.Id) !=
            std::end(kUnixBlocks))
            return kUnixHost;
    const bool utf8Name = !(flags & kUtf8NameFlag) && UnicodePathOf(item, storedName).empty() &&
                          IsNonAsciiUtf8(storedName);
    return utf8Name ? kUnixHost : 0;
}

// The attributes of an entry rebuilt from its local header, which holds
// none: a folder's where its name ends in "/" and it holds no data. A Unix
// host's carry a mode too, which readers give the file they write.
uint32_t RebuiltAttributes(const TDirItem& item, bool folder)
{
    uint32_t attributes = folder ? kDirectoryAttr : kArchiveAttr;
    if ((item.Header.VersionMadeBy >> 8) == kUnixHost)
        attributes |= (folder ? 040755u : 0100644u) << 16;
    return attributes;
}

// A 64-bit size or offset as a file position. Taken by value: the fields of
// the packed records are not aligned, so no reference may bind to them.
int64_t ClampedPosition(uint64_t value)
{
    return static_cast<int64_t>(std::min<uint64_t>(value, INT64_MAX));
}

} // namespace

TZVDirManager::TZVDirManager(TZVBaseArchiver& archiver, bool newArchive)
    : NewArchive(newArchive), archiver_(archiver)
{
}

TZVStream& TZVDirManager::Stream()
{
    return archiver_.Stream();
}

bool TZVDirManager::FindEndRecord(uint32_t signature, int64_t& position)
{
    Comment.clear();
    std::memset(&EndRecord, 0, sizeof EndRecord);
    position = -1;
    TZVStream& stream = Stream();
    int64_t size = stream.Size();
    int64_t span = std::min(size, kEndSearchSpan);
    if (span < 4)
        return false;
    std::vector<uint8_t> tail(static_cast<size_t>(span));
    int64_t base = size - span;
    stream.Seek(base);
    if (stream.Read(tail.data(), tail.size()) != tail.size())
        return false;
    for (int64_t i = span - 4; i >= 0; --i) {
        if (LoadU32(&tail[static_cast<size_t>(i)]) != signature)
            continue;
        int64_t candidate = base + i;
        if (size - candidate < 22)
            continue;
        TZVEndRecord record;
        if (i + 22 <= span) {
            std::memcpy(&record, &tail[static_cast<size_t>(i)], 22);
        } else {
            continue;
        }
        if (record.CommentLength != size - candidate - 22)
            continue;
        EndRecord = record;
        Comment.assign(reinterpret_cast<const char*>(&tail[static_cast<size_t>(i) + 22]),
                       record.CommentLength);
        position = candidate;
        return true;
    }
    return false;
}

bool TZVDirManager::FindEnd(int64_t& position)
{
    if (archiver_.FormatFlag == 1)
        return FindEndRecord(kEndSig, position);
    return FindEndRecord(kAltEndSig, position) || FindEndRecord(kEndSig, position);
}

int32_t TZVDirManager::StartDisk() const
{
    if (EndRecord.StartDisk != 0xFFFF)
        return EndRecord.StartDisk;
    return Zip64 ? static_cast<int32_t>(Zip64End.StartDisk) : 0;
}

int32_t TZVDirManager::LastDiskNumber() const
{
    if (EndRecord.ThisDisk != 0xFFFF)
        return EndRecord.ThisDisk;
    return Zip64 ? static_cast<int32_t>(Locator.TotalDisks) - 1 : 0;
}

int32_t TZVDirManager::EndRecordDisk(int64_t endPosition)
{
    if (EndRecord.ThisDisk != 0xFFFF)
        return EndRecord.ThisDisk;
    // The Zip64 marker: the locator in front of the end record counts the
    // disks, the last of which holds the end record.
    TZVZip64Locator locator{};
    if (endPosition >= static_cast<int64_t>(sizeof locator)) {
        Stream().Seek(endPosition - static_cast<int64_t>(sizeof locator));
        if (Stream().Read(&locator, sizeof locator) == sizeof locator &&
            locator.Signature == kZip64LocatorSig && locator.TotalDisks > 0 &&
            locator.TotalDisks <= 0xFFFF)
            return static_cast<int32_t>(locator.TotalDisks) - 1;
    }
    return EndRecord.ThisDisk;
}

void TZVDirManager::SwitchVolume(const TZVVolumeNumberInfo& info)
{
    if (archiver_.callerStream_)
        return;
    archiver_.OpenVolume(info);
}

std::string TZVDirManager::DecodeName(const std::string& raw, uint16_t versionNeeded,
                                      uint16_t flags) const
{
    std::string name = raw;
    bool alternative = EndRecord.Signature == kAltEndSig || versionNeeded == kAltVersionNeeded;
    if (alternative && (flags & 1)) {
        std::vector<uint8_t> bytes(name.begin(), name.end());
        AlternativeCipherHook(0, bytes.data(), bytes.size(), archiver_.Password);
        name.assign(bytes.begin(), bytes.end());
    }
    // Bit 11 marks a name already in UTF-8; the code-page conversion is only
    // for names written in the OEM page.
    if (archiver_.Options.OEMFileNames && !(flags & kUtf8NameFlag))
        name = OemToNameText(name);
    return name;
}

void TZVDirManager::ReadCentralDirectory()
{
    Items.SetCount(0);
    Repairs.clear();
    std::memset(&EndRecord, 0, sizeof EndRecord);
    EndRecord.Signature = archiver_.FormatFlag == 1 ? kEndSig : kAltEndSig;
    StubOffset = 0;
    OffsetShift = 0;
    Zip64 = false;
    int64_t position = 0;
    if (!FindEnd(position)) {
        RebuildBecause("no end of central directory record");
        return;
    }
    TZVStream& stream = Stream();
    if (position > 20) {
        stream.Seek(position - 20);
        TZVZip64Locator locator{};
        if (stream.Read(&locator, sizeof locator) == sizeof locator &&
            locator.Signature == kZip64LocatorSig) {
            Locator = locator;
            position -= 20;
            if (position > 56) {
                const uint64_t endRecordOffset = locator.EndRecordOffset;
                stream.Seek(ClampedPosition(endRecordOffset));
                TZVZip64EndRecord record{};
                if (stream.Read(&record, sizeof record) != sizeof record ||
                    record.Signature != kZip64EndSig)
                    throw EZVException(40);
                Zip64End = record;
                Zip64 = true;
                position -= 56;
            }
        }
    }
    if (!Zip64 && EndRecord.TotalEntries == 0xFFFF) {
        RebuildBecause("the end record counts 65535 entries and there is no Zip64 record");
        return;
    }
    int32_t lastDisk = LastDiskNumber();
    bool multi = archiver_.IsMultiVolume();
    try {
        TZVVolumeNumberInfo start;
        start.MakeNumbered(StartDisk());
        start.LastNumber = lastDisk;
        archiver_.currentVolume_.LastNumber = lastDisk;
        if (multi)
            SwitchVolume(start);
        int64_t directoryPosition;
        if (!multi) {
            const uint64_t directorySize = Zip64End.DirectorySize;
            int64_t size = Zip64 ? ClampedPosition(directorySize)
                                 : static_cast<int32_t>(EndRecord.DirectorySize);
            directoryPosition = position - size;
        } else {
            const uint64_t directoryOffset = Zip64End.DirectoryOffset;
            directoryPosition =
                Zip64 ? ClampedPosition(directoryOffset) : EndRecord.DirectoryOffset;
        }
        if (directoryPosition < 0)
            throw EZVException(48, &archiver_);
        Stream().Seek(directoryPosition);
        const uint64_t zip64Count = Zip64End.TotalEntries;
        const uint64_t count = Zip64 ? zip64Count : EndRecord.TotalEntries;
        ReadEntries(count, multi ? -1 : position);
    } catch (const std::exception&) {
        if (!archiver_.Repair)
            throw;
        const int32_t read = Items.Count();
        RebuildBecause("the central directory cannot be read " +
                       (read == 0 ? std::string("from its first header")
                                  : "after entry \"" + Items.Ref(read - 1).Name + "\""));
        return;
    }
    if (!archiver_.Repair && !multi) {
        uint64_t sum = 0;
        for (int32_t i = 0; i < Items.Count(); ++i)
            sum += Items.Ref(i).CompressedSize();
        if (sum > static_cast<uint64_t>(Stream().Size()))
            throw EZVException(57);
    }
    if (lastDisk == 0)
        DetectStubOffset(position);
    // The first entry's local header lies further on than its offset says:
    // the bytes in front of the archive were put there after it was
    // written, and every offset is short by as many.
    if (Items.Count() > 0) {
        const TDirItem& first = Items.Ref(0);
        const int64_t shift = StubOffset - ClampedPosition(first.LocalHeaderOffset());
        if (shift > 0) {
            OffsetShift = shift;
            ShiftEntryOffsets();
            Repairs.push_back(std::to_string(shift) + " bytes lie before the first entry \"" +
                              first.Name + "\"; the entries' offsets were moved by as many");
        }
    }
    if (!multi)
        CheckDirectoryPlace(position);
}

int64_t TZVDirManager::DeclaredDirectoryOffset() const
{
    const uint64_t offset = Zip64 ? Zip64End.DirectoryOffset : EndRecord.DirectoryOffset;
    return ClampedPosition(offset);
}

void TZVDirManager::CheckDirectoryPlace(int64_t directoryEnd)
{
    if (Items.Count() == 0)
        return;
    int64_t read = 0;
    for (int32_t i = 0; i < Items.Count(); ++i) {
        const TZVCentralHeader& header = Items.Ref(i).Header;
        read += static_cast<int64_t>(sizeof header) + header.NameLength + header.ExtraLength +
                header.CommentLength;
    }
    const std::string last = Items.Ref(Items.Count() - 1).Name;
    const int64_t readEnd = DirectoryStart + read;
    if (readEnd < directoryEnd)
        Repairs.push_back(std::to_string(directoryEnd - readEnd) +
                          " bytes lie between the central directory's last header (\"" + last +
                          "\") and the end record");
    else if (readEnd > directoryEnd)
        Repairs.push_back("the central directory's last header (\"" + last + "\") runs " +
                          std::to_string(readEnd - directoryEnd) +
                          " bytes into the end record: its lengths are wrong");
    // The directory is read where its size puts it, before the end record;
    // its offset, moved as the entries' offsets were, must say the same.
    const int64_t declared = DeclaredDirectoryOffset() + OffsetShift;
    if (declared != DirectoryStart)
        Repairs.push_back("the end record puts the central directory at offset " +
                          std::to_string(declared) + ", it lies at " +
                          std::to_string(DirectoryStart) + "; it was read where it lies");
    if (!Zip64)
        return;
    // Each field of the end record that is not the "see Zip64" marker must
    // hold the Zip64 record's value; a count of 65536 entries or more cut to
    // 16 bits does not.
    std::string said;
    auto differ = [&said](const char* what, uint64_t inZip64, uint64_t inEnd, uint64_t marker) {
        if (inEnd != marker && inEnd != inZip64)
            said += (said.empty() ? "" : ", ") + std::string(what) + " " + std::to_string(inZip64) +
                    " (end record " + std::to_string(inEnd) + ")";
    };
    differ("disk", Zip64End.ThisDisk, EndRecord.ThisDisk, 0xFFFF);
    differ("directory's first disk", Zip64End.StartDisk, EndRecord.StartDisk, 0xFFFF);
    differ("entries on this disk", Zip64End.EntriesOnDisk, EndRecord.EntriesOnDisk, 0xFFFF);
    differ("entries", Zip64End.TotalEntries, EndRecord.TotalEntries, 0xFFFF);
    differ("directory size", Zip64End.DirectorySize, EndRecord.DirectorySize, 0xFFFFFFFFu);
    differ("directory offset", Zip64End.DirectoryOffset, EndRecord.DirectoryOffset, 0xFFFFFFFFu);
    if (!said.empty())
        Repairs.push_back("the Zip64 end record disagrees with the end record: " + said +
                          "; the Zip64 record's values are used");
}

void TZVDirManager::ReadEntries(uint64_t count, int64_t directoryEnd)
{
    bool multi = archiver_.IsMultiVolume();
    uint64_t n = 0;
    for (; n < count; ++n) {
        if (multi && Stream().Size() - Stream().Position() < 46) {
            TZVVolumeNumberInfo next;
            next.LastNumber = archiver_.currentVolume_.LastNumber;
            next.MakeNumbered(archiver_.currentVolume_.Number + 1);
            archiver_.OpenVolume(next);
            Stream().Seek(0);
        }
        // A count larger than the headers there are: the directory ends
        // where its size says, and the headers read are all of them.
        if (n > 0 && Stream().Position() == directoryEnd)
            break;
        if (n == 0)
            DirectoryStart = Stream().Position();
        ReadEntry();
    }
    // A count smaller than the headers there are, 0 among them: the rest
    // are read too.
    for (; CentralHeaderFollows(directoryEnd); ++n) {
        if (n == 0)
            DirectoryStart = Stream().Position();
        ReadEntry();
    }
    // No header where a directory long enough to hold one starts: it is
    // damaged, not empty, whatever the count says.
    if (n == 0 &&
        directoryEnd - Stream().Position() >= static_cast<int64_t>(sizeof(TZVCentralHeader)))
        throw EZVException(48, &archiver_);
    if (n != count)
        Repairs.push_back("the end record's entry count is " + std::to_string(count) +
                          ", the central directory holds " + std::to_string(n) +
                          " entries (the last \"" + Items.Ref(Items.Count() - 1).Name + "\")");
}

bool TZVDirManager::CentralHeaderFollows(int64_t directoryEnd)
{
    const int64_t at = Stream().Position();
    if (directoryEnd < 0 || directoryEnd - at < 46)
        return false;
    uint32_t signature = 0;
    const bool found = Stream().Read(&signature, 4) == 4 &&
                       signature == (archiver_.FormatFlag == 1 ? kCentralSig : kAltCentralSig);
    Stream().Seek(at);
    return found;
}

void TZVDirManager::ReadEntry()
{
    TDirItem item;
    archiver_.ReadAcrossExactly(&item.Header, sizeof item.Header);
    uint32_t expected = archiver_.FormatFlag == 1 ? kCentralSig : kAltCentralSig;
    if (item.Header.Signature != kCentralSig && item.Header.Signature != expected)
        throw EZVException(48, &archiver_);
    std::string raw(item.Header.NameLength, '\0');
    if (!raw.empty()) {
        archiver_.ReadAcrossExactly(raw.data(), raw.size());
        item.Name = DecodeName(raw, item.Header.VersionNeeded, item.Header.Flags);
    }
    ReadExtraField(item, item.Header.ExtraLength);
    TakeUtf8Name(item, raw);
    item.StoredName = raw;
    item.NameAsRead = item.Name;
    item.NameFlagAsRead = item.Header.Flags & kUtf8NameFlag;
    if (item.Header.CommentLength > 0) {
        item.Comment.assign(item.Header.CommentLength, '\0');
        archiver_.ReadAcrossExactly(item.Comment.data(), item.Comment.size());
    }
    Items.Append(item);
}

void TZVDirManager::RebuildBecause(const std::string& reason)
{
    RebuildDirectory();
    Repairs.insert(Repairs.begin(), reason +
                                        "; the directory was rebuilt from the local headers of " +
                                        std::to_string(Items.Count()) + " entries");
}

void TZVDirManager::ReadExtraField(TDirItem& item, uint16_t length)
{
    uint32_t consumed = 0;
    while (consumed < length) {
        if (length - consumed < 4) { // a stray tail too short for a block header
            archiver_.SkipAcross(length - consumed);
            break;
        }
        uint16_t head[2];
        archiver_.ReadAcrossExactly(head, 4);
        consumed += 4;
        TZVExtraBlock block;
        block.Id = head[0];
        block.Size = static_cast<uint16_t>(std::min<uint32_t>(head[1], length - consumed));
        block.Data.resize(block.Size);
        archiver_.ReadAcrossExactly(block.Data.data(), block.Data.size());
        consumed += block.Size;
        if (block.Id == 1) {
            item.HasZip64 = true;
            size_t at = 0;
            auto take64 = [&](uint64_t& value) {
                if (at + 8 <= block.Data.size()) {
                    std::memcpy(&value, &block.Data[at], 8);
                    at += 8;
                }
            };
            if (item.Header.UncompressedSize == 0xFFFFFFFFu)
                take64(item.Zip64UncompressedSize);
            if (item.Header.CompressedSize == 0xFFFFFFFFu)
                take64(item.Zip64CompressedSize);
            if (item.Header.LocalHeaderOffset == 0xFFFFFFFFu)
                take64(item.Zip64LocalHeaderOffset);
            if (item.Header.DiskNumberStart == 0xFFFF && at + 2 <= block.Data.size()) {
                uint16_t disk;
                std::memcpy(&disk, &block.Data[at], 2);
                item.Zip64DiskNumber = disk;
            }
        }
        item.Extra.push_back(std::move(block));
    }
}

int64_t TZVDirManager::FindSignature(uint32_t signature, int64_t from, int64_t minFollowing,
                                     size_t window)
{
    TZVStream& stream = Stream();
    int64_t size = stream.Size();
    if (from + 4 > size)
        return -1;
    std::vector<uint8_t> buffer(static_cast<size_t>(std::min<int64_t>(window, size - from)));
    int64_t start = from;
    while (start + 4 <= size) {
        stream.Seek(start);
        size_t got = stream.Read(buffer.data(), buffer.size());
        if (got < 4)
            return -1;
        for (size_t i = 0; i + 4 <= got; ++i) {
            if (LoadU32(&buffer[i]) == signature &&
                size - (start + static_cast<int64_t>(i)) >= minFollowing)
                return start + static_cast<int64_t>(i);
        }
        if (got < buffer.size())
            return -1;
        start += static_cast<int64_t>(got) - 3; // the next window overlaps by 3 bytes
    }
    return -1;
}

bool TZVDirManager::IsLocalHeaderOf(const TDirItem& item, int64_t at)
{
    TZVLocalHeader local{};
    if (!ReadLocalHeaderAt(at, local))
        return false;
    // A writer that streams an entry leaves the CRC and sizes of its local
    // header 0 and puts them in a data descriptor behind the data.
    const bool streamed = local.Flags & 8;
    auto same = [streamed](uint32_t inLocal, uint32_t inCentral) {
        return inLocal == inCentral || (streamed && inLocal == 0);
    };
    const TZVCentralHeader& c = item.Header;
    return local.VersionNeeded == c.VersionNeeded && local.Method == c.Method &&
           local.Time == c.Time && local.Date == c.Date && same(local.Crc32, c.Crc32) &&
           same(local.CompressedSize, c.CompressedSize) &&
           same(local.UncompressedSize, c.UncompressedSize);
}

bool TZVDirManager::HasLocalHeaderNamed(const TDirItem& item, int64_t at)
{
    TZVLocalHeader local{};
    if (!ReadLocalHeaderAt(at, local) || local.NameLength != item.StoredName.size())
        return false;
    std::string name(local.NameLength, '\0');
    return Stream().Read(name.data(), name.size()) == name.size() && name == item.StoredName;
}

bool TZVDirManager::ReadLocalHeaderAt(int64_t at, TZVLocalHeader& local)
{
    TZVStream& stream = Stream();
    const int64_t size = stream.Size();
    if (at < 0 || size - at < static_cast<int64_t>(sizeof local))
        return false;
    stream.Seek(at);
    return stream.Read(&local, sizeof local) == sizeof local &&
           size - at - static_cast<int64_t>(sizeof local) >= local.NameLength &&
           (local.Signature == kLocalSig || local.Signature == kAltLocalSig);
}

void TZVDirManager::DetectStubOffset(int64_t position)
{
    // An archive without entries: whatever lies before its end is a stub.
    if (Items.Count() == 0) {
        if (EndRecord.TotalEntries == 0 && !(Zip64 && Zip64End.TotalEntries != 0))
            StubOffset = position;
        return;
    }
    // The first entry's local header, where its offset puts it; else as far
    // on as the directory lies behind where the end record puts it (bytes
    // put in front of a finished archive move both alike); else the next
    // one found after its offset. Its central header tells it from others.
    // Where the directory's place vouches for it, a local header there
    // under the entry's name is the entry's, also one whose other fields
    // are damaged: reading the entry then reports them.
    const TDirItem& first = Items.Ref(0);
    const int64_t start = ClampedPosition(first.LocalHeaderOffset());
    if (IsLocalHeaderOf(first, start)) {
        StubOffset = start;
        return;
    }
    const int64_t behind = DirectoryStart - DeclaredDirectoryOffset();
    if (behind > 0 && start < Stream().Size() &&
        (IsLocalHeaderOf(first, start + behind) || HasLocalHeaderNamed(first, start + behind))) {
        StubOffset = start + behind;
        return;
    }
    const uint32_t signature = archiver_.FormatFlag == 1 ? kLocalSig : kAltLocalSig;
    TZVLocalHeader local{};
    for (int64_t from = start; from < Stream().Size();) {
        const int64_t hit = FindSignature(signature, from, 4, 10000);
        if (hit < 0)
            return;
        // At the very start of the file a local header is the archive's
        // first, whatever it holds.
        if (hit == 0 ? ReadLocalHeaderAt(hit, local) : IsLocalHeaderOf(first, hit)) {
            StubOffset = hit;
            return;
        }
        from = hit + 1;
    }
}

void TZVDirManager::ShiftEntryOffsets()
{
    // Folder entries too: an update copies their local headers as it copies
    // any other entry's.
    for (int32_t i = 0; i < Items.Count(); ++i) {
        TDirItem& item = Items.Ref(i);
        if (item.Header.LocalHeaderOffset == 0xFFFFFFFFu && item.HasZip64)
            item.Zip64LocalHeaderOffset += static_cast<uint64_t>(OffsetShift);
        else {
            uint64_t shifted = item.Header.LocalHeaderOffset + static_cast<uint64_t>(OffsetShift);
            if (shifted >= 0xFFFFFFFFu) {
                item.HasZip64 = true;
                item.Zip64LocalHeaderOffset = shifted;
                item.Header.LocalHeaderOffset = 0xFFFFFFFFu;
            } else {
                item.Header.LocalHeaderOffset = static_cast<uint32_t>(shifted);
            }
        }
    }
}

void TZVDirManager::ReadLocalExtraField(TDirItem& item, uint16_t length)
{
    // A local header cut short by the end of the file keeps the blocks read
    // whole before the end.
    try {
        ReadExtraField(item, length);
    } catch (const EZVStreamError&) {
    }
}

uint32_t TZVDirManager::LocalSignature() const
{
    return archiver_.FormatFlag == 1 ? kLocalSig : kAltLocalSig;
}

void TZVDirManager::RebuildDirectory()
{
    if (archiver_.IsMultiVolume())
        throw EZVException(44);
    Items.SetCount(0);
    int64_t hit = FindSignature(LocalSignature(), 0, 30, 65535);
    if (hit < 0)
        throw EZVException(35);
    if (hit > 0)
        Repairs.push_back(std::to_string(hit) + " bytes lie before the first entry");
    // Where the whole entries' bytes end: an update writes the new
    // directory there, in place of what is left of the damaged directory
    // and of entries cut short. Behind a local header not taken as an
    // entry, whose end is not known, nothing is given up.
    int64_t entriesEnd = 0;
    while (hit >= 0)
        hit = FindSignature(LocalSignature(), RebuildEntryAt(hit, entriesEnd), 30, 65535);
    ReportHeaderCutAt(entriesEnd);
    DirectoryStart = entriesEnd;
}

int64_t TZVDirManager::RebuildEntryAt(int64_t hit, int64_t& entriesEnd)
{
    TZVStream& stream = Stream();
    const int64_t size = stream.Size();
    TZVLocalHeader local{};
    stream.Seek(hit);
    stream.ReadBuffer(&local, sizeof local);
    if (local.ExtraLength > 260) {
        entriesEnd = size;
        return hit + 4;
    }
    const int64_t nameEnd = hit + static_cast<int64_t>(sizeof local) + local.NameLength;
    if (nameEnd > size) {
        std::string part(static_cast<size_t>(size - hit) - sizeof local, '\0');
        stream.ReadBuffer(part.data(), part.size());
        Repairs.push_back("the local header at offset " + std::to_string(hit) +
                          " is cut short by the end of the file within its name (\"" + part +
                          "\"); it is no entry");
        return hit + 4;
    }
    TDirItem item = EntryOfLocalHeader(hit, local);
    int64_t dataEnd = -1;
    item.Damage = DamageOf(item, nameEnd + local.ExtraLength, dataEnd);
    Items.Append(item);
    if (!item.Damage.empty()) {
        // Its bytes may hold the headers of the entries its size hides.
        Repairs.push_back("\"" + item.Name + "\" is damaged: " + item.Damage);
        return hit + 4;
    }
    // Headers within a whole entry's data are its contents (an archive
    // stored in it), not entries of this archive.
    entriesEnd = std::max(entriesEnd, dataEnd);
    return dataEnd;
}

TDirItem TZVDirManager::EntryOfLocalHeader(int64_t hit, const TZVLocalHeader& local)
{
    TDirItem item;
    TZVCentralHeader& c = item.Header;
    c.Signature = archiver_.FormatFlag == 1 ? kCentralSig : kAltCentralSig;
    c.VersionMadeBy = local.VersionNeeded;
    c.VersionNeeded = local.VersionNeeded;
    c.Flags = local.Flags;
    c.Method = local.Method;
    c.Time = local.Time;
    c.Date = local.Date;
    c.Crc32 = local.Crc32;
    c.CompressedSize = local.CompressedSize;
    c.UncompressedSize = local.UncompressedSize;
    c.NameLength = local.NameLength;
    c.ExtraLength = local.ExtraLength;
    c.LocalHeaderOffset = static_cast<uint32_t>(std::min<int64_t>(hit, 0xFFFFFFFEll));
    if (hit >= 0xFFFFFFFFll) {
        c.LocalHeaderOffset = 0xFFFFFFFFu;
        item.HasZip64 = true;
        item.Zip64LocalHeaderOffset = static_cast<uint64_t>(hit);
    }
    std::string raw(local.NameLength, '\0');
    Stream().ReadBuffer(raw.data(), raw.size());
    // Named as a normal read names it: the extra blocks the local header
    // shares with the lost central one (a Unicode-path block among them)
    // are kept and written back, and the host they or the name show decides
    // a name read in UTF-8.
    item.Name = DecodeName(raw, local.VersionNeeded, local.Flags);
    ReadLocalExtraField(item, local.ExtraLength);
    c.VersionMadeBy = static_cast<uint16_t>(HostOfLocalHeader(item, raw, local.Flags) << 8 |
                                            (local.VersionNeeded & 0xFF));
    TakeUtf8Name(item, raw);
    item.StoredName = raw;
    item.NameAsRead = item.Name;
    item.NameFlagAsRead = local.Flags & kUtf8NameFlag;
    // Only a name ending in "/" is a folder; an empty file stays a file.
    const bool folder = local.UncompressedSize == 0 && !(local.Flags & 8) && !item.Name.empty() &&
                        item.Name.back() == '/';
    c.ExternalAttributes = RebuiltAttributes(item, folder);
    return item;
}

std::string TZVDirManager::DamageOf(TDirItem& item, int64_t dataStart, int64_t& dataEnd)
{
    const int64_t size = Stream().Size();
    if (dataStart > size)
        return "its local header's extra field runs " + std::to_string(dataStart - size) +
               " bytes past the end of the file";
    if (item.Header.Flags & 8) {
        dataEnd = TakeDataDescriptor(item, dataStart);
        if (dataEnd < 0)
            return "no data descriptor with its sizes follows its data before the end of the "
                   "file";
    } else {
        dataEnd = dataStart + item.Header.CompressedSize;
        if (dataEnd > size)
            return "its data runs " + std::to_string(dataEnd - size) +
                   " bytes past the end of the file";
    }
    // A local header within the data is the next entry's, unless the data
    // ends where a header or record starts: then the header is the data's.
    const int64_t inside = FindSignature(LocalSignature(), dataStart, 30, 65535);
    TZVLocalHeader next{};
    if (inside >= 0 && inside < dataEnd && ReadLocalHeaderAt(inside, next) && !BoundaryAt(dataEnd))
        return "its data runs into the local header at offset " + std::to_string(inside);
    return "";
}

int64_t TZVDirManager::TakeDataDescriptor(TDirItem& item, int64_t dataStart)
{
    // The entry's descriptor counts the bytes between its data's start and
    // itself; one that counts others belongs to data stored in the entry.
    for (int64_t from = dataStart;;) {
        const int64_t at = FindSignature(kDescriptorSig, from, 16, 65535);
        if (at < 0)
            return -1;
        TZVDataDescriptor d{};
        Stream().Seek(at);
        Stream().ReadBuffer(&d, sizeof d);
        if (d.CompressedSize == static_cast<uint32_t>(at - dataStart)) {
            item.Header.Crc32 = d.Crc32;
            item.Header.CompressedSize = d.CompressedSize;
            item.Header.UncompressedSize = d.UncompressedSize;
            return at + static_cast<int64_t>(sizeof d);
        }
        from = at + 1;
    }
}

bool TZVDirManager::BoundaryAt(int64_t at)
{
    const int64_t size = Stream().Size();
    TZVLocalHeader local{};
    if (at == size || ReadLocalHeaderAt(at, local))
        return true;
    // Entries' data may hold the signatures too (an end record's is common
    // in text about archives): a record counts where it fits the file.
    TZVEndRecord end{};
    Stream().Seek(at);
    const size_t got = Stream().Read(&end, sizeof end);
    if (got < 4)
        return false;
    switch (end.Signature) {
    case kCentralSig:
    case kAltCentralSig:
        return size - at >= static_cast<int64_t>(sizeof(TZVCentralHeader));
    case kZip64EndSig:
        return size - at >= static_cast<int64_t>(sizeof(TZVZip64EndRecord));
    case kEndSig:
    case kAltEndSig:
        return got == sizeof end &&
               at + static_cast<int64_t>(sizeof end) + end.CommentLength == size;
    default:
        return false;
    }
}

void TZVDirManager::ReportHeaderCutAt(int64_t at)
{
    // Where the last whole entry ends, the next header may have been cut
    // within its fixed 30 bytes, too short for the scan to find it.
    const int64_t left = Stream().Size() - at;
    uint32_t signature = 0;
    if (left < 4 || left >= 30)
        return;
    Stream().Seek(at);
    if (Stream().Read(&signature, 4) == 4 && signature == LocalSignature())
        Repairs.push_back("the local header at offset " + std::to_string(at) +
                          " is cut short by the end of the file after " + std::to_string(left) +
                          " of its 30 bytes; it is no entry");
}

} // namespace zv
