#include "zip/zv_local_check.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>

#include "model/crc32.h"

namespace zv {

namespace {

constexpr uint16_t kLocalZip64Id = 0x0001;
constexpr uint16_t kLocalUnicodePathId = 0x7075;
// Padding some writers put in the local header alone, to align the data.
constexpr uint16_t kLocalAlignmentId = 0xD935;

std::string LocalHex(uint32_t value, int digits)
{
    char text[16];
    std::snprintf(text, sizeof text, "%0*x", digits, value);
    return text;
}

std::string LocalTimeText(uint16_t date, uint16_t time)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", (date >> 9) + 1980,
                  (date >> 5) & 15, date & 31, time >> 11, (time >> 5) & 63, (time & 31) * 2);
    return text;
}

struct LocalBlock {
    uint16_t Id;
    std::vector<uint8_t> Data;
};

// The blocks of the local extra field, and the faults of their layout: a
// block that claims more bytes than the field has left (kept without data), or a kind of block
// that comes twice (which of the two applies cannot be told). A tail of
// fewer than 4 bytes is padding, as the reader takes it.
std::vector<LocalBlock> ParseLocalBlocks(const std::vector<uint8_t>& field,
                                         std::vector<std::string>& faults)
{
    std::vector<LocalBlock> blocks;
    std::set<uint16_t> seen;
    size_t at = 0;
    while (field.size() - at >= 4) {
        uint16_t head[2];
        std::memcpy(head, &field[at], 4);
        at += 4;
        if (head[1] > field.size() - at) {
            faults.push_back("the local extra field does not parse: block 0x" +
                             LocalHex(head[0], 4) + " claims " + std::to_string(head[1]) +
                             " bytes where " + std::to_string(field.size() - at) + " remain");
            // Its kind still counts among the blocks the header holds.
            blocks.push_back({head[0], {}});
            break;
        }
        if (!seen.insert(head[0]).second)
            faults.push_back("the local extra field holds block 0x" + LocalHex(head[0], 4) +
                             " twice");
        blocks.push_back(
            {head[0], std::vector<uint8_t>(field.begin() + static_cast<long>(at),
                                           field.begin() + static_cast<long>(at) + head[1])});
        at += head[1];
    }
    return blocks;
}

// A Unicode-path block of the local header must carry the checksum of the
// local name field and, with it, the entry's name.
void CheckUnicodePath(const std::vector<LocalBlock>& blocks, const std::string& localName,
                      const std::string& entryName, std::vector<std::string>& faults)
{
    for (const LocalBlock& block : blocks) {
        if (block.Id != kLocalUnicodePathId || block.Data.size() < 5 || block.Data[0] != 1)
            continue;
        uint32_t crc;
        std::memcpy(&crc, &block.Data[1], 4);
        const std::string name(block.Data.begin() + 5, block.Data.end());
        if (crc != Crc32Of(localName.data(), localName.size()))
            faults.push_back("the local Unicode-path block's checksum " + LocalHex(crc, 8) +
                             " is not that of the local name");
        else if (name != entryName)
            faults.push_back("the local Unicode-path block names it \"" + name + "\"");
    }
}

// The kinds of extra block, as a sorted list; the Zip64 block and padding,
// which a writer puts in one header and not the other as it needs, are
// left out.
std::string LocalBlockKinds(const std::vector<uint16_t>& ids)
{
    std::set<uint16_t> kinds(ids.begin(), ids.end());
    kinds.erase(kLocalZip64Id);
    kinds.erase(kLocalAlignmentId);
    std::string text;
    for (uint16_t id : kinds)
        text += (text.empty() ? "0x" : " 0x") + LocalHex(id, 4);
    return text.empty() ? "none" : text;
}

// What the local header says otherwise than the central one, as "name "b"
// (central "a")" parts joined by ", "; "" when they agree. The CRC and the
// sizes of an entry with a data descriptor are not in its local header, and
// a Zip64 size is in neither 32-bit field.
std::string LocalDifferences(const TDirItem& item, const TZVLocalHeaderRead& read,
                             const std::vector<LocalBlock>& blocks, const std::string& centralName)
{
    std::string said;
    auto differ = [&said](const std::string& what, const std::string& inLocal,
                          const std::string& inCentral) {
        if (inLocal == inCentral)
            return;
        said += (said.empty() ? "" : ", ") + what + " " + inLocal + " (central " + inCentral + ")";
    };
    const TZVLocalHeader& local = read.Fixed;
    const TZVCentralHeader& c = item.Header;
    // A name field of damaged lengths may run into the data: a name is
    // shown up to 80 bytes.
    auto shown = [](const std::string& name) {
        return "\"" + (name.size() > 80 ? name.substr(0, 80) + "\"..." : name + "\"");
    };
    differ("name", shown(read.Name), shown(centralName));
    differ("method", std::to_string(local.Method), std::to_string(c.Method));
    differ("flags", "0x" + LocalHex(local.Flags, 4), "0x" + LocalHex(c.Flags, 4));
    differ("version needed", std::to_string(local.VersionNeeded), std::to_string(c.VersionNeeded));
    differ("time", LocalTimeText(local.Date, local.Time), LocalTimeText(c.Date, c.Time));
    std::vector<uint16_t> localIds, centralIds;
    for (const LocalBlock& block : blocks)
        localIds.push_back(block.Id);
    for (const TZVExtraBlock& block : item.Extra)
        centralIds.push_back(block.Id);
    differ("extra blocks", LocalBlockKinds(localIds), LocalBlockKinds(centralIds));
    if (local.Flags & 8)
        return said;
    differ("CRC", LocalHex(local.Crc32, 8), LocalHex(c.Crc32, 8));
    auto size = [&differ](const char* what, uint32_t inLocal, uint32_t inCentral) {
        if (inLocal != 0xFFFFFFFFu && inCentral != 0xFFFFFFFFu)
            differ(what, std::to_string(inLocal), std::to_string(inCentral));
    };
    size("compressed size", local.CompressedSize, c.CompressedSize);
    size("size", local.UncompressedSize, c.UncompressedSize);
    return said;
}

} // namespace

std::vector<std::string> LocalHeaderFaults(const TDirItem& item, const TZVLocalHeaderRead& local,
                                           const std::string& centralName, uint32_t localSignature)
{
    if (local.Fixed.Signature != localSignature && local.Fixed.Signature != kLocalSig) {
        auto bytes = [](uint32_t value) {
            std::string text;
            for (int i = 0; i < 4; ++i)
                text += (i ? " " : "") + LocalHex((value >> (8 * i)) & 0xFF, 2);
            return text;
        };
        // Without its signature the bytes there are likely no local header
        // at all: their fields are not listed as differences.
        return {"the local header's signature is " + bytes(local.Fixed.Signature) + ", not " +
                bytes(localSignature)};
    }
    std::vector<std::string> faults;
    std::vector<std::string> blockFaults;
    const std::vector<LocalBlock> blocks = ParseLocalBlocks(local.Extra, blockFaults);
    CheckUnicodePath(blocks, local.Name, item.Name, blockFaults);
    const std::string differences = LocalDifferences(item, local, blocks, centralName);
    if (!differences.empty())
        faults.push_back("the local header differs from the central directory: " + differences +
                         "; the central directory's values are used");
    faults.insert(faults.end(), blockFaults.begin(), blockFaults.end());
    return faults;
}

} // namespace zv
