// vx-unzip over damaged archives that can still be read: it says what was
// repaired or disagreed, naming the entry, and extracts what is sound; and
// over entries it cannot decode, which it names by their method.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>

#include "test_support.h"
#include "zip_fixtures.h"

using namespace ziptest;
namespace fs = std::filesystem;

namespace {

void Patch16(std::string& archive, size_t at, uint16_t value)
{
    archive[at] = static_cast<char>(value & 0xFF);
    archive[at + 1] = static_cast<char>(value >> 8);
}

// The sound archive every damage starts from: "a" first, "c.txt" second.
std::string Sound()
{
    return BuildArchive({StoredEntry("a", "alpha"), StoredEntry("c.txt", "charlie")});
}

size_t FirstCentral(const std::string& archive)
{
    return archive.find(std::string("PK\x01\x02", 4));
}

// The archive with both entry counts of its end record set to `count`.
std::string CountedAs(std::string archive, uint16_t count)
{
    Patch16(archive, archive.size() - 22 + 8, count);
    Patch16(archive, archive.size() - 22 + 10, count);
    return archive;
}

struct ReadDamage {
    const char* label;
    std::string (*make)();
    std::string warning; // a line vx-unzip must write
};

const ReadDamage kReadDamages[] = {
    {"end record cut", [] { return Sound().substr(0, Sound().size() - 22); },
     "warning: no end of central directory record; the directory was rebuilt from the local "
     "headers of 2 entries"},
    {"central signature broken",
     [] {
         std::string archive = Sound();
         archive[FirstCentral(archive) + 3] = 0;
         return archive;
     },
     "warning: the central directory cannot be read from its first header; the directory was "
     "rebuilt from the local headers of 2 entries"},
    {"a broken second central header",
     [] {
         std::string archive = Sound();
         archive[archive.find(std::string("PK\x01\x02", 4), FirstCentral(archive) + 4) + 2] = 9;
         return archive;
     },
     "warning: the central directory cannot be read after entry \"a\"; the directory was rebuilt "
     "from the local headers of 2 entries"},
    {"local name differs",
     [] {
         std::string archive = Sound();
         archive[30] = 'b';
         return archive;
     },
     "warning: \"a\": the local header differs from the central directory: name \"b\" (central "
     "\"a\"); the central directory's values are used"},
    {"local CRC differs",
     [] {
         std::string archive = Sound();
         archive[14] = static_cast<char>(archive[14] ^ 0x5A);
         return archive;
     },
     "warning: \"a\": the local header differs from the central directory: CRC "},
    {"local sizes differ",
     [] {
         std::string archive = Sound();
         Patch16(archive, 18, 99);
         Patch16(archive, 22, 98);
         return archive;
     },
     "warning: \"a\": the local header differs from the central directory: compressed size 99 "
     "(central 5), size 98 (central 5); the central directory's values are used"},
    {"local method differs",
     [] {
         std::string archive = Sound();
         Patch16(archive, 8, 8);
         return archive;
     },
     "warning: \"a\": the local header differs from the central directory: method 8 (central 0); "
     "the central directory's values are used"},
    {"junk before the first entry", [] { return std::string(100, 'j') + Sound(); },
     "warning: 100 bytes lie before the first entry \"a\"; the entries' offsets were moved by as "
     "many"},
    {"entry count too small", [] { return CountedAs(Sound(), 1); },
     "warning: the end record's entry count is 1, the central directory holds 2 entries (the "
     "last \"c.txt\")"},
    {"entry count too large", [] { return CountedAs(Sound(), 3); },
     "warning: the end record's entry count is 3, the central directory holds 2 entries (the "
     "last \"c.txt\")"},
    {"entry count 0", [] { return CountedAs(Sound(), 0); },
     "warning: the end record's entry count is 0, the central directory holds 2 entries (the "
     "last \"c.txt\")"},
    // A count of 0 hides no entry behind other damage either: the entries
    // are rebuilt from their local headers, as for a count of 1.
    {"entry count 0, directory one byte too long",
     [] {
         std::string archive = CountedAs(Sound(), 0);
         const size_t end = archive.size() - 22;
         Patch16(archive, end + 12, static_cast<uint16_t>(end - FirstCentral(archive) + 1));
         return archive;
     },
     "warning: the central directory cannot be read from its first header; the directory was "
     "rebuilt from the local headers of 2 entries"},
    {"entry count 0, central signature broken",
     [] {
         std::string archive = CountedAs(Sound(), 0);
         archive[FirstCentral(archive) + 3] = 0;
         return archive;
     },
     "warning: the central directory cannot be read from its first header; the directory was "
     "rebuilt from the local headers of 2 entries"},
    {"Zip64 entry count 2^40", [] { return WithZip64End(Sound(), uint64_t{1} << 40); },
     "warning: the end record's entry count is 1099511627776, the central directory holds 2 "
     "entries (the last \"c.txt\")"},
};

} // namespace

// Each damage the reader works around is reported as one warning naming the
// entry (or what the directory lost), and every entry is still extracted:
// the status stays 0, as nothing was skipped.
TEST(ZipDamageReport, VxUnzipWarnsOfWhatItRepairedAndExtractsTheSoundEntries)
{
    const std::map<std::string, std::string> everything{{"a", "alpha"}, {"c.txt", "charlie"}};
    for (const ReadDamage& damage : kReadDamages) {
        SCOPED_TRACE(damage.label);
        vxtest::TempDir dir;
        WriteFile(dir.file("d.zip"), damage.make());
        const VxUnzipRun run = RunVxUnzip(dir.file("d.zip"), dir.file("out"));
        const std::string said = ::testing::PrintToString(run.errors);
        EXPECT_EQ(run.status, 0) << said;
        ASSERT_EQ(run.errors.size(), 1u) << said;
        EXPECT_EQ(run.errors[0].rfind(damage.warning, 0), 0u) << said;
        EXPECT_EQ(ReadTree(dir.file("out")), everything);
    }
    // A sound archive gives no warning.
    vxtest::TempDir dir;
    WriteFile(dir.file("s.zip"), Sound());
    const VxUnzipRun run = RunVxUnzip(dir.file("s.zip"), dir.file("out"));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.errors, std::vector<std::string>{});
}

// An entry in a method the component does not decode is skipped with a
// message that names the method (with its name where the method has one),
// not with the words of damaged data; the other entries are extracted.
TEST(ZipDamageReport, VxUnzipNamesTheMethodsItDoesNotDecode)
{
    struct Row {
        const char* name;
        uint16_t method;
        std::string named;
    };
    const Row rows[] = {
        {"bzip2.bin", 12, "12 (bzip2)"}, {"lzma.bin", 14, "14 (LZMA)"},
        {"xz.bin", 95, "95 (XZ)"},       {"zstd.bin", 93, "93 (zstd)"},
        {"ppmd.bin", 98, "98 (PPMd)"},   {"aes.bin", 99, "99 (AES encryption)"},
        {"shrunk.bin", 1, "1 (Shrink)"}, {"unknown.bin", 77, "77"},
    };
    std::vector<HandEntry> entries{StoredEntry("sound.txt", "sound")};
    std::vector<std::string> expected;
    for (const Row& row : rows) {
        HandEntry entry = StoredEntry(row.name, std::string(64, 'x'));
        entry.method = row.method;
        if (row.method == 99) {
            // Encrypted, with the block that tells the encryption and the
            // method beneath it.
            entry.flags = 1;
            entry.extra = ExtraBlock(0x9901, std::string("\x02\x00"
                                                         "AE\x03\x08\x00",
                                                         7));
        }
        entries.push_back(entry);
        expected.push_back(std::string("skipped: ") + row.name + ": Compression method " +
                           row.named + " is not supported");
    }
    vxtest::TempDir dir;
    WriteFile(dir.file("m.zip"), BuildArchive(entries));
    const VxUnzipRun run = RunVxUnzip(dir.file("m.zip"), dir.file("out"));
    EXPECT_EQ(run.status, 1);
    std::vector<std::string> lines;
    for (const std::string& line : run.errors)
        lines.push_back(line.substr(0, line.find(" - Native error")));
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(ReadTree(dir.file("out")),
              (std::map<std::string, std::string>{{"sound.txt", "sound"}}));
}
