// Archives a careful reader must still handle: Zip64 end records, empty
// extra blocks, attributes from other hosts, odd entry names, archives it may
// not write to, and destinations that refuse the data.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>
#include <vector>

#include "support/fifo_guard.h"
#include "support/file_modes.h"
#include "support/file_size_limit.h"
#include "test_support.h"
#include "zip/zip_vault.h"
#include "zip/zv_cipher.h"
#include "zip_fixtures.h"

using namespace zv;
using namespace ziptest;
namespace fs = std::filesystem;

namespace {

// One call of the failure handler, as far as the tests judge it. The handler's operation and its
// second error number are not kept, so a test can't check them here.
struct Failure {
    std::string name;
    int32_t native;
    std::string message;
};

// Records every failure and answers with `answer` (skip by default).
struct FailureLog {
    // Kept in the order of the calls. Several tests compare this order with the order of the
    // entries in their archive, so the records must not be sorted or merged.
    std::vector<Failure> failures;
    TZVAction answer = TZVAction::aaSkip;
    // The handler captures this log by pointer. The log must therefore stay at its address, and
    // must live as long as the vault can still report a failure through it. An answer set before
    // the run applies to each failure of that run.
    void Attach(TZVBaseArchiver& vault)
    {
        vault.OnProcessFileFailure = [this](TZVBaseArchiver&, const std::string& name,
                                            TZVProcessOperation, int32_t native, int32_t,
                                            const std::string& message, TZVAction& action) {
            failures.push_back({name, native, message});
            // The action is an output of the handler: what is stored here decides how the vault
            // goes on, by skipping the entry, trying it again or stopping the run.
            action = answer;
        };
    }
    // Reduces the log to its error numbers, so that one comparison checks how many failures came,
    // which ones they were and their order.
    std::vector<int32_t> Codes() const
    {
        std::vector<int32_t> codes;
        for (const auto& f : failures)
            codes.push_back(f.native);
        return codes;
    }
};

// Takes the entry by its zero-based index and not by its name, so a test sees the data that
// belongs to one given directory record. A fault in the extraction leaves as an exception and
// fails the calling test.
std::string Contents(TZipVault& vault, int32_t index)
{
    TZVMemoryStream out;
    vault.ExtractEntryToStream(index, out);
    return std::string(out.Bytes().begin(), out.Bytes().end());
}

// In the zip format the high byte of this field is the host system, 3 for Unix and 0 for DOS, and
// the low byte is the format version, 0x14 = 20 for 2.0. The two constants differ only in the
// host.
constexpr uint16_t kUnixMadeBy = 0x0314;
constexpr uint16_t kDosMadeBy = 0x0014;

// Works on its own copy, so one fixture can be given several hosts. The host and the attributes
// belong together: a Unix host keeps its file mode in the upper 16 bits of the attributes, while
// the DOS bits stay in the low byte.
HandEntry WithAttributes(HandEntry entry, uint16_t madeBy, uint32_t attributes)
{
    entry.versionMadeBy = madeBy;
    entry.externalAttributes = attributes;
    return entry;
}

// A destination that takes only `room` bytes, like a full disk.
class TFullStream : public TZVStream {
public:
    // The room is a budget for the stream's whole life: writes use it up, and neither Seek nor
    // SetSize gives it back.
    explicit TFullStream(size_t room) : room_(room) {}
    size_t Read(void*, size_t) override { return 0; }
    size_t Write(const void*, size_t count) override
    {
        // A short count is the only sign that the room has run out; nothing is thrown. With room
        // for 1000 bytes, two writes of 600 return 600 and 400, and a third returns 0. The caller
        // has to compare the result with the count it asked for.
        size_t n = std::min(count, room_);
        room_ -= n;
        position_ += static_cast<int64_t>(n);
        return n;
    }
    int64_t Seek(int64_t position) override { return position_ = position; }
    int64_t Position() const override { return position_; }
    // No data is kept, so the size is simply the position. That is enough for an extraction that
    // writes from front to back.
    int64_t Size() const override { return position_; }
    void SetSize(int64_t size) override { position_ = size; }

private:
    size_t room_;
    int64_t position_ = 0;
};

} // namespace

// ---- Zip64 end records --------------------------------------------------

TEST(ZipEntryFaults, Zip64EndRecordIsReadFromTheDirectory)
{
    vxtest::TempDir dir;
    // Attributes 0x21 exist only in the central directory: a rebuild from the
    // local headers would give 0x20, so they prove the directory was read.
    HandEntry a = WithAttributes(StoredEntry("a.txt", "alpha"), kDosMadeBy, 0x21);
    HandEntry b = WithAttributes(DeflatedEntry("sub/b.txt", SampleData(3000, 9)), kDosMadeBy, 0x21);
    // The count passed here goes with the Zip64 end record and must match the two entries built,
    // or the archive itself would be at fault.
    WriteFile(dir.file("z64.zip"), WithZip64End(BuildArchive({a, b}), 2));
    TZipVault vault;
    vault.FileName = dir.file("z64.zip");
    // Repair is off so that the open has to succeed on the directory as it stands. The attribute
    // check further down is the second proof of the same thing.
    vault.Repair = false;
    vault.OpenZip();
    ASSERT_EQ(vault.Count(), 2);
    EXPECT_EQ(vault.Entry(1).Name, "sub/b.txt");
    EXPECT_EQ(uint32_t(vault.Entry(0).Header.ExternalAttributes),
              0x21u); // copied: the record is packed
    EXPECT_EQ(Contents(vault, 0), "alpha");
    FailureLog log;
    log.Attach(vault);
    // The folder does not exist yet; the extraction has to make it, and the folder "sub" below it.
    vault.BaseDir = dir.file("out");
    vault.ExtractMatching("*.*");
    EXPECT_TRUE(log.failures.empty());
    EXPECT_EQ(ReadFile(dir.file("out/sub/b.txt")), SampleData(3000, 9));
    vault.CloseZip();
    // Asked of a closed vault, so the check has to open the file by its name again and get through
    // the Zip64 record a second time.
    EXPECT_TRUE(vault.CheckArchiveFile());
}

TEST(ZipEntryFaults, Zip64EndRecordWithMoreThan65535Entries)
{
    // The end record counts entries in 16 bits, which end at 65535. Cut to 16 bits, 70000 would
    // read as 70000 - 65536 = 4464, so the right count can come only from the Zip64 record.
    constexpr uint32_t kEntries = 70000;
    std::vector<HandEntry> entries;
    entries.reserve(kEntries);
    for (uint32_t i = 0; i < kEntries; ++i) {
        char name[16];
        // Five digits make the number in the name equal to the entry's index, which the checks
        // below rely on. The longest name, "n/69999", takes 8 bytes with its NUL and fits the
        // buffer.
        std::snprintf(name, sizeof name, "n/%05u", i);
        // The one byte of data follows from the index, so an entry read at a wrong offset is
        // likely to show a wrong letter. The attributes 0x21 again mark a value that is held only
        // in the central directory.
        entries.push_back(WithAttributes(StoredEntry(name, std::string(1, char('a' + i % 26))),
                                         kDosMadeBy, 0x21));
    }
    TZVMemoryStream stream;
    std::string bytes = WithZip64End(BuildArchive(entries), kEntries);
    stream.Write(bytes.data(), bytes.size());
    TZipVault vault;
    vault.Repair = false;
    vault.OpenZipStream(stream);
    ASSERT_EQ(vault.Count(), static_cast<int32_t>(kEntries));
    // Index 65535 is the last that fits in 16 bits; 65536, read further down, is the first that
    // does not. Together with the final entry they cover both sides of the limit.
    EXPECT_EQ(vault.Entry(65535).Name, "n/65535");
    EXPECT_EQ(vault.Entry(kEntries - 1).Name, "n/69999");
    EXPECT_EQ(uint32_t(vault.Entry(kEntries - 1).Header.ExternalAttributes),
              0x21u); // copied: the record is packed
    // 65536 % 26 is 16, so this entry holds "q"; the last one has 69999 % 26 = 7 and holds "h".
    EXPECT_EQ(Contents(vault, 65536), std::string(1, char('a' + 65536 % 26)));
    EXPECT_EQ(Contents(vault, kEntries - 1), std::string(1, char('a' + 69999 % 26)));
    TZVArchiveItem item;
    // The search by name must give back the full index as well: an index cut to 16 bits would come
    // out as 69998 - 65536 = 4462.
    ASSERT_TRUE(vault.FindFirstEntry(item, "n/69998"));
    EXPECT_EQ(item.Index, 69998);
}

TEST(ZipEntryFaults, Zip64EndRecordWithTheZip64MarkerInBothDiskFields)
{
    // Both disk numbers of the end record may read 0xFFFF ("see Zip64"); the
    // archive is then one file all the same.
    for (uint16_t disks : {uint16_t{0}, uint16_t{0xFFFF}}) {
        SCOPED_TRACE(disks);
        vxtest::TempDir dir;
        const std::string archive = dir.file("z64.zip");
        // The third argument fills the disk fields of the end record. A reader that took 0xFFFF
        // for a real disk number would see one part of a split archive and refuse it, where 0
        // passes.
        WriteFile(archive, WithZip64End(BuildArchive({StoredEntry("a.txt", "alpha"),
                                                      DeflatedEntry("b.txt", SampleData(900, 3))}),
                                        2, disks));
        TZipVault vault;
        vault.FileName = archive;
        vault.Repair = false;
        FailureLog log;
        log.Attach(vault);
        vault.OpenZip();
        ASSERT_EQ(vault.Count(), 2);
        vault.BaseDir = dir.file("out");
        vault.ExtractMatching("*.*");
        EXPECT_TRUE(log.failures.empty());
        EXPECT_EQ(ReadFile(dir.file("out/a.txt")), "alpha");
        EXPECT_EQ(ReadFile(dir.file("out/b.txt")), SampleData(900, 3));
        vault.CloseZip();
        EXPECT_TRUE(vault.CheckArchiveFile());
    }
}

// ---- extra fields -------------------------------------------------------

TEST(ZipEntryFaults, EmptyExtraBlocksAreRead)
{
    // An empty block is just its 4-byte header, the kind and a size of 0. In the third case 4
    // bytes are followed by a block of 4 + 3 = 7, so a reader that stops at the empty block, or
    // steps over it wrongly, misses the second one.
    const std::pair<const char*, std::string> cases[] = {
        {"unknown block of size 0", ExtraBlock(0x7075, "")},
        {"Zip64 block of size 0", ExtraBlock(0x0001, "")},
        {"empty block before a filled one", ExtraBlock(0x5455, "") + ExtraBlock(0x7875, "abc")},
    };
    for (const auto& [label, extra] : cases) {
        SCOPED_TRACE(label);
        HandEntry entry = StoredEntry("x.txt", "payload");
        entry.extra = extra;
        // The entry behind the one with the blocks shows that the reader stepped over the extra
        // field by its right length: a wrong step would lose "y.txt" or its data.
        std::string bytes = BuildArchive({entry, StoredEntry("y.txt", "next")});
        TZVMemoryStream stream;
        stream.Write(bytes.data(), bytes.size());
        TZipVault vault;
        vault.Repair = false;
        vault.OpenZipStream(stream);
        ASSERT_EQ(vault.Count(), 2);
        // The empty block comes first in each of the cases, so this one check fits them all. It
        // also proves that the block was kept in the list and not dropped for having no data.
        EXPECT_EQ(vault.Entry(0).Extra.front().Size, 0u);
        EXPECT_EQ(Contents(vault, 0), "payload");
        EXPECT_EQ(Contents(vault, 1), "next");
    }
}

// ---- folders and files by host system -----------------------------------

TEST(ZipEntryFaults, HostSystemDecidesWhatIsAFolder)
{
    // The expected answer is checked twice, by what the entry says of itself after opening and by
    // what the extraction leaves on disk.
    struct Case {
        const char* label;
        HandEntry entry;
        bool folder;
    };
    // The cases fix an order of precedence. A trailing slash makes a folder even beside the mode
    // of a regular file. Next comes the Unix mode in the upper 16 bits: 0100644 is a regular file
    // and 040755 a folder. The DOS bit 0x10 decides only for a DOS host, or where a Unix host left
    // the mode at 0.
    const Case cases[] = {
        // The DOS folder bit beside a Unix mode of a regular file: a file.
        {"unix regular file with the DOS folder bit",
         WithAttributes(StoredEntry("unixfile", "unix data"), kUnixMadeBy, (0100644u << 16) | 0x10),
         false},
        {"unix folder without a slash",
         WithAttributes(StoredEntry("unixdir", ""), kUnixMadeBy, (040755u << 16) | 0x10), true},
        {"unix entry without a mode keeps the DOS bit",
         WithAttributes(StoredEntry("nomode", ""), kUnixMadeBy, 0x10), true},
        {"DOS folder without a slash", WithAttributes(StoredEntry("dosdir", ""), kDosMadeBy, 0x10),
         true},
        {"DOS file", WithAttributes(StoredEntry("dosfile", "dos data"), kDosMadeBy, 0x20), false},
        {"a trailing slash is a folder on any host",
         WithAttributes(StoredEntry("slashdir/", ""), kUnixMadeBy, 0100644u << 16), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        vxtest::TempDir dir;
        WriteFile(dir.file("h.zip"), BuildArchive({c.entry}));
        TZipVault vault;
        vault.FileName = dir.file("h.zip");
        FailureLog log;
        log.Attach(vault);
        vault.OpenZip();
        EXPECT_EQ(vault.Entry(0).IsDirectory(), c.folder);
        vault.BaseDir = dir.file("out");
        vault.ExtractMatching("*.*");
        EXPECT_TRUE(log.failures.empty());
        // A folder that was made counts as done just as a written file does, so the number is 1 in
        // each case.
        EXPECT_EQ(vault.FilesDone(), 1);
        std::string target = dir.file("out/" + c.entry.name);
        if (c.folder) {
            EXPECT_TRUE(fs::is_directory(target));
        } else {
            // A fatal check, because reading the contents makes sense only once the file is there.
            ASSERT_TRUE(fs::is_regular_file(target));
            EXPECT_EQ(ReadFile(target), c.entry.data);
        }
    }
}

TEST(ZipEntryFaults, StubOffsetShiftsUnixFilesCarryingTheFolderBit)
{
    vxtest::TempDir dir;
    // A Unix file with the DOS folder bit set, so the entry must pass the host rule and the shift
    // of its offset at the same time.
    HandEntry file =
        WithAttributes(StoredEntry("f.bin", "shifted"), kUnixMadeBy, (0100644u << 16) | 0x10);
    // The archive is built first and the stub put before it, so the stored offsets still count
    // from the archive's own start. The first local header is stored as offset 0 and lies at 100.
    WriteFile(dir.file("s.zip"), std::string(100, 'S') + BuildArchive({file}));
    TZipVault vault;
    vault.FileName = dir.file("s.zip");
    vault.OpenZip();
    EXPECT_EQ(vault.Entry(0).LocalHeaderOffset(), 100u);
    EXPECT_EQ(Contents(vault, 0), "shifted");
}

TEST(ZipEntryFaults, EntriesThatCannotBeWrittenAreReportedFailures)
{
    const std::pair<const char*, const char*> cases[] = {
        {"empty name", ""},
        {"separators only", "//"},
    };
    for (const auto& [label, name] : cases) {
        SCOPED_TRACE(label);
        vxtest::TempDir dir;
        // The entry carries data and the mode of a regular file, so there is something to lose:
        // passing over it without a report would drop 9 bytes.
        HandEntry nameless = StoredEntry(name, "lost data");
        nameless.versionMadeBy = kUnixMadeBy;
        nameless.externalAttributes = 0100644u << 16;
        WriteFile(dir.file("e.zip"), BuildArchive({nameless, StoredEntry("kept.txt", "kept")}));
        TZipVault vault;
        vault.FileName = dir.file("e.zip");
        FailureLog log;
        log.Attach(vault);
        vault.OpenZip();
        vault.BaseDir = dir.file("out");
        vault.ExtractMatching("*.*");
        // The good entry stands behind the bad one, so a count of 1 shows that the run went on
        // after the failure.
        EXPECT_EQ(vault.FilesDone(), 1);
        EXPECT_EQ(vault.FailedFiles(), 1);
        ASSERT_EQ(log.failures.size(), 1u);
        EXPECT_EQ(ReadFile(dir.file("out/kept.txt")), "kept");
        if (std::string(name).empty()) {
            // The two names fail for different reasons and must keep separate error numbers: with
            // an empty name there is nothing to write to, while "//" starts at the root and would
            // leave the destination.
            EXPECT_EQ(log.failures[0].native, kErrEmptyEntryName);
            EXPECT_NE(log.failures[0].message.find("no file name"), std::string::npos);
        } else { // a leading "/" is an absolute path
            EXPECT_EQ(log.failures[0].native, kErrUnsafeEntryName);
        }
    }
}

// ---- names --------------------------------------------------------------

TEST(ZipEntryFaults, OrdinaryLinuxNamesAreExtractedAsTheyAre)
{
    const char* names[] = {
        "a:b.txt",          // a colon is an ordinary character
        "C:/windows/x.txt", // no drive on this system: a folder "C:"
        "dots..in..name.txt",
        "..hidden", // starts with "..", yet is one name
    };
    vxtest::TempDir dir;
    std::vector<HandEntry> entries;
    // The data repeats the name, so two files that changed places would be noticed and not only a
    // missing one.
    for (const char* name : names)
        entries.push_back(StoredEntry(name, std::string("data of ") + name));
    WriteFile(dir.file("n.zip"), BuildArchive(entries));
    TZipVault vault;
    vault.FileName = dir.file("n.zip");
    FailureLog log;
    log.Attach(vault);
    vault.OpenZip();
    vault.BaseDir = dir.file("out");
    vault.ExtractMatching("*.*");
    EXPECT_TRUE(log.failures.empty());
    EXPECT_EQ(vault.FilesDone(), static_cast<int32_t>(std::size(names)));
    for (const char* name : names)
        EXPECT_EQ(ReadFile(dir.file(std::string("out/") + name)), std::string("data of ") + name)
            << name;
}

// The data is made from the stored bytes, not from the name they are read as. A test can therefore
// tell which entry a file came from even when its name on disk looks quite different.
HandEntry Named(const std::string& stored, uint16_t flags, uint16_t madeBy,
                const std::string& extra)
{
    HandEntry entry = StoredEntry(stored, "data of " + stored);
    entry.flags = flags;
    entry.versionMadeBy = madeBy;
    entry.extra = extra;
    return entry;
}

// An entry's name is UTF-8 when its flag says so, when a Unicode-path block
// whose CRC matches the stored name carries it, or when a Unix system wrote
// it in UTF-8; any other name is in the OEM page. What reaches the disk has no control character
// (C1 ones included) and stays in the destination folder.
TEST(ZipEntryFaults, NamesAreReadInUtf8WhereTheEntrySaysSoAndElseInTheOemPage)
{
    // Bit 11 of the zip format's general flags, which says that the name is stored in UTF-8.
    constexpr uint16_t kUtf8Flag = 0x800;
    const std::string oemCafe = "caf\x82 field.txt"; // 0x82 is "é" in the OEM page
    // Each case pairs the stored bytes with the path expected on disk, relative to the
    // destination. A refused entry has no path, and its label stands for it in the comparison at
    // the end.
    struct Case {
        const char* label;
        HandEntry entry;
        std::string file; // the file written, "" for a refused entry
        int32_t refusal;  // its native error, 0 when it is written
    };
    // The same bytes can give different names. C3 A9 is "é" from a Unix host, but two OEM
    // characters from a DOS host without flag or block. A block whose checksum is taken from
    // "other" is ignored, and byte 0x81 then reads as "ü". Some literals are cut in two after an
    // escape, because \x takes in the hex digits that follow: "\x9B31m" would not end after 9B.
    const Case cases[] = {
        {"UTF-8 flag", Named("caf\xC3\xA9 flag.txt", kUtf8Flag, kUnixMadeBy, ""),
         "caf\xC3\xA9 flag.txt", 0},
        {"UTF-8 stored without the flag, block with a matching CRC",
         Named("caf\xC3\xA9.txt", 0, kDosMadeBy,
               UnicodePath("caf\xC3\xA9.txt", Crc("caf\xC3\xA9.txt"))),
         "caf\xC3\xA9.txt", 0},
        {"OEM name, block with a matching CRC",
         Named(oemCafe, 0, kDosMadeBy, UnicodePath("caf\xC3\xA9 field.txt", Crc(oemCafe))),
         "caf\xC3\xA9 field.txt", 0},
        {"block behind another block",
         Named("two\x81.txt", 0, kDosMadeBy,
               ExtraBlock(0x5455, "\x01\x00\x00\x00\x00") +
                   UnicodePath("two\xE2\x82\xAC.txt", Crc("two\x81.txt"))),
         "two\xE2\x82\xAC.txt", 0},
        {"block with a wrong CRC: the OEM page",
         Named("na\x81ve.txt", 0, kDosMadeBy, UnicodePath("wrong.txt", Crc("other"))),
         "na\xC3\xBCve.txt", 0},
        {"block of another version: the OEM page",
         Named("ver\x81.txt", 0, kDosMadeBy, UnicodePath("v2.txt", Crc("ver\x81.txt"), 2)),
         "ver\xC3\xBC.txt", 0},
        {"block whose name is no UTF-8: the OEM page",
         Named("bad\x81.txt", 0, kDosMadeBy, UnicodePath("bad\xFF.txt", Crc("bad\x81.txt"))),
         "bad\xC3\xBC.txt", 0},
        {"neither flag nor block: the OEM page", Named("M\x81nchen.txt", 0, kDosMadeBy, ""),
         "M\xC3\xBCnchen.txt", 0},
        {"neither, UTF-8 bytes from a DOS host: the OEM page",
         Named("dos\xC3\xA9.txt", 0, kDosMadeBy, ""), "dos\xE2\x94\x9C\xE2\x8C\x90.txt", 0},
        // Letters of the OEM page the Windows page lacks (sigma, omega, pi)
        // keep their own characters on disk, so the names stay apart.
        {"OEM letters the Windows page lacks", Named("\xE4.txt", 0, kDosMadeBy, ""), "\xCE\xA3.txt",
         0},
        {"another such letter", Named("\xEA.txt", 0, kDosMadeBy, ""), "\xCE\xA9.txt", 0},
        {"a third such letter beside Windows letters", Named("\xE3\x81.txt", 0, kDosMadeBy, ""),
         "\xCF\x80\xC3\xBC.txt", 0},
        {"neither, UTF-8 from a Unix host", Named("unix\xC3\xA9.txt", 0, kUnixMadeBy, ""),
         "unix\xC3\xA9.txt", 0},
        {"neither, no UTF-8 from a Unix host: the OEM page",
         Named("unix\x81.txt", 0, kUnixMadeBy, ""), "unix\xC3\xBC.txt", 0},
        // Bytes that only look like UTF-8 are no UTF-8: an overlong ".",
        // a surrogate, a lead byte beyond U+10FFFF.
        {"overlong dots from a Unix host: the OEM page",
         Named("\xC0\xAE\xC0\xAE/evil.txt", 0, kUnixMadeBy, ""),
         "\xE2\x94\x94\xC2\xAB\xE2\x94\x94\xC2\xAB/evil.txt", 0},
        {"surrogate from a Unix host: the OEM page",
         Named("sur\xED\xA0\x80.txt", 0, kUnixMadeBy, ""), "sur\xCF\x86\xC3\xA1\xC3\x87.txt", 0},
        {"lead byte F5 from a Unix host: the OEM page",
         Named("big\xF5\x90\x80\x80.txt", 0, kUnixMadeBy, ""),
         "big\xE2\x8C\xA1\xC3\x89\xC3\x87\xC3\x87.txt", 0},
        {"block with an overlong \"/\": the stored name",
         Named("ovl.txt", 0, kDosMadeBy, UnicodePath("a\xC0\xAFovl.txt", Crc("ovl.txt"))),
         "ovl.txt", 0},
        {"C1 characters under the flag",
         Named("c1\xC2\x9B"
               "31m\xC2\x85\xC2\x80\xC2\x9F.txt",
               kUtf8Flag, kUnixMadeBy, ""),
         "c1_31m___.txt", 0},
        {"C1 character from a block",
         Named("blockc1.txt", 0, kDosMadeBy,
               UnicodePath("block\xC2\x9B"
                           "c1.txt",
                           Crc("blockc1.txt"))),
         "block_c1.txt", 0},
        {"bidirectional controls under the flag",
         Named("evil\xE2\x80\xAEtxt.exe \xE2\x81\xA6x\xE2\x81\xA9", kUtf8Flag, kUnixMadeBy, ""),
         "evil_txt.exe _x_", 0},
        {"bidirectional override from a Unix host",
         Named("unix\xE2\x80\xAE"
               "fdp.exe",
               0, kUnixMadeBy, ""),
         "unix_fdp.exe", 0},
        {"no-break space and letters next to C1 are no control characters",
         Named("nbsp\xC2\xA0\xC3\x80.txt", kUtf8Flag, kUnixMadeBy, ""), "nbsp\xC2\xA0\xC3\x80.txt",
         0},
        {"dot", StoredEntry(".", "dot"), "", kErrUnsafeEntryName},
        {"dot in a folder", StoredEntry("sub/.", "dot"), "", kErrUnsafeEntryName},
        {"dot as the first folder", StoredEntry("./dotted.txt", "data of ./dotted.txt"),
         "dotted.txt", 0},
        {"dot-dot", StoredEntry("..", "up"), "", kErrUnsafeEntryName},
        {"block naming a path out of the folder",
         Named("evil.txt", 0, kDosMadeBy, UnicodePath("../evil.txt", Crc("evil.txt"))), "",
         kErrUnsafeEntryName},
    };
    std::vector<HandEntry> entries;
    std::map<std::string, std::string> expectedTree;
    std::vector<std::pair<std::string, int32_t>> expectedRefusals;
    for (const Case& c : cases) {
        // Entry i of the archive is case i, refused or not. The search for labels below uses the
        // same number for both lists, so no case may be left out here.
        entries.push_back(c.entry);
        // The tree is keyed by the path, so the written cases need paths of their own: two cases
        // with one path would leave a single expectation.
        if (c.refusal == 0)
            expectedTree[c.file] = c.entry.data;
        else
            expectedRefusals.emplace_back(c.label, c.refusal);
    }
    vxtest::TempDir dir;
    WriteFile(dir.file("names.zip"), BuildArchive(entries));
    TZipVault vault;
    vault.FileName = dir.file("names.zip");
    FailureLog log;
    log.Attach(vault);
    vault.OpenZip();
    vault.BaseDir = dir.file("out");
    vault.ExtractMatching("*.*");
    // The whole tree is compared, which also catches files that should not be there, such as one
    // made for a refused entry.
    EXPECT_EQ(ReadTree(dir.file("out")), expectedTree);
    // Each refusal by the case of its entry (the entries are in case order).
    std::vector<std::pair<std::string, int32_t>> refusals;
    for (const Failure& failure : log.failures) {
        // The starting label keeps a failure visible if its name matches no entry: the final
        // comparison then shows that name and does not just come out one short.
        std::string label = "unknown entry " + failure.name;
        // Finds the entry by its name as read, since the handler gives no index. This needs the
        // names of refused entries to be unique; with two alike, the later case would give the
        // label.
        for (int32_t i = 0; i < vault.Count(); ++i)
            if (vault.Entry(i).Name == failure.name)
                label = cases[i].label;
        refusals.emplace_back(label, failure.native);
        // The message must show the name as it was read. For the entry stored as "evil.txt" that
        // is "../evil.txt" from its block, the name that caused the refusal.
        EXPECT_NE(failure.message.find("Unsafe file name \"" + failure.name + "\""),
                  std::string::npos)
            << failure.message;
    }
    EXPECT_EQ(refusals, expectedRefusals);
}

namespace {

// Holds a letter outside ASCII, so a rename to it can't be stored properly without the UTF-8 flag.
const std::string kRenamed = "renamed \xC3\xA9.txt";

// A change of an archive of "first.txt", an entry read with the name `name`
// and "last.txt", made through the component.
struct InPlaceUpdate {
    const char* label;
    // A plain function pointer, so the changes in the table must not capture anything; what they
    // need comes in through the vault and the name. The vault is open on entry and is closed by
    // the caller.
    void (*apply)(TZipVault& vault, const std::string& name);
    int32_t index;      // the entry's index afterwards
    bool endsOnNewName; // on kRenamed, else on the name as read
};

// Only the first change removes an entry in front, which moves the tested entry from index 1 to 0.
// Only the plain rename ends on the new name; the other renames must leave the stored headers as
// if nothing had been renamed.
const InPlaceUpdate kInPlaceUpdates[] = {
    {"the entry in front deleted",
     [](TZipVault& vault, const std::string&) { vault.DeleteFiles("first.txt"); }, 0, false},
    {"renamed",
     [](TZipVault& vault, const std::string& name) { vault.RenameEntry(name, kRenamed); }, 1, true},
    {"renamed to its own name",
     [](TZipVault& vault, const std::string& name) { vault.RenameEntry(name, name); }, 1, false},
    {"renamed away and back in one update",
     [](TZipVault& vault, const std::string& name) {
         // Both renames belong to one update, so the second has to find the entry under
         // "other.txt" before the update has ended.
         vault.BeginUpdate();
         vault.RenameEntry(name, "other.txt");
         vault.RenameEntry("other.txt", name);
         vault.EndUpdate();
     },
     1, false},
    {"renamed away and back in two updates",
     [](TZipVault& vault, const std::string& name) {
         // Here each rename is an update of its own. Although the name in between has been through
         // an update, the stored bytes, flags and extra field of the entry must come back as they
         // were read.
         vault.RenameEntry(name, "other.txt");
         vault.RenameEntry("other.txt", name);
     },
     1, false},
};

} // namespace

// An entry whose name is read in UTF-8 keeps its headers as they were
// stored when the archive is changed around it, and when a rename ends on
// the name it was read with, so its central name and flags still agree with
// the local header's; renamed, both headers carry the new name in UTF-8
// under the flag. Either way the archive stays sound for another reader, and
// the component and vx-unzip read it back with the same name.
TEST(ZipEntryFaults, ANameReadInUtf8KeepsItsHeadersWhenTheArchiveIsUpdatedInPlace)
{
    const char* bin = std::getenv("VX_BIN_DIR");
    const std::string program = std::string(bin ? bin : ".") + "/vx-unzip";
    // Checked first, because a missing program would otherwise show up only as a failed extraction
    // further down.
    ASSERT_TRUE(fs::exists(program)) << program;
    const std::string oemName = "caf\x82.txt";
    struct Case {
        const char* label;
        HandEntry entry;
        std::string name; // as read
    };
    // The Unix host's entry is written as the system's zip program writes
    // it: the name's bytes without the flag, a time block.
    const Case cases[] = {
        {"UTF-8 flag", Named("caf\xC3\xA9 flag.txt", 0x800, kUnixMadeBy, ""),
         "caf\xC3\xA9 flag.txt"},
        {"OEM name with a Unicode-path block",
         Named(oemName, 0, kDosMadeBy, UnicodePath("caf\xC3\xA9.txt", Crc(oemName))),
         "caf\xC3\xA9.txt"},
        {"UTF-8 from a Unix host",
         Named("caf\xC3\xA9.txt", 0, kUnixMadeBy,
               ExtraBlock(0x5455, std::string("\x03\xca\x6c\x21\x6b", 5))),
         "caf\xC3\xA9.txt"},
    };
    // Three ways to mark a name as UTF-8 times five changes give 15 archives, each in a folder of
    // its own so that no change builds on another.
    for (const Case& c : cases) {
        for (const InPlaceUpdate& update : kInPlaceUpdates) {
            SCOPED_TRACE(std::string(c.label) + ", " + update.label);
            vxtest::TempDir dir;
            const std::string archive = dir.file("u.zip");
            WriteFile(archive, BuildArchive({StoredEntry("first.txt", "first"), c.entry,
                                             StoredEntry("last.txt", "last")}));
            {
                // The block ends the vault's life before the file is read back, so the checks see
                // what was written and nothing the vault still held in memory.
                TZipVault vault;
                vault.FileName = archive;
                vault.OpenZip();
                update.apply(vault, c.name);
                vault.CloseZip();
            }
            const std::string name = update.endsOnNewName ? kRenamed : c.name;
            const std::vector<NameFields> fields = NameFieldsOf(ReadFile(archive));
            // After the deletion two entries are left with the tested one at 0; otherwise three
            // are left and it is at 1. The size is the index plus 2 both times, and the check
            // keeps the next line within the list.
            ASSERT_EQ(fields.size(), static_cast<size_t>(update.index) + 2);
            const NameFields& entry = fields[static_cast<size_t>(update.index)];
            EXPECT_EQ(entry.local, entry.central);
            // Only the UTF-8 bit is compared between the two headers, since it is the one that
            // decides how the name is read.
            EXPECT_EQ(entry.localFlags & 0x800, entry.centralFlags & 0x800);
            if (update.endsOnNewName) {
                EXPECT_EQ(entry.central, kRenamed);
                EXPECT_TRUE(entry.centralFlags & 0x800);
            } else {
                // These are the stored bytes and not the name as read: the OEM entry must still
                // hold "caf\x82.txt" with no flag and its Unicode-path block. Were the name
                // rewritten in UTF-8, the block's checksum would no longer fit it.
                EXPECT_EQ(entry.central, c.entry.name);
                EXPECT_EQ(entry.centralFlags, c.entry.flags);
                EXPECT_EQ(entry.centralExtra, c.entry.extra);
            }
            if (HaveInfoZip()) {
                const std::string test = Output("unzip -t " + Quote(archive) + " 2>&1");
                EXPECT_NE(test.find("No errors detected"), std::string::npos) << test;
                // Looks for unzip's complaint that the local name differs from the central one.
                // The report is searched as well as the exit status, so a failure also shows the
                // text that explains it.
                EXPECT_EQ(test.find("mismatch"), std::string::npos) << test;
                EXPECT_EQ(Shell("unzip -tq " + Quote(archive) + " > /dev/null 2>&1"), 0);
            }
            std::map<std::string, std::string> expectedTree{{name, c.entry.data},
                                                            {"last.txt", "last"}};
            // An index of 1 means that "first.txt" still stands in front; after the deletion it
            // must be missing from the tree as well.
            if (update.index == 1)
                expectedTree["first.txt"] = "first";
            EXPECT_EQ(Shell(Quote(program) + " " + Quote(archive) + " " + Quote(dir.file("out")) +
                            " > /dev/null"),
                      0);
            EXPECT_EQ(ReadTree(dir.file("out")), expectedTree);
            // A fresh vault reads the changed file, so the name it reports comes from the archive
            // and not from the vault that made the change.
            TZipVault vault;
            vault.FileName = archive;
            vault.OpenZip();
            ASSERT_GT(vault.Count(), update.index);
            EXPECT_EQ(vault.Entry(update.index).Name, name);
            EXPECT_EQ(Contents(vault, update.index), c.entry.data);
        }
    }
}

// The archive the system's zip program writes for files with UTF-8 names
// (a Unix host, the names' bytes, no flag), changed in place by the
// component, one name renamed to itself: another reader still finds it
// sound, with one name per entry, the same in both headers, and the
// component reads those names back.
TEST(ZipEntryFaults, ASystemZipArchiveWithUtf8NamesStaysSoundWhenChangedInPlace)
{
    if (!HaveInfoZip())
        GTEST_SKIP() << "zip and unzip are not installed";
    const std::vector<std::string> names = {"caf\xC3\xA9.txt", "na\xC3\xAFve \xC3\xBCn.txt"};
    vxtest::TempDir dir;
    WriteFile(dir.file("src/first.txt"), "first");
    // The files are named one by one and not as a folder, which fixes their order in the archive.
    // The comparisons with the names list further down depend on it.
    std::string files = "first.txt";
    for (const std::string& name : names) {
        WriteFile(dir.file("src/" + name), "data of " + name);
        files += " " + Quote(name);
    }
    const std::string archive = dir.file("z.zip");
    // The locale is set for this one command, so the test does not depend on the settings of the
    // machine it runs on.
    ASSERT_EQ(Shell("cd " + Quote(dir.file("src")) + " && LC_ALL=C.UTF-8 zip -q " + Quote(archive) +
                    " " + files),
              0);
    const std::string added = "added.txt";
    {
        TZipVault vault;
        vault.FileName = archive;
        vault.OpenZip();
        vault.DeleteFiles("first.txt");
        vault.AddFromBuffer(added, "added");
        // Renaming an entry to the name it has must not turn the flag on in one header only, nor
        // change the stored bytes. The entry not renamed, names[1], serves as the comparison.
        vault.RenameEntry(names[0], names[0]);
        vault.CloseZip();
    }
    const std::string test = Output("LC_ALL=C.UTF-8 unzip -t " + Quote(archive) + " 2>&1");
    EXPECT_NE(test.find("No errors detected"), std::string::npos) << test;
    EXPECT_EQ(test.find("mismatch"), std::string::npos) << test;
    EXPECT_EQ(Shell("unzip -tq " + Quote(archive) + " > /dev/null 2>&1"), 0);
    // This mode prints the names alone, one to a line in directory order, so the comparison covers
    // the names, their number and their order, with the added entry last.
    EXPECT_EQ(Output("LC_ALL=C.UTF-8 unzip -Z1 " + Quote(archive)),
              names[0] + "\n" + names[1] + "\n" + added + "\n");
    for (const NameFields& fields : NameFieldsOf(ReadFile(archive))) {
        EXPECT_EQ(fields.local, fields.central);
        EXPECT_EQ(fields.localFlags & 0x800, fields.centralFlags & 0x800);
    }
    TZipVault vault;
    vault.FileName = archive;
    vault.OpenZip();
    ASSERT_EQ(vault.Count(), 3);
    // With "first.txt" deleted, the two files from the system's program move to indexes 0 and 1
    // and so line up with the names list; the added entry at 2 is checked by itself.
    for (int32_t i = 0; i < 2; ++i) {
        EXPECT_EQ(vault.Entry(i).Name, names[static_cast<size_t>(i)]);
        EXPECT_EQ(Contents(vault, i), "data of " + names[static_cast<size_t>(i)]);
    }
    EXPECT_EQ(vault.Entry(2).Name, added);
}

// A UTF-8 name given to an entry written with OEM names (a FAT host) by a
// rename, or to a new folder, is listed as given by another reader and read
// back so by the component: other readers take a FAT host's names for the
// OEM page whatever the flag says, and a folder keeps the flag too.
TEST(ZipEntryFaults, AUtf8NameGivenByARenameOrToAFolderIsListedAsGiven)
{
    if (!HaveInfoZip())
        GTEST_SKIP() << "zip and unzip are not installed";
    struct Case {
        const char* label;
        std::string given;
        // Chooses how the name gets into the archive: by renaming "a.txt", which leaves one entry,
        // or by adding a folder beside it, which leaves two.
        bool rename;
    };
    // The folder is asked for by the slash at the end of its name together with empty data; no
    // other call is needed to make one.
    const Case cases[] = {
        {"a rename to a Greek capital", "\xCE\xA3.TXT", true},
        {"a rename into a Cyrillic folder", "\xD0\x96/a.txt", true},
        {"a new folder", "\xCF\x82.txt/", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        vxtest::TempDir dir;
        const std::string archive = dir.file("z.zip");
        {
            TZipVault vault;
            vault.FileName = archive;
            // No file of that name has been written, so opening has to start a new archive. The
            // entry added next therefore gets its header from the component and not from a
            // fixture.
            vault.OpenZip();
            vault.AddFromBuffer("a.txt", "data");
            if (c.rename)
                vault.RenameEntry("a.txt", c.given);
            else
                vault.AddFromBuffer(c.given, "");
            vault.CloseZip();
        }
        const std::string listed = c.rename ? c.given + "\n" : "a.txt\n" + c.given + "\n";
        EXPECT_EQ(Output("LC_ALL=C.UTF-8 unzip -Z1 " + Quote(archive)), listed);
        TZipVault vault;
        vault.FileName = archive;
        vault.OpenZip();
        // The entry with the given name is the last one in both cases, so the check after this can
        // use Count() - 1.
        ASSERT_EQ(vault.Count(), c.rename ? 1 : 2);
        EXPECT_EQ(vault.Entry(vault.Count() - 1).Name, c.given);
    }
}

TEST(ZipEntryFaults, UnsafeEntriesAreSkippedAndTheRestExtracted)
{
    vxtest::TempDir dir;
    // The third name needs its length of 16 spelled out, because a plain literal would end at the
    // NUL and leave just "nul". Good and bad entries take turns, so each refusal has a good entry
    // behind it that must still be extracted.
    WriteFile(dir.file("u.zip"),
              BuildArchive({StoredEntry("../up.txt", "x"), StoredEntry("one.txt", "1"),
                            StoredEntry(std::string("nul\0/../../x.txt", 16), "x"),
                            StoredEntry("two.txt", "2")}));
    struct Case {
        const char* label;
        bool handler;
        TZVAction answer;
    };
    const Case cases[] = {
        {"no handler and no dialog", false, TZVAction::aaSkip},
        {"a handler answering retry", true, TZVAction::aaRetry},
        {"a handler answering skip", true, TZVAction::aaSkip},
    };
    // Takes the dialogs away, so in the case without a handler there is nobody to ask and the
    // vault must choose to skip by itself.
    SetZVDialogs({});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The cases share one archive and one destination. Files left from the case before would
        // satisfy the checks below without anything being extracted.
        fs::remove_all(dir.file("out"));
        TZipVault vault;
        vault.FileName = dir.file("u.zip");
        FailureLog log;
        log.answer = c.answer;
        if (c.handler)
            log.Attach(vault);
        vault.OpenZip();
        vault.BaseDir = dir.file("out");
        vault.ExtractMatching("*.*");
        EXPECT_EQ(vault.FailedFiles(), 2);
        EXPECT_EQ(vault.FilesDone(), 2);
        if (c.handler) {
            // Exactly two reports even when the handler answers retry: trying again can't mend a
            // name, so the entry is given up and not asked about again. The name with the NUL also
            // climbs out of the folder, and that reason is the one given.
            EXPECT_EQ(log.Codes(), std::vector<int32_t>(2, kErrUnsafeEntryName));
        }
        EXPECT_EQ(ReadFile(dir.file("out/one.txt")), "1");
        EXPECT_EQ(ReadFile(dir.file("out/two.txt")), "2");
        // These are the places the two refused names would reach: one level above "out", in the
        // test's own folder.
        EXPECT_FALSE(fs::exists(dir.file("up.txt")));
        EXPECT_FALSE(fs::exists(dir.file("x.txt")));
    }
    // Abort still stops the run.
    TZipVault vault;
    vault.FileName = dir.file("u.zip");
    FailureLog log;
    log.answer = TZVAction::aaAbort;
    log.Attach(vault);
    vault.OpenZip();
    vault.BaseDir = dir.file("stop");
    vault.ExtractMatching("*.*");
    // The very first entry is a refused one, so aborting there leaves one report and "one.txt"
    // never gets its turn.
    EXPECT_EQ(log.failures.size(), 1u);
    EXPECT_FALSE(fs::exists(dir.file("stop/one.txt")));
}

TEST(ZipEntryFaults, EntriesMappingToOneFileAreReportedAndTheFirstKept)
{
    // Three ways for two entries to meet in one file: the folder part is not used at all, a
    // backslash is read as a slash, or a doubled separator counts as one.
    const struct {
        const char* label;
        const char* first;
        const char* second;
        bool createDirs;
        const char* file; // the one file both names map to
    } cases[] = {
        {"folders dropped", "x/a.txt", "y/a.txt", false, "a.txt"},
        {"backslash for slash", "d/a.txt", "d\\a.txt", true, "d/a.txt"},
        {"doubled separator", "d/a.txt", "d//a.txt", true, "d/a.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        vxtest::TempDir dir;
        WriteFile(dir.file("c.zip"),
                  BuildArchive({StoredEntry(c.first, "first"), StoredEntry(c.second, "second"),
                                StoredEntry("other.txt", "other")}));
        // Both modes would hide the clash if the second entry were treated like any file already
        // there: one would overwrite the first entry's data, the other would skip the second
        // without a word.
        for (TZVOverwriteMode mode : {TZVOverwriteMode::omAlways, TZVOverwriteMode::omNever}) {
            SCOPED_TRACE(static_cast<int>(mode));
            fs::remove_all(dir.file("out"));
            fs::create_directory(dir.file("out")); // without CreateDirs no folder is made
            TZipVault vault;
            vault.FileName = dir.file("c.zip");
            vault.Options.CreateDirs = c.createDirs;
            vault.Options.OverwriteMode = mode;
            FailureLog log;
            log.Attach(vault);
            vault.OpenZip();
            vault.BaseDir = dir.file("out");
            vault.ExtractMatching("*.*");
            EXPECT_EQ(ReadFile(dir.file(std::string("out/") + c.file)), "first");
            EXPECT_EQ(ReadFile(dir.file("out/other.txt")), "other");
            // The first of the two entries and "other.txt" are done; the refused one is not
            // counted, although its file exists.
            EXPECT_EQ(vault.FilesDone(), 2);
            // Fatal, because the lines below read the first failure, and exact, so a second report
            // of the same clash would be noticed.
            ASSERT_EQ(log.Codes(), std::vector<int32_t>{kErrNameCollision});
            EXPECT_EQ(log.failures[0].name, c.second);
            EXPECT_NE(log.failures[0].message.find(std::string("\"") + c.first + "\" and \"" +
                                                   c.second + "\" map to one file name"),
                      std::string::npos)
                << log.failures[0].message;
        }
    }
}

TEST(ZipEntryFaults, ASecondExtractionReplacesTheFilesOfTheFirst)
{
    // Files already there before the run are no collision: they are
    // replaced as the overwrite mode says.
    vxtest::TempDir dir;
    WriteFile(dir.file("one.zip"), BuildArchive({StoredEntry("a.txt", "old")}));
    WriteFile(dir.file("two.zip"), BuildArchive({StoredEntry("a.txt", "new")}));
    // Each archive gets a vault of its own. The second finds a file it did not write itself, which
    // must be replaced and not reported as a clash between entries.
    for (const char* archive : {"one.zip", "two.zip"}) {
        TZipVault vault;
        vault.FileName = dir.file(archive);
        FailureLog log;
        log.Attach(vault);
        vault.OpenZip();
        vault.BaseDir = dir.file("out");
        vault.ExtractMatching("*.*");
        EXPECT_TRUE(log.failures.empty()) << archive;
        EXPECT_EQ(vault.FilesDone(), 1) << archive;
    }
    EXPECT_EQ(ReadFile(dir.file("out/a.txt")), "new");
}

TEST(ZipEntryFaults, ExtractionChangesNothingOutsideWhatItWrites)
{
    vxtest::TempDir dir;
    const std::string out = dir.file("out");
    // Makes the destination together with a folder whose name an entry will claim for a file. The
    // destination then gets an unusual mode, so that a change to it could be seen.
    fs::create_directories(out + "/folder.txt");
    ::chmod(out.c_str(), 0750);
    WriteFile(dir.file("secret"), "secret data");
    ::chmod(dir.file("secret").c_str(), 0600);
    // The link stands where the entry "a.txt" will be written. Opening that path for writing would
    // follow the link and overwrite the secret, so the link itself has to be replaced.
    fs::create_symlink(dir.file("secret"), out + "/a.txt");
    WriteFile(dir.file("x.zip"),
              BuildArchive({StoredEntry("a.txt", "entry a"), StoredEntry(".", "dot"),
                            StoredEntry("folder.txt", "in a folder's place"),
                            StoredEntry("b.txt", "entry b")}));
    TZipVault vault;
    vault.FileName = dir.file("x.zip");
    FailureLog log;
    log.Attach(vault);
    vault.OpenZip();
    vault.BaseDir = out;
    vault.ExtractMatching("*.*");

    // The link is replaced by the entry's file; the file it pointed to keeps
    // its data and its mode.
    EXPECT_FALSE(fs::is_symlink(out + "/a.txt"));
    EXPECT_EQ(ReadFile(out + "/a.txt"), "entry a");
    EXPECT_EQ(ReadFile(dir.file("secret")), "secret data");
    // The data alone would not tell the whole story: setting a mode or time on "a.txt" through the
    // link would also reach this file. Its mode must still be 0600.
    EXPECT_EQ(fs::status(dir.file("secret")).permissions() & fs::perms::all, fs::perms(0600));
    // "." names the destination folder and "folder.txt" a folder: neither is
    // touched, each is reported.
    EXPECT_EQ(fs::status(out).permissions() & fs::perms::all, fs::perms(0750));
    EXPECT_TRUE(fs::is_directory(out + "/folder.txt"));
    EXPECT_EQ(ReadFile(out + "/b.txt"), "entry b");
    EXPECT_EQ(vault.FilesDone(), 2);
    std::vector<std::string> failed;
    for (const auto& failure : log.failures)
        failed.push_back(failure.name);
    // Both refusals come in the order of the entries, and "b.txt" behind them is still extracted.
    EXPECT_EQ(failed, (std::vector<std::string>{".", "folder.txt"}));
}

namespace {

// A destination holding links where entries' paths name folders: to a
// folder outside, the same deeper down, and to a folder inside.
struct LinkedDestination {
    explicit LinkedDestination(const vxtest::TempDir& dir)
        : out(dir.file("out")), outside(dir.file("outside"))
    {
        fs::create_directories(outside);
        // The real folder has to be there before the link inside it can be made. The target of the
        // outside links exists too, so a write through them would succeed and be seen.
        fs::create_directories(out + "/real");
        fs::create_symlink(outside, out + "/link");
        fs::create_symlink(outside, out + "/real/deeper");
        fs::create_symlink(out + "/real", out + "/inward");
    }
    std::string out, outside;
};

struct LinkedEntry {
    // A slash at the end makes this a folder entry, so making a folder through a link is covered
    // as well as writing a file.
    const char* name;
    const char* link; // the link below the destination its path runs through
};

// The order here is the order of the expected failures. The link is given with its path below the
// destination, "real/deeper" and not "deeper", and a file in a folder behind the link still names
// the link.
const LinkedEntry kLinkedEntries[] = {
    {"link/file.txt", "link"},     {"link/sub/file.txt", "link"},
    {"link/sub/", "link"},         {"real/deeper/file.txt", "real/deeper"},
    {"inward/file.txt", "inward"},
};

// The linked entries stand between two good ones. "kept.txt" comes before them, and "real/own.txt"
// after them shows that a real folder still takes files although a link leads to it and another
// lies inside it.
std::string ArchiveThroughLinks()
{
    std::vector<HandEntry> entries{StoredEntry("kept.txt", "kept")};
    // Looks at the last character of the name to choose the kind of entry, so a name in the table
    // must not be empty.
    for (const LinkedEntry& entry : kLinkedEntries)
        entries.push_back(entry.name[std::strlen(entry.name) - 1] == '/'
                              ? FolderEntry(entry.name)
                              : StoredEntry(entry.name, "through a link"));
    entries.push_back(StoredEntry("real/own.txt", "own"));
    return BuildArchive(entries);
}

// Nothing was made or written where the links point, and they are still
// the same links.
void ExpectLinksUntouched(const LinkedDestination& destination)
{
    // An empty folder proves that neither a file nor a folder such as "sub" was made through the
    // outside links.
    EXPECT_TRUE(fs::is_empty(destination.outside));
    EXPECT_EQ(fs::read_symlink(destination.out + "/link"), destination.outside);
    EXPECT_EQ(fs::read_symlink(destination.out + "/real/deeper"), destination.outside);
    EXPECT_EQ(fs::read_symlink(destination.out + "/inward"), destination.out + "/real");
    // The entry "inward/file.txt" would have landed here as "file.txt". Finding "own.txt" alone
    // shows that a link staying inside the destination is not followed either.
    EXPECT_EQ(ReadTree(destination.out + "/real"),
              (std::map<std::string, std::string>{{"own.txt", "own"}}));
}

} // namespace

// An extraction never writes through a link already in the destination,
// whether it points outside or inside it: each entry whose path runs
// through one is refused, naming the link, and the rest is extracted.
TEST(ZipEntryFaults, NothingIsWrittenThroughALinkInTheDestination)
{
    vxtest::TempDir dir;
    const LinkedDestination destination(dir);
    WriteFile(dir.file("l.zip"), ArchiveThroughLinks());
    TZipVault vault;
    vault.FileName = dir.file("l.zip");
    FailureLog log;
    log.Attach(vault);
    vault.OpenZip();
    vault.BaseDir = destination.out;
    vault.ExtractMatching("*.*");
    // The sizes must agree before the loop pairs failure i with entry i of the table.
    ASSERT_EQ(log.failures.size(), std::size(kLinkedEntries));
    for (size_t i = 0; i < log.failures.size(); ++i) {
        SCOPED_TRACE(kLinkedEntries[i].name);
        EXPECT_EQ(log.failures[i].name, kLinkedEntries[i].name);
        EXPECT_EQ(log.failures[i].native, kErrWriteThroughLink);
        EXPECT_NE(log.failures[i].message.find(std::string("through the link \"") +
                                               kLinkedEntries[i].link + "\""),
                  std::string::npos)
            << log.failures[i].message;
    }
    EXPECT_EQ(ReadFile(destination.out + "/kept.txt"), "kept");
    ExpectLinksUntouched(destination);
}

// vx-unzip says which entries it did not write through a link and why, and
// fails.
TEST(ZipEntryFaults, VxUnzipWritesThroughNoLinkAndSaysSo)
{
    vxtest::TempDir dir;
    const LinkedDestination destination(dir);
    WriteFile(dir.file("l.zip"), ArchiveThroughLinks());
    const VxUnzipRun run = RunVxUnzip(dir.file("l.zip"), destination.out);
    EXPECT_EQ(run.status, 1);
    std::vector<std::string> expected;
    // The expected lines are built from the same table as the archive, so a new linked entry needs
    // no change here as long as the program reports the entries in order.
    for (const LinkedEntry& entry : kLinkedEntries)
        expected.push_back(std::string("skipped: ") + entry.name +
                           ": Cannot write through the link \"" + entry.link +
                           "\" in the destination folder - Native error: 00072");
    EXPECT_EQ(run.errors, expected);
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the output begins with the text. The two files are "kept.txt" and "real/own.txt".
    EXPECT_EQ(run.output.rfind("files=2 ", 0), 0u) << run.output;
    EXPECT_EQ(ReadFile(destination.out + "/kept.txt"), "kept");
    ExpectLinksUntouched(destination);
}

// An archive without entries is said to be one: nothing is extracted, and
// that is no failure.
TEST(ZipEntryFaults, VxUnzipSaysAnArchiveHoldsNoEntries)
{
    // Without entries there is no local header at the front to recognise the archive by, only the
    // end record. The comment and the stub each put other bytes beside it, which must not turn the
    // warning into an error.
    const std::pair<const char*, std::string> archives[] = {
        {"no entries", BuildArchive({})},
        {"a comment", BuildArchive({}, "only a comment")},
        {"a stub in front", std::string(100, 'S') + BuildArchive({})},
    };
    for (const auto& [label, archive] : archives) {
        SCOPED_TRACE(label);
        vxtest::TempDir dir;
        WriteFile(dir.file("e.zip"), archive);
        const VxUnzipRun run = RunVxUnzip(dir.file("e.zip"), dir.file("out"));
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.errors, std::vector<std::string>{
                                  "warning: the archive holds no entries; nothing was extracted"});
        EXPECT_EQ(run.output.rfind("files=0 bytes=0 ", 0), 0u) << run.output;
    }
}

TEST(ZipEntryFaults, AFifoOrADeviceIsNoArchiveAndIsNotWaitedOn)
{
    vxtest::TempDir dir;
    const std::string fifo = dir.file("data.zip");
    // Nobody ever opens the other end of this pipe. A plain open for reading would wait for a
    // writer and never return.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The two fail in different ways if taken for files: the pipe would block in the open, while
    // the device opens at once and delivers bytes without end.
    for (const std::string& path : {fifo, std::string("/dev/zero")}) {
        SCOPED_TRACE(path);
        // The guard gets a plain text back for both outcomes, the error's message or "opened", so
        // the check below need not know which error it was.
        const std::string error = vxtest::WithoutBlocking<std::string>(path, [&] {
            try {
                TZipVault vault;
                vault.FileName = path;
                vault.OpenZip();
                return std::string("opened");
            } catch (const std::exception& e) {
                return std::string(e.what());
            }
        });
        EXPECT_NE(error, "opened");
        EXPECT_FALSE(vxtest::WithoutBlocking<bool>(
            path, [&] { return TZVFileStream::CanOpen(path, fmOpenRead); }));
    }
}

// ---- read-only opening --------------------------------------------------

TEST(ZipEntryFaults, AWritableArchiveIsReadAndChangedThroughOneReadWriteHandle)
{
    vxtest::TempDir dir;
    const std::string archive = dir.file("r.zip");
    WriteFile(archive, BuildArchive({StoredEntry("a.txt", "abc"), StoredEntry("b.txt", "bee")}));
    TZipVault vault;
    vault.FileName = archive;
    vault.OpenZip();
    // One element in the list means one handle on the archive. A second one opened only for
    // reading would show here as another mode.
    EXPECT_EQ(AccessModesOn(archive), std::vector<int>{O_RDWR});
    std::vector<std::vector<int>> seen;
    // Takes a sample at each progress call, so the handles are seen while the work is going on and
    // not just before and after it.
    vault.OnFileProgress = [&](TZVBaseArchiver&, const std::string&, double, TZVProcessOperation,
                               TZVProgressPhase, bool&) { seen.push_back(AccessModesOn(archive)); };
    vault.BaseDir = dir.file("out");
    vault.ExtractMatching("*.*");
    vault.TestMatching("*.*");
    // Without a single sample the loop below would check nothing and still pass.
    ASSERT_FALSE(seen.empty());
    for (const auto& modes : seen)
        EXPECT_EQ(modes, std::vector<int>{O_RDWR});
    EXPECT_EQ(ReadFile(dir.file("out/b.txt")), "bee");
    // Taken off before the update, so the handles in use while the archive is being changed are
    // not part of this check.
    vault.OnFileProgress = nullptr;

    vault.AddFromBuffer("c.txt", "sea");
    vault.CloseZip();
    TZipVault reader;
    reader.FileName = archive;
    reader.OpenZip();
    ASSERT_EQ(reader.Count(), 3);
    EXPECT_EQ(Contents(reader, 2), "sea");
    EXPECT_EQ(Contents(reader, 0), "abc");
}

TEST(ZipEntryFaults, ReadOnlyArchiveFileIsExtractedButNotChanged)
{
    vxtest::TempDir dir;
    const std::string archive = dir.file("ro.zip");
    const std::string bytes = BuildArchive({StoredEntry("a.txt", "abc")});
    WriteFile(archive, bytes);
    ::chmod(archive.c_str(), 0444);
    vxtest::WithFileModesObeyed([&] {
        // Makes sure the file mode really counts here, since a user such as root may write to the
        // file whatever its mode says. A failure leaves only this function; the comparison at the
        // end of the test still runs.
        ASSERT_NE(::access(archive.c_str(), W_OK), 0) << "the archive is writable";
        TZipVault vault;
        vault.FileName = archive;
        vault.OpenZip();
        vault.BaseDir = dir.file("out");
        vault.ExtractMatching("*.*");
        EXPECT_EQ(ReadFile(dir.file("out/a.txt")), "abc");
        // Only the end of the update stands inside the try block. Opening, extracting and adding
        // must therefore work on a read-only archive, and the refusal comes when the change is to
        // be written.
        vault.BeginUpdate();
        vault.AddFromBuffer("b.txt", "bee");
        try {
            vault.EndUpdate();
            ADD_FAILURE() << "a read-only archive was changed";
        } catch (const EZVException& e) {
            EXPECT_EQ(e.NativeError(), 32);
        }
    });
    // Read after the vault is gone, so a late write while it closes would be caught too. Comparing
    // all bytes is stricter than opening the archive again.
    EXPECT_EQ(ReadFile(archive), bytes);
}

// ---- write failures -----------------------------------------------------

TEST(ZipEntryFaults, AFullDestinationIsAWriteFailureNotDamage)
{
    const std::string data = SampleData(50000, 4);
    // Stored data is copied through, while deflated data is unpacked on the way. The short write
    // comes up in different places, and both must give the same error.
    const std::pair<const char*, HandEntry> cases[] = {
        {"stored", StoredEntry("d.bin", data)},
        {"deflated", DeflatedEntry("d.bin", data)},
    };
    for (const auto& [label, entry] : cases) {
        SCOPED_TRACE(label);
        std::string bytes = BuildArchive({entry});
        TZVMemoryStream stream;
        stream.Write(bytes.data(), bytes.size());
        TZipVault vault;
        vault.OpenZipStream(stream);
        // Room for 1000 of the 50000 bytes, so the refusal comes in the middle of the entry, when
        // a good part of the data has not been written.
        TFullStream full(1000);
        try {
            vault.ExtractEntryToStream(0, full);
            ADD_FAILURE() << "a refused write was not reported";
        } catch (const EZVException& e) {
            EXPECT_EQ(e.NativeError(), kErrWriteFailed);
            EXPECT_NE(std::string(e.what()).find("Cannot write \"d.bin\""), std::string::npos)
                << e.what();
            // Data cut short would also fail its check sum. Reporting that would blame the archive
            // for a fault of the destination.
            EXPECT_EQ(std::string(e.what()).find("check sum"), std::string::npos);
        }
        // With room for it all, the same entry is sound.
        TFullStream roomy(data.size());
        EXPECT_NO_THROW(vault.ExtractEntryToStream(0, roomy));
    }
}

TEST(ZipEntryFaults, ADiskThatFillsUpDuringExtractionIsReported)
{
    vxtest::TempDir dir;
    WriteFile(dir.file("f.zip"), BuildArchive({StoredEntry("big.bin", SampleData(200000, 6)),
                                               StoredEntry("small.txt", "fits")}));
    TZipVault vault;
    vault.FileName = dir.file("f.zip");
    FailureLog log;
    log.Attach(vault);
    vault.OpenZip();
    vault.BaseDir = dir.file("out");
    {
        // The limit of 65536 bytes lies between the two entries: 200000 bytes can't be written, 4
        // can. The braces end it before the checks, and the archive was written before it began.
        vxtest::FileSizeLimit limit(65536);
        vault.ExtractMatching("*.*");
    }
    EXPECT_EQ(log.Codes(), std::vector<int32_t>{kErrWriteFailed});
    EXPECT_FALSE(fs::exists(dir.file("out/big.bin"))); // no half file is left
    EXPECT_EQ(ReadFile(dir.file("out/small.txt")), "fits");
}

// ---- the check of an archive file ---------------------------------------

TEST(ZipEntryFaults, CheckArchiveFileAnswersFalseForEntriesThatFailTheirTest)
{
    // The check runs a test of every entry: an entry that fails it, or that
    // no password opens, makes the archive unfit although nothing raised.
    vxtest::TempDir dir;
    HandEntry badCrc = StoredEntry("bad.txt", "abc");
    // Turning one bit of the stored check sum leaves the data itself intact, so the archive opens
    // normally and only the test of the entry can find the fault.
    badCrc.crc ^= 1;
    {
        TZipVault writer;
        writer.FileName = dir.file("locked.zip");
        writer.Password = "right";
        // The locked archive is written by the component itself, so both the encryption and the
        // check of the password are its own.
        writer.OpenZipMode(fmCreate);
        writer.AddFromBuffer("secret.txt", "hidden");
        writer.CloseZip();
    }
    struct Case {
        const char* label;
        std::string file;
        std::string bytes; // empty: the file is already there
        std::string password;
        bool fit;
    };
    // The two cases for "locked.zip" bring no bytes and share the file written above. They differ
    // in the password alone, so nothing else can explain the different answers.
    const Case cases[] = {
        {"sound", "ok.zip", BuildArchive({StoredEntry("a.txt", "abc")}), "", true},
        {"bad check sum", "crc.zip", BuildArchive({StoredEntry("a.txt", "abc"), badCrc}), "",
         false},
        {"right password", "locked.zip", "", "right", true},
        {"wrong password", "locked.zip", "", "wrong", false},
        {"not an archive", "text.zip", std::string(3000, 'q'), "", false},
    };
    // No dialog may ask for a password or about a fault: the check has to reach its answer without
    // help.
    SetZVDialogs({});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        if (!c.bytes.empty())
            WriteFile(dir.file(c.file), c.bytes);
        TZipVault vault;
        vault.FileName = dir.file(c.file);
        vault.Password = c.password;
        // Starts as true, so that in the cases expecting false only the call itself can supply the
        // right answer.
        bool answer = true;
        EXPECT_NO_THROW(answer = vault.CheckArchiveFile());
        EXPECT_EQ(answer, c.fit);
        // The check opens the archive for its own use and must close it again, also when the
        // answer is false.
        EXPECT_FALSE(vault.Active());
    }
}

// ---- the command-line extractor -----------------------------------------

TEST(ZipEntryFaults, VxUnzipSkipsUnsafeEntriesAndSaysWhich)
{
    const char* bin = std::getenv("VX_BIN_DIR");
    const std::string program = std::string(bin ? bin : ".") + "/vx-unzip";
    ASSERT_TRUE(fs::exists(program)) << program;
    vxtest::TempDir dir;
    WriteFile(dir.file("c.zip"),
              BuildArchive({StoredEntry("../up.txt", "x"), StoredEntry("a:b.txt", "colon"),
                            StoredEntry("ok.txt", "fine")}));
    // The two outputs go to separate files, because the summary of the files and the reasons for
    // skipping are checked apart.
    const std::string command = Quote(program) + " " + Quote(dir.file("c.zip")) + " " +
                                Quote(dir.file("out")) + " > " + Quote(dir.file("stdout")) +
                                " 2> " + Quote(dir.file("stderr"));
    // One skipped entry is enough for status 1, although the other two were written.
    EXPECT_EQ(Shell(command), 1);
    const std::string errors = ReadFile(dir.file("stderr"));
    EXPECT_NE(errors.find("skipped: ../up.txt: Unsafe file name"), std::string::npos) << errors;
    // A colon is legal in a name here, so that entry must not turn up among the complaints.
    EXPECT_EQ(errors.find("a:b.txt"), std::string::npos) << errors;
    EXPECT_NE(ReadFile(dir.file("stdout")).find("files=2 "), std::string::npos);
    EXPECT_EQ(ReadFile(dir.file("out/a:b.txt")), "colon");
    EXPECT_EQ(ReadFile(dir.file("out/ok.txt")), "fine");
    EXPECT_FALSE(fs::exists(dir.file("up.txt")));

    // A sound archive: status 0.
    WriteFile(dir.file("s.zip"), BuildArchive({StoredEntry("ok.txt", "fine")}));
    EXPECT_EQ(Shell(Quote(program) + " " + Quote(dir.file("s.zip")) + " " +
                    Quote(dir.file("out2")) + " > /dev/null"),
              0);
    EXPECT_EQ(ReadFile(dir.file("out2/ok.txt")), "fine");
}

TEST(ZipEntryFaults, VxUnzipReportsEntriesThatMapToOneFile)
{
    const char* bin = std::getenv("VX_BIN_DIR");
    const std::string program = std::string(bin ? bin : ".") + "/vx-unzip";
    ASSERT_TRUE(fs::exists(program)) << program;
    vxtest::TempDir dir;
    WriteFile(dir.file("c.zip"),
              BuildArchive({StoredEntry("d/a.txt", "first"), StoredEntry("d\\a.txt", "second")}));
    const std::string command = Quote(program) + " " + Quote(dir.file("c.zip")) + " " +
                                Quote(dir.file("out")) + " > " + Quote(dir.file("stdout")) +
                                " 2> " + Quote(dir.file("stderr"));
    // The second name has a backslash where the first has a slash. Both mean "d/a.txt", so the
    // later entry is left out and the run counts as failed.
    EXPECT_EQ(Shell(command), 1);
    const std::string errors = ReadFile(dir.file("stderr"));
    EXPECT_NE(errors.find("skipped: d\\a.txt: Entries \"d/a.txt\" and \"d\\a.txt\" map to one "
                          "file name"),
              std::string::npos)
        << errors;
    EXPECT_NE(ReadFile(dir.file("stdout")).find("files=1 "), std::string::npos);
    EXPECT_EQ(ReadFile(dir.file("out/d/a.txt")), "first");
}

// The entry the system's zip program writes for "café.txt": a Unix host,
// the name's UTF-8 bytes without the flag or a Unicode-path block, and its
// time and owner blocks.
TEST(ZipEntryFaults, VxUnzipNamesTheFilesOfAUnixArchiveInUtf8)
{
    const char* bin = std::getenv("VX_BIN_DIR");
    const std::string program = std::string(bin ? bin : ".") + "/vx-unzip";
    ASSERT_TRUE(fs::exists(program)) << program;
    // The blocks hold NUL bytes or raw values, so their lengths, 5 and 11, are given: a bare
    // literal would end at its first NUL. The name has neither the flag nor a Unicode-path block,
    // so only the host and the valid UTF-8 speak for it.
    HandEntry entry =
        Named("caf\xC3\xA9.txt", 0, kUnixMadeBy,
              ExtraBlock(0x5455, std::string("\x03\xca\x6c\x21\x6b", 5)) +
                  ExtraBlock(0x7875, std::string("\x01\x04\0\0\0\0\x04\0\0\0\0", 11)));
    // The upper half carries the mode of a regular file, readable by all and writable by its
    // owner, as a Unix host would store it.
    entry.externalAttributes = 0100644u << 16;
    vxtest::TempDir dir;
    WriteFile(dir.file("c.zip"), BuildArchive({entry}));
    EXPECT_EQ(Shell(Quote(program) + " " + Quote(dir.file("c.zip")) + " " + Quote(dir.file("out")) +
                    " > /dev/null"),
              0);
    EXPECT_EQ(ReadTree(dir.file("out")),
              (std::map<std::string, std::string>{{"caf\xC3\xA9.txt", entry.data}}));
}

// What the extractor writes about an entry never controls the terminal:
// control characters of a name (or of a message) are written as visible
// escapes, a NUL included, and the rest of the line follows.
TEST(ZipEntryFaults, VxUnzipWritesControlCharactersOfNamesAsEscapes)
{
    const char* bin = std::getenv("VX_BIN_DIR");
    const std::string program = std::string(bin ? bin : ".") + "/vx-unzip";
    ASSERT_TRUE(fs::exists(program)) << program;
    struct Case {
        std::string name; // unsafe, so the extractor reports it
        std::string shown;
    };
    // Each name climbs out of the destination, since only a refused entry is sure to be printed.
    // Carriage return, tab and line feed have short escapes. A longer character is escaped byte by
    // byte, so U+202E is shown as \xe2\x80\xae. The name with the NUL needs its length of 10 to
    // survive as a whole.
    const Case cases[] = {
        {"../a\x1b[2Jb.txt", "../a\\x1b[2Jb.txt"},
        {"../c\rd.txt", "../c\\rd.txt"},
        {"../e\tf.txt", "../e\\tf.txt"},
        {"../g\nh.txt", "../g\\nh.txt"},
        {std::string("../i\0j.txt", 10), "../i\\x00j.txt"},
        {"../k\x7fl.txt", "../k\\x7fl.txt"},
        {"../m\xC2\x9B"
         "2Jn.txt",
         "../m\\xc2\\x9b2Jn.txt"},
        {"../o\xC2\x85p.txt", "../o\\xc2\\x85p.txt"},
        {"../evil\xE2\x80\xAEtxt.exe", "../evil\\xe2\\x80\\xaetxt.exe"},
        {"../\xE2\x81\xA6q\xE2\x81\xA9.txt", "../\\xe2\\x81\\xa6q\\xe2\\x81\\xa9.txt"},
        {"../line\xE2\x80\xA8sep.txt", "../line\\xe2\\x80\\xa8sep.txt"},
        {"../para\xE2\x80\xA9sep.txt", "../para\\xe2\\x80\\xa9sep.txt"},
        {"../mark\xE2\x80\x8Eleft.txt", "../mark\\xe2\\x80\\x8eleft.txt"},
        {"../mark\xE2\x80\x8Fright.txt", "../mark\\xe2\\x80\\x8fright.txt"},
        {"../arabic\xD8\x9Cmark.txt", "../arabic\\xd8\\x9cmark.txt"},
        {"\xE2\x80\x8B/../../evil.txt", "\\xe2\\x80\\x8b/../../evil.txt"},
        {"../word\xE2\x81\xA0joiner.txt", "../word\\xe2\\x81\\xa0joiner.txt"},
        {"../\xEF\xBB\xBF"
         "bom.txt",
         "../\\xef\\xbb\\xbfbom.txt"},
        // What is no control character is written as it is.
        {"../plain name.txt", "../plain name.txt"},
        {"../caf\xC3\xA9\xC2\xA0.txt", "../caf\xC3\xA9\xC2\xA0.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        vxtest::TempDir dir;
        HandEntry entry = StoredEntry(c.name, "x");
        entry.flags = 0x800; // a UTF-8 name, C1 characters as they are
        WriteFile(dir.file("c.zip"), BuildArchive({entry}));
        EXPECT_EQ(Shell(Quote(program) + " " + Quote(dir.file("c.zip")) + " " +
                        Quote(dir.file("out")) + " > /dev/null 2> " + Quote(dir.file("stderr"))),
                  1);
        const std::string errors = ReadFile(dir.file("stderr"));
        // One line, the name shown in full wherever it appears.
        EXPECT_EQ(errors.rfind("skipped: " + c.shown + ": Unsafe file name \"" + c.shown + "\"", 0),
                  0u)
            << errors;
        // The checks below step back from the end of the text, which needs at least one character.
        ASSERT_FALSE(errors.empty());
        // The first line feed must also be the last character. A raw line feed from the name
        // "../g\nh.txt" would be found earlier and would split the report.
        EXPECT_EQ(errors.find('\n'), errors.size() - 1) << errors;
        // Leaves out the final line feed, the one control character that belongs in the output.
        // The byte is made unsigned first, since a UTF-8 byte held in a signed char is negative
        // and would count as below 0x20.
        EXPECT_TRUE(std::none_of(errors.begin(), errors.end() - 1, [](char byte) {
            return static_cast<unsigned char>(byte) < 0x20 || byte == 0x7F;
        })) << errors;
    }
}

// A folder entry (marked so by its DOS attribute) that carries data: the
// folder is made, and the data that has nowhere to go is reported, not
// silently dropped.
TEST(ZipEntryFaults, VxUnzipReportsAFolderEntryWithData)
{
    const char* bin = std::getenv("VX_BIN_DIR");
    const std::string program = std::string(bin ? bin : ".") + "/vx-unzip";
    ASSERT_TRUE(fs::exists(program)) << program;
    struct Case {
        const char* what;
        HandEntry folder;
        int status;
        std::string error;
    };
    // No slash ends the name, so the attribute 0x10 alone makes it a folder. The 11 bytes in the
    // expected message are the length of "hidden data".
    HandEntry withData = StoredEntry("docs", "hidden data");
    withData.externalAttributes = 0x10;
    HandEntry empty = StoredEntry("docs", "");
    empty.externalAttributes = 0x10;
    const Case cases[] = {
        {"with data", withData, 1,
         "skipped: docs: folder entry with 11 bytes of data; the data is not extracted\n"},
        {"empty", empty, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vxtest::TempDir dir;
        WriteFile(dir.file("c.zip"), BuildArchive({c.folder, StoredEntry("ok.txt", "fine")}));
        EXPECT_EQ(Shell(Quote(program) + " " + Quote(dir.file("c.zip")) + " " +
                        Quote(dir.file("out")) + " > /dev/null 2> " + Quote(dir.file("stderr"))),
                  c.status);
        // The whole error output is compared, so the empty folder entry must pass without any
        // remark.
        EXPECT_EQ(ReadFile(dir.file("stderr")), c.error);
        EXPECT_TRUE(fs::is_directory(dir.file("out/docs")));
        EXPECT_EQ(ReadFile(dir.file("out/ok.txt")), "fine");
    }
}

// Names are written to disk with their control characters replaced by "_"
// (an ESC sequence in a file name would set the title or colours of the
// terminal that lists the folder), in folders as in file names. A NUL is
// refused with its own reason: no replacement can tell what it cut off.
TEST(ZipEntryFaults, ControlCharactersOfNamesAreReplacedOnDiskAndANulIsRefused)
{
    struct Case {
        std::string name;
        std::string file; // the file written, "" for a refused entry
        int32_t refusal;  // its native error, 0 when it is written
    };
    // One character gives one "_", however many bytes it has: the three bytes E2 80 A8 become a
    // single one. The literal with the NUL is given its length, 11, to keep what follows it.
    // "twin\x01" and "twin\x02" both become "twin_", so the order matters: the earlier entry gets
    // the file.
    const Case cases[] = {
        {"title\x1b]0;owned\x07.txt", "title_]0;owned_.txt", 0},
        {"bell\x07.txt", "bell_.txt", 0},
        {"carriage\r.txt", "carriage_.txt", 0},
        {"tab\t.txt", "tab_.txt", 0},
        {"line\nbreak.txt", "line_break.txt", 0},
        {"delete\x7f.txt", "delete_.txt", 0},
        {"edges\x01\x1f.txt", "edges__.txt", 0},
        {"folder\x1b/inner.txt", "folder_/inner.txt", 0},
        {"line\xE2\x80\xA8sep.txt", "line_sep.txt", 0},
        {"para\xE2\x80\xA9sep.txt", "para_sep.txt", 0},
        {"mark\xE2\x80\x8Eleft.txt", "mark_left.txt", 0},
        {"mark\xE2\x80\x8Fright.txt", "mark_right.txt", 0},
        {"arabic\xD8\x9Cmark.txt", "arabic_mark.txt", 0},
        // Invisible characters of no width: "ab.txt" and these do not list alike.
        {"ab.txt", "ab.txt", 0},
        {"a\xE2\x80\x8B"
         "b.txt",
         "a_b.txt", 0},
        {"\xEF\xBB\xBF"
         "ab.txt",
         "_ab.txt", 0},
        {"a\xE2\x81\xA0"
         "b2.txt",
         "a_b2.txt", 0},
        // What is no control character stays.
        {"plain ~ name!.txt", "plain ~ name!.txt", 0},
        {std::string("cut\0.txt.sh", 11), "", kErrNulInEntryName},
        {"../up\x1b.txt", "", kErrUnsafeEntryName},
        // Two names that become one file: the later one is refused.
        {"twin\x01.txt", "twin_.txt", 0},
        {"twin\x02.txt", "", kErrNameCollision},
    };
    std::vector<HandEntry> entries;
    std::map<std::string, std::string> expectedTree;
    std::vector<int32_t> expectedRefusals;
    uint64_t expectedBytes = 0;
    for (size_t i = 0; i < std::size(cases); ++i) {
        // The data carries the case's number, so the tree shows which of two clashing entries was
        // the one written.
        const std::string data = "entry " + std::to_string(i);
        entries.push_back(StoredEntry(cases[i].name, data));
        entries.back().flags = 0x800; // UTF-8 names, not the OEM page
        if (cases[i].refusal == 0) {
            expectedTree[cases[i].file] = data;
            expectedBytes += data.size();
        } else {
            expectedRefusals.push_back(cases[i].refusal);
        }
    }
    vxtest::TempDir dir;
    WriteFile(dir.file("names.zip"), BuildArchive(entries));
    TZipVault vault;
    vault.FileName = dir.file("names.zip");
    FailureLog log;
    log.Attach(vault);
    vault.OpenZip();
    vault.BaseDir = dir.file("out");
    vault.ExtractMatching("*.*");
    EXPECT_EQ(ReadTree(dir.file("out")), expectedTree);
    // The refusals come in the order of the table: the NUL, the path out of the folder, then the
    // clash. The message check below takes the first of them for the NUL.
    EXPECT_EQ(log.Codes(), expectedRefusals);
    // Refused entries must not enter these totals, neither as files nor with their bytes.
    EXPECT_EQ(vault.FilesWritten(), static_cast<int32_t>(expectedTree.size()));
    EXPECT_EQ(vault.BytesWritten(), expectedBytes);
    // The NUL's refusal says what is wrong, not that the name leaves the folder.
    ASSERT_FALSE(log.failures.empty());
    EXPECT_NE(log.failures[0].message.find("File name \"cut\\x00.txt.sh\" holds a NUL character"),
              std::string::npos)
        << log.failures[0].message;
    EXPECT_EQ(log.failures[0].message.find("outside"), std::string::npos);
}

// vx-unzip counts the files it wrote (an entry skipped for its password is
// not one), gives each refusal its own reason and names files as the
// component writes them.
TEST(ZipEntryFaults, VxUnzipCountsOnlyWrittenFilesAndGivesEachRefusalItsReason)
{
    const char* bin = std::getenv("VX_BIN_DIR");
    const std::string program = std::string(bin ? bin : ".") + "/vx-unzip";
    ASSERT_TRUE(fs::exists(program)) << program;
    const HandEntry secret = Encrypted(StoredEntry("secret.txt", "hidden"), "right");
    // The fixture holds only if the wrong password fails the header's check
    // byte (one password in 256 passes it).
    uint8_t header[kEncryptionHeaderSize];
    // The entry's data begins with its encryption header. It is copied because decrypting works in
    // place, and the entry still has to go into the archive unchanged.
    std::memcpy(header, secret.data.data(), sizeof header);
    TZVCipherKeys keys;
    keys.DecryptHeader("wrong", header);
    // With the right password the last header byte decrypts to the top byte of the check sum. If
    // "wrong" happened to give the same byte, it would pass this first test and fail later for
    // another reason, so the expected message would not fit.
    ASSERT_NE(header[kEncryptionHeaderSize - 1], static_cast<uint8_t>(secret.crc >> 24));

    vxtest::TempDir dir;
    WriteFile(dir.file("c.zip"), BuildArchive({StoredEntry("title\x1b]0;owned\x07.txt", "title"),
                                               StoredEntry(std::string("cut\0.txt", 8), "x"),
                                               StoredEntry("../up.txt", "x"), secret}));
    // One run of the program. The archive stays the same for all of them, so the password alone
    // accounts for the differences.
    struct Run {
        const char* password; // "" for none given
        std::string summary;
        std::vector<std::string> errors;
        std::map<std::string, std::string> tree;
    };
    const std::string nulRefusal =
        "skipped: cut\\x00.txt: File name \"cut\\x00.txt\" holds a NUL character, which would "
        "cut it short on disk";
    const std::string unsafeRefusal =
        "skipped: ../up.txt: Unsafe file name \"../up.txt\": it would be written outside the "
        "destination folder";
    // Written bytes are counted after decryption: "title" has 5, and with "hidden" the sum is 5 +
    // 6 = 11. The two refusals of names do not depend on the password and appear in each run.
    const Run runs[] = {
        {"",
         "files=1 bytes=5 ",
         {nulRefusal, unsafeRefusal, "skipped (needs a password): secret.txt"},
         {{"title_]0;owned_.txt", "title"}}},
        {"wrong",
         "files=1 bytes=5 ",
         {nulRefusal, unsafeRefusal, "skipped (wrong password): secret.txt"},
         {{"title_]0;owned_.txt", "title"}}},
        {"right",
         "files=2 bytes=11 ",
         {nulRefusal, unsafeRefusal},
         {{"title_]0;owned_.txt", "title"}, {"secret.txt", "hidden"}}},
    };
    for (const Run& run : runs) {
        SCOPED_TRACE(run.password);
        // Without this, "secret.txt" or "title" from an earlier run could be mistaken for the work
        // of the current one.
        fs::remove_all(dir.file("out"));
        // An empty password is left off the command line and not passed as an empty argument,
        // which the program would treat as a password that was given but is empty. The status is 1
        // even with the right password, because two entries are still refused.
        EXPECT_EQ(Shell(Quote(program) + " " + Quote(dir.file("c.zip")) + " " +
                        Quote(dir.file("out")) + " " +
                        (*run.password ? Quote(run.password) : std::string()) + " > " +
                        Quote(dir.file("stdout")) + " 2> " + Quote(dir.file("stderr"))),
                  1);
        EXPECT_EQ(ReadFile(dir.file("stdout")).rfind(run.summary, 0), 0u)
            << ReadFile(dir.file("stdout"));
        std::vector<std::string> lines;
        std::istringstream errors(ReadFile(dir.file("stderr")));
        // Cuts off the error number at the end of a line so that only the reason is compared. A
        // line without one, as for a password, is kept whole, since a search that finds nothing
        // gives a length beyond the end.
        for (std::string line; std::getline(errors, line);)
            lines.push_back(line.substr(0, line.find(" - Native error")));
        EXPECT_EQ(lines, run.errors);
        EXPECT_EQ(ReadTree(dir.file("out")), run.tree);
    }
}
