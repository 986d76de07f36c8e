// Entry data read in blocks: entries of sizes around and far beyond one
// reading block, encrypted ones decrypted block by block as they are read,
// damage found in the middle of an entry, and volume boundaries inside the
// encryption header.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <random>

#include "test_support.h"
#include "zip/zip_vault.h"
#include "zip_fixtures.h"

using namespace zv;
using namespace ziptest;
namespace fs = std::filesystem;

namespace {

const char* kBlockTestPassword = "b10ck-pa55";

struct BlockTestOutcome {
    std::vector<int32_t> codes; // native errors of the entries that failed
    std::map<std::string, std::string> files;
};

BlockTestOutcome ExtractAll(const std::string& archive, const std::string& dest,
                            const std::string& password)
{
    BlockTestOutcome outcome;
    TZipVault vault;
    vault.FileName = archive;
    vault.Password = password;
    vault.OnProcessFileFailure = [&](TZVBaseArchiver&, const std::string&, TZVProcessOperation,
                                     int32_t native, int32_t, const std::string&,
                                     TZVAction& action) {
        outcome.codes.push_back(native);
        action = TZVAction::aaSkip;
    };
    vault.OpenZip();
    vault.BaseDir = dest;
    vault.ExtractMatching("*.*");
    vault.CloseZip();
    outcome.files = ReadTree(dest);
    return outcome;
}

} // namespace

TEST(ZipBlockReading, EntriesOfEverySizeAroundABlockExtractWhole)
{
    // Sizes at and around 64 KB blocks, several blocks and more than 1 MB.
    const size_t sizes[] = {0, 1, 12, 65535, 65536, 65537, 4 * 65536, 5 * 65536 + 3, 1500000};
    vxtest::TempDir dir;
    int number = 0;
    for (size_t size : sizes) {
        const std::string text = SampleData(size, static_cast<uint32_t>(size));
        const HandEntry plainEntries[] = {StoredEntry("stored.txt", text),
                                          DeflatedEntry("deflated.txt", text)};
        for (const HandEntry& plain : plainEntries) {
            for (bool encrypted : {false, true}) {
                SCOPED_TRACE(plain.name + " of " + std::to_string(size) + " bytes" +
                             (encrypted ? ", encrypted" : ""));
                const std::string archive = dir.file(std::to_string(++number) + ".zip");
                WriteFile(archive,
                          BuildArchive({encrypted ? Encrypted(plain, kBlockTestPassword) : plain}));
                BlockTestOutcome outcome =
                    ExtractAll(archive, dir.file(std::to_string(number) + "/"),
                               encrypted ? kBlockTestPassword : "");
                EXPECT_TRUE(outcome.codes.empty()) << outcome.codes.front();
                ASSERT_EQ(outcome.files.count(plain.name), 1u);
                EXPECT_TRUE(outcome.files.at(plain.name) == text)
                    << "extracted " << outcome.files.at(plain.name).size() << " bytes";
            }
        }
    }
}

TEST(ZipBlockReading, DamageInTheMiddleOfAnEntryFailsItAndLeavesNoFile)
{
    // A large encrypted entry damaged in its first block, in the middle or at
    // its end, between two sound entries. A changed byte garbles all that
    // follows it (the keys depend on every byte), so the deflated entry fails
    // while it is inflated, the stored one on its CRC. (The last byte of a
    // deflate stream may be padding, so the deflated one is damaged just
    // before it.) The entry after it must come out whole.
    const std::string text = SampleData(1500000, 7);
    const std::string small = SampleData(3000, 8);
    struct Case {
        const char* label;
        bool deflated;
        double at; // where the changed byte lies, as a share of the entry's data
    };
    const Case cases[] = {
        {"deflated, first block", true, 0.01}, {"deflated, middle", true, 0.5},
        {"deflated, last block", true, 0.99},  {"stored, first block", false, 0.01},
        {"stored, middle", false, 0.5},        {"stored, last byte", false, 1.0},
    };
    vxtest::TempDir dir;
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        HandEntry damaged = Encrypted(c.deflated ? DeflatedEntry("damaged.txt", text)
                                                 : StoredEntry("damaged.txt", text),
                                      kBlockTestPassword);
        const size_t at = std::min(damaged.data.size() - 1,
                                   12 + static_cast<size_t>(c.at * (damaged.data.size() - 12)));
        damaged.data[at] ^= 0x20;
        const std::string archive = dir.file(std::to_string(++number) + ".zip");
        WriteFile(archive,
                  BuildArchive({Encrypted(DeflatedEntry("before.txt", small), kBlockTestPassword),
                                damaged,
                                Encrypted(DeflatedEntry("after.txt", text), kBlockTestPassword)}));
        BlockTestOutcome outcome =
            ExtractAll(archive, dir.file(std::to_string(number) + "/"), kBlockTestPassword);
        EXPECT_EQ(outcome.codes, std::vector<int32_t>{8});
        EXPECT_EQ(outcome.files.count("damaged.txt"), 0u);
        EXPECT_TRUE(outcome.files["before.txt"] == small);
        EXPECT_TRUE(outcome.files["after.txt"] == text);
    }
}

// The threads of this process.
size_t ThreadCount()
{
    return static_cast<size_t>(
        std::distance(fs::directory_iterator("/proc/self/task"), fs::directory_iterator()));
}

// Each block of an encrypted entry is read, decrypted and inflated in turn
// by the extraction itself, one block per progress step: no thread is
// started to decrypt blocks that the progress has not reached. The data
// does not compress, so its deflated form spans several 1 MiB read blocks.
TEST(ZipBlockReading, AnEncryptedEntryIsDecryptedBlockByBlockWhereItIsRead)
{
    std::mt19937 random(11);
    std::string text(3500000, '\0');
    for (char& byte : text)
        byte = static_cast<char>(random());
    vxtest::TempDir dir;
    const std::string archive = dir.file("e.zip");
    WriteFile(archive, BuildArchive({Encrypted(DeflatedEntry("e.txt", text), kBlockTestPassword)}));
    TZipVault vault;
    vault.FileName = archive;
    vault.Password = kBlockTestPassword;
    vault.OpenZip();
    vault.BaseDir = dir.file("out/");
    const size_t threadsBefore = ThreadCount();
    size_t steps = 0;
    size_t mostThreads = 0;
    vault.OnFileProgress = [&](TZVBaseArchiver&, const std::string&, double, TZVProcessOperation,
                               TZVProgressPhase phase, bool&) {
        if (phase != TZVProgressPhase::ppProcess)
            return;
        ++steps;
        mostThreads = std::max(mostThreads, ThreadCount());
    };
    vault.ExtractMatching("*.*");
    vault.CloseZip();
    EXPECT_TRUE(ReadFile(dir.file("out/e.txt")) == text);
    EXPECT_GT(steps, 2u);
    EXPECT_EQ(mostThreads, threadsBefore);
}

TEST(ZipBlockReading, AVolumeBoundaryInsideTheEncryptionHeader)
{
    if (!HaveInfoZip())
        GTEST_SKIP() << "zip and unzip are not installed";
    // Two stored, encrypted files in a set split at 64 KB: the first file's
    // size is chosen so that the first volume ends inside the second entry's
    // 12-byte encryption header. Where that header begins follows from a
    // first try, as it moves byte for byte with the first file's size.
    vxtest::TempDir dir;
    const std::string second = SampleData(200000, 9);
    WriteFile(dir.file("src/b.txt"), second);
    auto headerStart = [&](size_t firstSize) {
        fs::remove_all(dir.file("set"));
        fs::create_directories(dir.file("set"));
        WriteFile(dir.file("src/a.txt"), SampleData(firstSize, 10));
        EXPECT_EQ(Shell("cd " + Quote(dir.file("src")) + " && zip -q -X -0 -s 64k -P " +
                        kBlockTestPassword + " " + Quote(dir.file("set/s.zip")) + " a.txt b.txt"),
                  0);
        // The first two volumes hold the second local header, whose name
        // ends where the header begins: neither file has an extra field (-X).
        const std::string volumes =
            ReadFile(dir.file("set/s.z01")) + ReadFile(dir.file("set/s.z02"));
        return volumes.find("b.txt") + 5;
    };
    const size_t firstTry = headerStart(30000);
    const size_t firstSize = 30000 + 65536 - 6 - firstTry;
    ASSERT_EQ(headerStart(firstSize), 65536u - 6);
    ASSERT_EQ(ReadFile(dir.file("set/s.z01")).size(), 65536u);

    BlockTestOutcome outcome =
        ExtractAll(dir.file("set/s.zip"), dir.file("out/"), kBlockTestPassword);
    EXPECT_TRUE(outcome.codes.empty()) << outcome.codes.front();
    EXPECT_TRUE(outcome.files["a.txt"] == SampleData(firstSize, 10));
    EXPECT_TRUE(outcome.files["b.txt"] == second);
}
