// Entries in methods other than stored and deflate: the component's own block
// format, Deflate64 and unknown methods.

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <map>

#include "test_support.h"
#include "zip/zip_vault.h"
#include "zip/zv_records.h"
#include "zip_fixtures.h"

using namespace zv;
using namespace ziptest;

namespace {

// Builds one block's payload as a complete zlib stream of its own. BlockFormatEntry strings such
// payloads together behind a header, and the tests extract the result through ExtractCodes,
// comparing the reported errors and the files left on disk.
std::string ZlibBlock(const std::string& data)
{
    // compressBound gives the worst-case length, so compress2 has room even for data that grows.
    // The call then overwrites size with the real length, and the resize below drops the unused
    // tail.
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::string out(size, '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &size,
              reinterpret_cast<const Bytef*>(data.data()), static_cast<uLong>(data.size()), 6);
    out.resize(size);
    return out;
}

// An entry of the block format: blocks of `blockSize` bytes, each inflated
// as a zlib stream.
HandEntry BlockFormatEntry(const std::string& name, const std::string& data, uint32_t blockSize)
{
    TZVBlockFormatHeader header{};
    header.BlockSize = blockSize;
    header.TotalSize = static_cast<uint32_t>(data.size());
    // Rounds up so that a short last block is counted: 2500 bytes in blocks of 1000 give (2500 +
    // 999) / 1000 = 3, holding 1000, 1000 and 500 bytes.
    header.BlockCount = static_cast<uint32_t>((data.size() + blockSize - 1) / blockSize);
    header.Compressed = 1;
    header.EncryptionMarker = 0xFFFF;
    std::string body(reinterpret_cast<const char*>(&header), sizeof header);
    for (size_t at = 0; at < data.size(); at += blockSize) {
        // substr clips at the end of the data, so the last block needs no special case.
        std::string block = ZlibBlock(data.substr(at, blockSize));
        // Each block is preceded by its compressed length as four bytes in the machine's own
        // order.
        uint32_t length = static_cast<uint32_t>(block.size());
        body.append(reinterpret_cast<const char*>(&length), 4);
        body += block;
    }
    // StoredEntry is given the plain data, and only afterwards are the bytes and the method number
    // replaced by those of the block format.
    HandEntry entry = StoredEntry(name, data);
    entry.data = body;
    entry.method = 99;
    return entry;
}

// Extracts every entry and returns the native error of each reported failure, in the order
// reported. An empty result means no failure was reported.
std::vector<int32_t> ExtractCodes(const std::string& archive, const std::string& dest)
{
    TZipVault vault;
    vault.FileName = archive;
    std::vector<int32_t> codes;
    vault.OnProcessFileFailure = [&](TZVBaseArchiver&, const std::string&, TZVProcessOperation,
                                     int32_t native, int32_t, const std::string&,
                                     TZVAction& action) {
        codes.push_back(native);
        // Skipping lets extraction go on to the next entry, so one archive can yield several
        // codes.
        action = TZVAction::aaSkip;
    };
    vault.OpenZip();
    vault.BaseDir = dest;
    vault.ExtractMatching("*.*");
    return codes;
}

} // namespace

TEST(ZipMethods, BlockFormatDecodes)
{
    vxtest::TempDir dir;
    std::string data = SampleData(2500, 21);
    WriteFile(dir.file("b.zip"), BuildArchive({BlockFormatEntry("blocks.txt", data, 1000)}));
    EXPECT_TRUE(ExtractCodes(dir.file("b.zip"), dir.file("out")).empty());
    EXPECT_EQ(ReadFile(dir.file("out/blocks.txt")), data);
}

TEST(ZipMethods, DamagedOrUnsupportedMethodsFail)
{
    vxtest::TempDir dir;
    std::string data = SampleData(2500, 22);
    HandEntry damaged = BlockFormatEntry("damaged.txt", data, 1000);
    // The first four bytes after the header are the block's length, so offset 10 falls on byte 6
    // of the first zlib stream: the length stays right and only the compressed data is wrong.
    damaged.data[sizeof(TZVBlockFormatHeader) + 10] ^= 0x55;
    HandEntry undecodable = BlockFormatEntry("flagged.txt", data, 1000);
    undecodable.data[20] = 1; // the cannot-decode flag
    HandEntry deflate64 = StoredEntry("d64.bin", "abc");
    deflate64.method = 9;
    HandEntry oldMethod = StoredEntry("shrunk.bin", "abc");
    oldMethod.method = 1;
    std::string archive = BuildArchive({damaged, undecodable, deflate64, oldMethod});
    // The last entry claims version 1.0 needed: an old method nobody decodes.
    size_t central = archive.rfind(std::string("PK\x01\x02", 4));
    // Searching from the end finds the last entry's central directory record, that of shrunk.bin.
    // Its version-needed field starts at offset 6, after the signature and the version-made-by
    // field, and 10 stands for 1.0.
    archive[central + 6] = 10;
    WriteFile(dir.file("m.zip"), archive);
    // The codes follow the order of the entries in the archive: the two block-format ones give 8,
    // Deflate64 gives 55 and the old method the unsupported error.
    EXPECT_EQ(ExtractCodes(dir.file("m.zip"), dir.file("out")),
              (std::vector<int32_t>{8, 8, 55, kErrUnsupportedMethod}));
    // A failed entry must not leave a partial file behind either.
    EXPECT_TRUE(ReadTree(dir.file("out")).empty());
}

// Block-format data under a method number other than 99 is decoded as the
// format; when it then fails it is damaged (error 8), as under 99. Data that
// does not start with a header of the format for the entry is of a method
// the component does not know (error 70).
TEST(ZipMethods, BlockFormatDamageUnderAnotherMethodNumberReadsAsDamage)
{
    struct Row {
        const char* label;
        uint16_t method;
        // Changes the entry's bytes in place, before the archive is built around them.
        void (*damage)(std::string& data);
        std::vector<int32_t> codes;
    };
    const Row rows[] = {
        {"sound under 77", 77, [](std::string&) {}, {}},
        {"a damaged block under 77",
         77,
         [](std::string& data) { data[sizeof(TZVBlockFormatHeader) + 10] ^= 0x55; },
         {8}},
        {"cut short under 77", 77, [](std::string& data) { data.resize(data.size() / 2); }, {8}},
        {"the cannot-decode flag under 77", 77, [](std::string& data) { data[20] = 1; }, {8}},
        {"a damaged block under 99",
         99,
         [](std::string& data) { data[sizeof(TZVBlockFormatHeader) + 10] ^= 0x55; },
         {8}},
        {"another format's bytes under 77",
         77,
         [](std::string& data) { data.assign(data.size(), 'x'); },
         {kErrUnsupportedMethod}},
    };
    const std::string data = SampleData(2500, 23);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        HandEntry entry = BlockFormatEntry("blocks.txt", data, 1000);
        // Only the method number changes here; the bytes are still those of the block format until
        // the row's damage is applied.
        entry.method = row.method;
        row.damage(entry.data);
        vxtest::TempDir dir;
        WriteFile(dir.file("b.zip"), BuildArchive({entry}));
        EXPECT_EQ(ExtractCodes(dir.file("b.zip"), dir.file("out")), row.codes);
        // A row without codes expects the whole file back, any other an empty folder.
        const std::map<std::string, std::string> expected =
            row.codes.empty() ? std::map<std::string, std::string>{{"blocks.txt", data}}
                              : std::map<std::string, std::string>{};
        EXPECT_EQ(ReadTree(dir.file("out")), expected);
    }
}
