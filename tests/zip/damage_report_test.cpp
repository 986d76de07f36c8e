// vx-unzip over damaged archives that can still be read: it says what was
// repaired or disagreed, naming the entry, and extracts what is sound; and
// over entries it cannot decode, which it names by their method.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>

#include "test_support.h"
#include "zip/zip_vault.h"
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

namespace {

// Where each entry's data starts in a sound archive without Zip64 records
// or comment, read from its central directory.
std::vector<size_t> DataStarts(const std::string& archive)
{
    std::vector<size_t> starts;
    const size_t end = archive.size() - 22;
    size_t central = LittleEndianAt(archive, end + 16, 4);
    for (size_t i = 0; i < LittleEndianAt(archive, end + 10, 2); ++i) {
        const size_t local = LittleEndianAt(archive, central + 42, 4);
        starts.push_back(local + 30 + LittleEndianAt(archive, local + 26, 2) +
                         LittleEndianAt(archive, local + 28, 2));
        central += 46 + LittleEndianAt(archive, central + 28, 2) +
                   LittleEndianAt(archive, central + 30, 2) +
                   LittleEndianAt(archive, central + 32, 2);
    }
    return starts;
}

// The three 5,000-byte entries of an interrupted download.
const EntryList& Three()
{
    static const EntryList three{{"f0.bin", SampleData(5000, 10)},
                                 {"f1.bin", SampleData(5000, 11)},
                                 {"f2.bin", SampleData(5000, 12)}};
    return three;
}

std::vector<HandEntry> StoredThree()
{
    std::vector<HandEntry> entries;
    for (const auto& [name, data] : Three())
        entries.push_back(StoredEntry(name, data));
    return entries;
}

// The archive of the entries cut `into` bytes after the start of the third
// entry's data (negative: before it, into its local header).
std::string CutIntoThird(const std::vector<HandEntry>& entries, long into)
{
    const std::string sound = BuildArchive(entries);
    return sound.substr(0, static_cast<size_t>(static_cast<long>(DataStarts(sound)[2]) + into));
}

// An archive to be stored in an entry: its headers lie in that entry's data.
std::string InnerArchive()
{
    return BuildArchive({StoredEntry("inner.txt", "inside"), StoredEntry("other.txt", "too")});
}

EntryList FirstTwo()
{
    return {Three()[0], Three()[1]};
}

struct CutDamage {
    const char* label;
    std::string (*make)();
    std::vector<std::string> listed; // the names the read lists
    EntryList whole;                 // the entries that read whole, in order
    std::string warning;             // one of the read's warnings
    std::string leftOut;             // the commit's warning for a damaged entry, or ""
};

const std::vector<CutDamage>& CutDamages()
{
    static const std::vector<CutDamage> damages = {
        {"cut 100 bytes into the third entry's data",
         [] { return CutIntoThird(StoredThree(), 100); },
         {"f0.bin", "f1.bin", "f2.bin"},
         FirstTwo(),
         "\"f2.bin\" is damaged: its data runs 4900 bytes past the end of the file",
         "\"f2.bin\": left out of the archive, as it is damaged: its data runs 4900 bytes past "
         "the end of the file"},
        {"cut into a deflated entry's data",
         [] {
             std::vector<HandEntry> entries;
             for (const auto& [name, data] : Three())
                 entries.push_back(DeflatedEntry(name, data));
             return CutIntoThird(entries, 50);
         },
         {"f0.bin", "f1.bin", "f2.bin"},
         FirstTwo(),
         "\"f2.bin\" is damaged: its data runs ",
         "\"f2.bin\": left out of the archive, as it is damaged: its data runs "},
        {"cut into a streamed entry's data",
         [] {
             std::vector<HandEntry> entries = StoredThree();
             entries[2] = Streamed(entries[2]);
             return CutIntoThird(entries, 100);
         },
         {"f0.bin", "f1.bin", "f2.bin"},
         FirstTwo(),
         "\"f2.bin\" is damaged: no data descriptor with its sizes follows its data",
         "\"f2.bin\": left out of the archive, as it is damaged: no data descriptor"},
        {"cut into a streamed entry's data descriptor",
         [] {
             std::vector<HandEntry> entries = StoredThree();
             entries[2] = Streamed(entries[2]);
             return CutIntoThird(entries, 5000 + 10);
         },
         {"f0.bin", "f1.bin", "f2.bin"},
         FirstTwo(),
         "\"f2.bin\" is damaged: no data descriptor with its sizes follows its data",
         "\"f2.bin\": left out of the archive, as it is damaged: no data descriptor"},
        {"cut into the third local header's extra field",
         [] {
             std::vector<HandEntry> entries = StoredThree();
             entries[2].extra = ExtraBlock(0x5455, std::string("\x01\x00\x00\x00\x00", 5));
             return CutIntoThird(entries, -5);
         },
         {"f0.bin", "f1.bin", "f2.bin"},
         FirstTwo(),
         "\"f2.bin\" is damaged: its local header's extra field runs 5 bytes past the end of the "
         "file",
         "\"f2.bin\": left out of the archive, as it is damaged: its local header's extra field "
         "runs 5 bytes past the end of the file"},
        {"cut into the third local header's name",
         [] { return CutIntoThird(StoredThree(), -3); },
         {"f0.bin", "f1.bin"},
         FirstTwo(),
         "the local header at offset 10072 is cut short by the end of the file within its name "
         "(\"f2.\"); it is no entry",
         ""},
        {"cut into the third local header's first 30 bytes",
         [] { return CutIntoThird(StoredThree(), -6 - 18); },
         {"f0.bin", "f1.bin"},
         FirstTwo(),
         "the local header at offset 10072 is cut short by the end of the file after 12 of its 30 "
         "bytes; it is no entry",
         ""},
        {"the second entry's data runs into the third's local header, the end record cut",
         [] {
             std::string archive = BuildArchive(StoredThree());
             archive.resize(archive.size() - 22);
             Patch16(archive, DataStarts(BuildArchive(StoredThree()))[0] + 5000 + 18, 5100);
             return archive;
         },
         {"f0.bin", "f1.bin", "f2.bin"},
         {Three()[0], Three()[2]},
         "\"f1.bin\" is damaged: its data runs into the local header at offset 10072",
         "\"f1.bin\": left out of the archive, as it is damaged: its data runs into the local "
         "header at offset 10072"},
        {"a whole archive stored in an entry, the end record cut",
         [] {
             std::vector<HandEntry> entries = StoredThree();
             entries[1] = StoredEntry("f1.bin", InnerArchive());
             const std::string archive = BuildArchive(entries);
             return archive.substr(0, archive.size() - 22);
         },
         {"f0.bin", "f1.bin", "f2.bin"},
         {Three()[0], {"f1.bin", InnerArchive()}, Three()[2]},
         "no end of central directory record; the directory was rebuilt from the local headers "
         "of 3 entries",
         ""},
    };
    return damages;
}

// The read of a cut archive: the whole entries read byte for byte, a
// damaged one is listed and fails its read, and a warning names it.
void CheckCutRead(const CutDamage& damage, const std::string& path)
{
    zv::TZipVault vault;
    vault.FileName = path;
    vault.OpenZip();
    std::vector<std::string> names;
    EntryList whole;
    for (int32_t i = 0; i < vault.Count(); ++i) {
        names.push_back(vault.Entry(i).Name);
        zv::TZVMemoryStream data;
        try {
            vault.ExtractEntryToStream(i, data);
            whole.emplace_back(vault.Entry(i).Name,
                               std::string(data.Bytes().begin(), data.Bytes().end()));
        } catch (const zv::EZVException& error) {
            EXPECT_EQ(error.NativeError(), 8) << vault.Entry(i).Name << ": " << error.what();
        }
    }
    EXPECT_EQ(names, damage.listed);
    EXPECT_EQ(ListDigest(whole), ListDigest(damage.whole));
    const std::vector<std::string> warnings = vault.Warnings();
    EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(), [&](const std::string& line) {
        return line.rfind(damage.warning, 0) == 0;
    })) << ::testing::PrintToString(warnings);
}

// vx-unzip writes the whole entries, no file of a damaged one, and names it.
void CheckCutExtraction(const CutDamage& damage, const std::string& path, const std::string& out)
{
    const VxUnzipRun run = RunVxUnzip(path, out);
    const std::string said = ::testing::PrintToString(run.errors);
    const bool damagedListed = damage.listed.size() > damage.whole.size();
    EXPECT_EQ(run.status, damagedListed ? 1 : 0) << said;
    std::map<std::string, std::string> tree(damage.whole.begin(), damage.whole.end());
    EXPECT_EQ(Digest(ReadTree(out)), Digest(tree));
    const auto says = [&](const std::string& start) {
        return std::any_of(run.errors.begin(), run.errors.end(),
                           [&](const std::string& line) { return line.rfind(start, 0) == 0; });
    };
    EXPECT_TRUE(says("warning: " + damage.warning)) << said;
    for (const std::string& name : damage.listed)
        if (!tree.count(name)) {
            EXPECT_TRUE(says("skipped: " + name + ": ")) << said;
        }
}

// An add to the cut archive: the commit leaves a damaged entry out, saying
// so, keeps the whole entries byte for byte, and leaves an archive every
// reader walks from the front and the system's test passes.
void CheckCutAdd(const CutDamage& damage, const std::string& path)
{
    {
        zv::TZipVault vault;
        vault.FileName = path;
        vault.OpenZip();
        vault.AddFromBuffer("new.txt", "hello");
        const std::vector<std::string> warnings = vault.Warnings();
        if (!damage.leftOut.empty()) {
            EXPECT_EQ(warnings.size(), 1u) << ::testing::PrintToString(warnings);
            EXPECT_TRUE(!warnings.empty() && warnings[0].rfind(damage.leftOut, 0) == 0)
                << ::testing::PrintToString(warnings);
        } else {
            EXPECT_EQ(warnings, std::vector<std::string>{});
        }
        vault.CloseZip();
    }
    EntryList expected = damage.whole;
    expected.emplace_back("new.txt", "hello");
    EXPECT_EQ(ListDigest(EntryListOf(path)), ListDigest(expected));
    EXPECT_EQ(LayoutFaults(ReadFile(path)), std::vector<std::string>{});
    zv::TZipVault reread;
    reread.FileName = path;
    reread.OpenZip();
    EXPECT_EQ(reread.Warnings(), std::vector<std::string>{});
    reread.CloseZip();
    if (HaveInfoZip()) {
        const std::string test = Output("unzip -t " + Quote(path) + " 2>&1");
        EXPECT_EQ(Shell("unzip -tq " + Quote(path)), 0) << test;
        EXPECT_EQ(test.find("overlap"), std::string::npos) << test;
    }
}

} // namespace

// An archive cut short (an interrupted download) or whose entry's data runs
// into the next entry: the directory rebuilt from the local headers takes a
// header for a whole entry only where its data fits before the end of the
// file and before the next header. A damaged entry is listed and named in a
// warning, nothing of it is written as if whole, and a commit leaves it out
// with a warning; a header cut short is no entry. The whole entries are kept
// byte for byte, and an entry that holds an archive stays one entry.
TEST(ZipDamageReport, ACutArchiveKeepsItsWholeEntriesThroughAReadAndAnAdd)
{
    for (const CutDamage& damage : CutDamages()) {
        SCOPED_TRACE(damage.label);
        vxtest::TempDir dir;
        const std::string path = dir.file("cut.zip");
        WriteFile(path, damage.make());
        CheckCutRead(damage, path);
        CheckCutExtraction(damage, path, dir.file("out"));
        CheckCutAdd(damage, path);
    }
}

// A damaged entry given its data again, added anew or refreshed from the
// file on the disk, is whole from that commit on: it reads, and a later
// commit keeps it. A refresh whose file is gone by the commit, skipped by
// the failure handler, has no data to keep: the entry is left out.
TEST(ZipDamageReport, ADamagedEntryGivenItsDataAgainIsWholeFromThenOn)
{
    enum class Way { AddedAnew, Refreshed, RefreshedFromAFileGone };
    const std::string data = Three()[2].second;
    for (const Way way : {Way::AddedAnew, Way::Refreshed, Way::RefreshedFromAFileGone}) {
        SCOPED_TRACE(static_cast<int>(way));
        vxtest::TempDir dir;
        const std::string path = dir.file("cut.zip");
        WriteFile(path, CutIntoThird(StoredThree(), 100));
        WriteFile(dir.file("files/f2.bin"), data);
        const bool whole = way != Way::RefreshedFromAFileGone;
        {
            zv::TZipVault vault;
            vault.FileName = path;
            vault.BaseDir = dir.file("files");
            vault.OnProcessFileFailure = [](zv::TZVBaseArchiver&, const std::string&,
                                            zv::TZVProcessOperation, int32_t, int32_t,
                                            const std::string&, zv::TZVAction& action) {
                action = zv::TZVAction::aaSkip;
            };
            vault.OpenZip();
            ASSERT_EQ(vault.Count(), 3);
            vault.BeginUpdate();
            if (way == Way::AddedAnew)
                vault.AddFromBuffer("f2.bin", data);
            else
                vault.UpdateFiles("f2.bin");
            if (!whole)
                std::filesystem::remove(dir.file("files/f2.bin"));
            vault.EndUpdate();
            const std::vector<std::string> warnings = vault.Warnings();
            if (whole) {
                EXPECT_EQ(warnings, std::vector<std::string>{});
            } else {
                ASSERT_EQ(warnings.size(), 1u);
                EXPECT_EQ(warnings[0].rfind(
                              "\"f2.bin\": left out of the archive, as its data could not be "
                              "written",
                              0),
                          0u)
                    << warnings[0];
            }
            const EntryList now = whole ? Three() : FirstTwo();
            EXPECT_EQ(ListDigest(EntriesIn(vault)), ListDigest(now));
            vault.AddFromBuffer("later.txt", "later");
            EXPECT_EQ(vault.Warnings(), std::vector<std::string>{});
            vault.CloseZip();
        }
        EntryList expected = whole ? Three() : FirstTwo();
        expected.emplace_back("later.txt", "later");
        EXPECT_EQ(ListDigest(EntryListOf(path)), ListDigest(expected));
        EXPECT_EQ(LayoutFaults(ReadFile(path)), std::vector<std::string>{});
    }
}
