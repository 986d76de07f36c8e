// Damage the system's test of an archive refuses or warns about, and that
// an extraction can still work around: vx-unzip names it in a warning and
// extracts every entry. An update that copies a damaged local header as it
// was says so. And the messages of vx-unzip's password faults.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>

#include "test_support.h"
#include "zip/zip_vault.h"
#include "zip_fixtures.h"

// A namespace of their own: the tests of this folder are compiled together.
namespace zip_damage_warnings {

using namespace ziptest;
namespace fs = std::filesystem;

// True when the system's test of the archive fails or prints a warning.
bool SystemTestObjects(const std::string& archive)
{
    const std::string said = Output("unzip -t " + Quote(archive) + " 2>&1");
    return Shell("unzip -tq " + Quote(archive)) != 0 || said.find("warning") != std::string::npos;
}

void Patch16(std::string& archive, size_t at, uint16_t value)
{
    archive[at] = static_cast<char>(value & 0xFF);
    archive[at + 1] = static_cast<char>(value >> 8);
}

void Patch32(std::string& archive, size_t at, uint32_t value)
{
    Patch16(archive, at, static_cast<uint16_t>(value & 0xFFFF));
    Patch16(archive, at + 2, static_cast<uint16_t>(value >> 16));
}

uint32_t Get32(const std::string& archive, size_t at)
{
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(archive[at + static_cast<size_t>(i)]);
    return value;
}

// The sound archive the damages start from: "a" first (its extra field as
// given, in both headers), "c.txt" second. The central directory starts at
// 78 without an extra field.
std::string Sound(const std::string& extraOfA = "")
{
    HandEntry a = StoredEntry("a", "alpha");
    a.extra = extraOfA;
    return BuildArchive({a, StoredEntry("c.txt", "charlie")});
}

size_t LastCentral(const std::string& archive)
{
    return archive.rfind(std::string("PK\x01\x02", 4));
}

size_t EndRecord(const std::string& archive)
{
    return archive.rfind(std::string("PK\x05\x06", 4));
}

// The archive with a file comment on its last entry, sound.
std::string WithLastComment(std::string archive, const std::string& comment)
{
    Patch16(archive, LastCentral(archive) + 32, static_cast<uint16_t>(comment.size()));
    const size_t end = EndRecord(archive);
    Patch32(archive, end + 12, Get32(archive, end + 12) + static_cast<uint32_t>(comment.size()));
    return archive.insert(end, comment);
}

const std::string kTimeBlock = ExtraBlock(0x5455, std::string("\x01\x00\x00\x00\x00", 5));

// A Unicode-path block that names the entry "zz", with the checksum of
// `stored`.
std::string UnicodePathBlock(const std::string& stored)
{
    return UnicodePath("zz", Crc(stored));
}

// Makes the Unicode-path block of "a"'s central header one of a version
// nobody reads, so that the entry keeps its name "a".
void UnreadCentralUnicodePath(std::string& archive)
{
    archive[archive.find(std::string("PK\x01\x02", 4)) + 46 + 1 + 4] = 2;
}

std::string HexOf(uint32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%08x", value);
    return text;
}

struct Damage {
    const char* label;
    std::string (*make)();
    std::vector<std::string> warnings; // the lines vx-unzip writes
    bool systemTestObjects;            // false: the system's test takes it
    bool othersToo = false;            // other warnings may come with them
};

const std::vector<Damage>& Damages()
{
    static const std::vector<Damage> damages = {
        {"local header signature broken",
         [] {
             std::string archive = Sound();
             archive[3] = 0;
             return archive;
         },
         {"warning: \"a\": the local header's signature is 50 4b 03 00, not 50 4b 03 04"},
         true},
        {"local header signature broken, every other field too",
         [] {
             std::string archive = Sound();
             for (size_t at = 3; at < 26; ++at)
                 archive[at] = static_cast<char>(0xA5);
             return archive;
         },
         {"warning: \"a\": the local header's signature is 50 4b 03 a5, not 50 4b 03 04"},
         true},
        {"a local block's size runs past the local extra field",
         [] {
             std::string archive = Sound(kTimeBlock);
             Patch16(archive, 30 + 1 + 2, 20);
             return archive;
         },
         {"warning: \"a\": the local extra field does not parse: block 0x5455 claims 20 bytes "
          "where 5 remain"},
         true},
        {"one kind of block twice in the local extra field",
         [] { return Sound(kTimeBlock + kTimeBlock); },
         {"warning: \"a\": the local extra field holds block 0x5455 twice"},
         false},
        {"a local Unicode-path block that names the entry otherwise",
         [] {
             std::string archive = Sound(UnicodePathBlock("a"));
             UnreadCentralUnicodePath(archive);
             return archive;
         },
         {"warning: \"a\": the local Unicode-path block names it \"zz\""},
         true},
        {"a local Unicode-path block with another name's checksum",
         [] {
             std::string archive = Sound(UnicodePathBlock("b"));
             UnreadCentralUnicodePath(archive);
             return archive;
         },
         {"warning: \"a\": the local Unicode-path block's checksum " + HexOf(Crc("b")) +
          " is not that of the local name"},
         true},
        {"the last file comment's length runs into the end record",
         [] {
             std::string archive = WithLastComment(Sound(), "hello");
             Patch16(archive, LastCentral(archive) + 32, 7);
             return archive;
         },
         {"warning: the central directory's last header (\"c.txt\") runs 2 bytes into the end "
          "record: its lengths are wrong"},
         true},
        {"the last file comment's length falls short of the end record",
         [] {
             std::string archive = WithLastComment(Sound(), "hello");
             Patch16(archive, LastCentral(archive) + 32, 3);
             return archive;
         },
         {"warning: 2 bytes lie between the central directory's last header (\"c.txt\") and the "
          "end record"},
         true},
        {"directory offset short of the directory",
         [] {
             std::string archive = Sound();
             Patch32(archive, EndRecord(archive) + 16, 74);
             return archive;
         },
         {"warning: the end record puts the central directory at offset 74, it lies at 78; it "
          "was read where it lies"},
         true},
        {"directory offset past the directory",
         [] {
             std::string archive = Sound();
             Patch32(archive, EndRecord(archive) + 16, 82);
             return archive;
         },
         {"warning: the end record puts the central directory at offset 82, it lies at 78; it "
          "was read where it lies"},
         true},
        {"Zip64 end record counts otherwise than the end record",
         [] {
             std::string archive = WithZip64End(Sound(), 2);
             Patch16(archive, EndRecord(archive) + 8, 3);
             Patch16(archive, EndRecord(archive) + 10, 3);
             return archive;
         },
         {"warning: the Zip64 end record disagrees with the end record: entries on this disk 2 "
          "(end record 3), entries 2 (end record 3); the Zip64 record's values are used"},
         true},
        {"Zip64 end record places the directory otherwise than the end record",
         [] {
             std::string archive = WithZip64End(Sound(), 2);
             Patch32(archive, EndRecord(archive) + 16, 79);
             return archive;
         },
         {"warning: the Zip64 end record disagrees with the end record: directory offset 78 (end "
          "record 79); the Zip64 record's values are used"},
         true},
        {"an entry count cut to 16 bits in the end record",
         [] {
             std::string archive = WithZip64End(Sound(), 65538);
             Patch16(archive, EndRecord(archive) + 8, 2);
             Patch16(archive, EndRecord(archive) + 10, 2);
             return archive;
         },
         {"warning: the Zip64 end record disagrees with the end record: entries on this disk "
          "65538 (end record 2), entries 65538 (end record 2); the Zip64 record's values are "
          "used"},
         true,
         true},
        {"local flags announce a data descriptor the central header does not",
         [] {
             std::string archive = Sound();
             archive[6] = 8;
             return archive;
         },
         {"warning: \"a\": the local header differs from the central directory: flags 0x0008 "
          "(central 0x0000); the central directory's values are used"},
         true},
        {"every field of the local header differs",
         [] {
             std::string archive = Sound(kTimeBlock);
             Patch16(archive, 4, 10);                         // version needed
             Patch16(archive, 6, 2);                          // flags
             Patch16(archive, 8, 8);                          // method
             Patch16(archive, 12, 0x5A22);                    // date: a day later
             Patch32(archive, 14, Crc("alpha") ^ 0x5A5A5A5A); // CRC
             Patch32(archive, 18, 6);
             Patch32(archive, 22, 7);
             archive[30] = 'b';
             Patch16(archive, 31, 0x000A); // the extra block's kind
             return archive;
         },
         {"warning: \"a\": the local header differs from the central directory: name \"b\" "
          "(central \"a\"), method 8 (central 0), flags 0x0002 (central 0x0000), version needed "
          "10 (central 20), time 2025-01-02 12:00:00 (central 2025-01-01 12:00:00), extra "
          "blocks 0x000a (central 0x5455), CRC " +
          HexOf(Crc("alpha") ^ 0x5A5A5A5A) + " (central " + HexOf(Crc("alpha")) +
          "), compressed size 6 (central 5), size 7 (central 5); the central directory's values "
          "are used"},
         true},
    };
    return damages;
}

// Each damage is named in a warning (the entry's name where it is the
// entry's), every entry is extracted with its bytes, and the status stays 0.
TEST(ZipDamageWarnings, VxUnzipWarnsWhereTheSystemTestRefusesAndExtractsTheSoundParts)
{
    const std::map<std::string, std::string> everything{{"a", "alpha"}, {"c.txt", "charlie"}};
    for (const Damage& damage : Damages()) {
        SCOPED_TRACE(damage.label);
        vxtest::TempDir dir;
        WriteFile(dir.file("d.zip"), damage.make());
        if (HaveInfoZip()) {
            EXPECT_EQ(SystemTestObjects(dir.file("d.zip")), damage.systemTestObjects);
        }
        const VxUnzipRun run = RunVxUnzip(dir.file("d.zip"), dir.file("out"));
        EXPECT_EQ(run.status, 0);
        if (damage.othersToo) {
            for (const std::string& warning : damage.warnings)
                EXPECT_NE(std::find(run.errors.begin(), run.errors.end(), warning),
                          run.errors.end())
                    << warning;
            for (const std::string& line : run.errors)
                EXPECT_EQ(line.rfind("warning: ", 0), 0u) << line;
        } else {
            EXPECT_EQ(run.errors, damage.warnings);
        }
        EXPECT_EQ(ReadTree(dir.file("out")), everything);
    }
}

// The checks take sound archives as they are: blocks and comments in their
// place, a Zip64 end record whose end record holds the "see Zip64" markers,
// a stub in front, and an archive the system's own program wrote, whose
// local and central blocks differ in their bytes but not in their kinds.
TEST(ZipDamageWarnings, SoundArchivesGiveNoWarning)
{
    const std::pair<const char*, std::string> archives[] = {
        {"blocks", Sound(kTimeBlock + UnicodePathBlock("a"))},
        {"file comment", WithLastComment(Sound(), "hello")},
        {"Zip64 end record", WithZip64End(Sound(), 2)},
        {"stub", std::string(100, 's') + Sound()},
    };
    for (const auto& [label, archive] : archives) {
        SCOPED_TRACE(label);
        vxtest::TempDir dir;
        WriteFile(dir.file("s.zip"), archive);
        const VxUnzipRun run = RunVxUnzip(dir.file("s.zip"), dir.file("out"));
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.errors.size(), label == std::string("stub") ? 1u : 0u)
            << ::testing::PrintToString(run.errors);
    }
    if (!HaveInfoZip())
        GTEST_SKIP() << "zip is not installed";
    vxtest::TempDir dir;
    WriteFile(dir.file("src/one.txt"), "one");
    WriteFile(dir.file("src/sub/two.txt"), SampleData(5000, 3));
    ASSERT_EQ(
        Shell("cd " + Quote(dir.file("src")) + " && zip -qr " + Quote(dir.file("z.zip")) + " ."),
        0);
    const VxUnzipRun run = RunVxUnzip(dir.file("z.zip"), dir.file("out"));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.errors, std::vector<std::string>{});
}

// An update copies the local headers of the entries after the first change
// as they were; the damage in them stays, and the update says so for each.
TEST(ZipDamageWarnings, AnUpdateThatCopiesADamagedLocalHeaderSaysSo)
{
    struct Row {
        const char* label;
        void (*damage)(std::string& archive, size_t localOfA);
        std::string warning; // "" for a sound header
    };
    const Row rows[] = {
        {"sound", [](std::string&, size_t) {}, ""},
        {"CRC differs",
         [](std::string& archive, size_t at) { Patch32(archive, at + 14, Crc("alpha") ^ 1); },
         "\"a\": copied with its local header as it was: the local header differs from the "
         "central directory: CRC " +
             HexOf(Crc("alpha") ^ 1) + " (central " + HexOf(Crc("alpha")) +
             "); the central directory's values are used"},
        {"a block runs past the field",
         [](std::string& archive, size_t at) { Patch16(archive, at + 30 + 1 + 2, 20); },
         "\"a\": copied with its local header as it was: the local extra field does not parse: "
         "block 0x5455 claims 20 bytes where 5 remain"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        HandEntry a = StoredEntry("a", "alpha");
        a.extra = kTimeBlock;
        const HandEntry first = StoredEntry("x.txt", "xray");
        std::string archive = BuildArchive({first, a, StoredEntry("c.txt", "charlie")});
        row.damage(archive, 30 + first.name.size() + first.data.size());
        vxtest::TempDir dir;
        const std::string path = dir.file("u.zip");
        WriteFile(path, archive);
        zv::TZipVault vault;
        vault.FileName = path;
        vault.OpenZip();
        vault.BeginUpdate();
        vault.DeleteFiles("x.txt");
        vault.EndUpdate();
        const std::vector<std::string> expected =
            row.warning.empty() ? std::vector<std::string>{} : std::vector{row.warning};
        EXPECT_EQ(vault.Warnings(), expected);
        vault.CloseZip();
        // The system's test still refuses what the update warned of.
        if (HaveInfoZip()) {
            EXPECT_EQ(SystemTestObjects(path), !row.warning.empty());
        }
        RunVxUnzip(path, dir.file("out"));
        EXPECT_EQ(ReadTree(dir.file("out")),
                  (std::map<std::string, std::string>{{"a", "alpha"}, {"c.txt", "charlie"}}));
    }
}

// Where the local header's signature is gone, the bytes at the entry's
// offset may not be its header at all: an update refuses to copy them,
// naming the entry, and leaves the archive as it was.
TEST(ZipDamageWarnings, AnUpdateRefusesToCopyALocalHeaderWithoutItsSignature)
{
    HandEntry a = StoredEntry("a", "alpha");
    a.extra = kTimeBlock;
    const HandEntry first = StoredEntry("x.txt", "xray");
    std::string archive = BuildArchive({first, a, StoredEntry("c.txt", "charlie")});
    archive[30 + first.name.size() + first.data.size() + 3] = 0;
    vxtest::TempDir dir;
    const std::string path = dir.file("u.zip");
    WriteFile(path, archive);
    zv::TZipVault vault;
    vault.FileName = path;
    vault.OpenZip();
    vault.BeginUpdate();
    vault.DeleteFiles("x.txt");
    try {
        vault.EndUpdate();
        ADD_FAILURE() << "the update copied a local header without its signature";
    } catch (const std::exception& error) {
        EXPECT_NE(std::string(error.what()).find("local header of entry \"a\""), std::string::npos)
            << error.what();
    }
    vault.CloseZip();
    EXPECT_EQ(ReadFile(path), archive);
}

// A password fault says which it is: no password, an empty one (which is
// none), or one that does not fit.
TEST(ZipDamageWarnings, VxUnzipTellsAnEmptyPasswordFromAWrongOne)
{
    struct Row {
        const char* label;
        std::vector<std::string> password;
        std::string message;
    };
    const Row rows[] = {
        {"none", {}, "skipped (needs a password): secret.txt"},
        {"empty",
         {""},
         "skipped (needs a password; none was given, the password is empty): "
         "secret.txt"},
        {"wrong", {"nope"}, "skipped (wrong password): secret.txt"},
    };
    vxtest::TempDir dir;
    WriteFile(dir.file("p.zip"), BuildArchive({Encrypted(StoredEntry("secret.txt", "hidden"), "pw"),
                                               StoredEntry("open.txt", "open")}));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        const std::string out = dir.file(std::string("out-") + row.label);
        const VxUnzipRun run = RunVxUnzip(dir.file("p.zip"), out, row.password);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.errors, std::vector<std::string>{row.message});
        EXPECT_EQ(ReadTree(out), (std::map<std::string, std::string>{{"open.txt", "open"}}));
    }
    // The right password opens it.
    const VxUnzipRun run = RunVxUnzip(dir.file("p.zip"), dir.file("out"), {"pw"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(ReadFile(dir.file("out/secret.txt")), "hidden");
}

} // namespace zip_damage_warnings
