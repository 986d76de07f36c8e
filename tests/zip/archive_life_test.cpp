// A new archive's life after its first commit: read back by the archiver
// that wrote it, updated again, closed and opened again, each time whole to
// this library and to the system's unzip.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "test_support.h"
#include "zip/zip_vault.h"
#include "zip_fixtures.h"

using namespace zv;
using namespace ziptest;
namespace fs = std::filesystem;

namespace {

// What the system's unzip reads of the archive: each entry by its own
// command, so that an entry it cannot read shows as the one missing.
EntryList UnzipReads(const std::string& archive, const EntryList& expected)
{
    EntryList read;
    for (const auto& entry : expected)
        read.emplace_back(entry.first,
                          Output("unzip -p " + Quote(archive) + " " + Quote(entry.first)));
    return read;
}

// Checks the archive twice: through the open archiver, and as a file to
// the system's unzip (which tests it whole first).
void ExpectHolds(TZVBaseArchiver& vault, const std::string& archive, const EntryList& model,
                 const std::string& when)
{
    SCOPED_TRACE(when);
    EXPECT_EQ(ListDigest(EntriesIn(vault)), ListDigest(model));
    if (!HaveInfoZip())
        return;
    EXPECT_EQ(Shell("unzip -tq " + Quote(archive) + " > /dev/null"), 0);
    EXPECT_EQ(ListDigest(UnzipReads(archive, model)), ListDigest(model));
}

} // namespace

// A read after the commit that made the archive reads the archive, never
// makes it anew; so does every later one, after further commits too.
TEST(ZipArchiveLife, NewArchiveReadsBackAfterEachCommit)
{
    struct Way {
        const char* label;
        std::function<void(TZipVault&)> create;
    };
    const Way ways[] = {
        {"OpenZip of a missing name", [](TZipVault& vault) { vault.OpenZip(); }},
        {"OpenZipMode(fmCreate)", [](TZipVault& vault) { vault.OpenZipMode(fmCreate); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.label);
        vxtest::TempDir dir;
        const std::string archive = dir.file("life.zip");
        TZipVault vault;
        vault.FileName = archive;
        way.create(vault);
        EntryList model{{"a.txt", SampleData(3000, 1)}, {"b.bin", Noise(2000, 2)}};
        vault.BeginUpdate();
        for (const auto& [name, data] : model)
            vault.AddFromBuffer(name, data);
        vault.EndUpdate();
        ExpectHolds(vault, archive, model, "after the first commit");
        ExpectHolds(vault, archive, model, "read a second time");

        vault.AddFromBuffer("c.txt", SampleData(1500, 3));
        model.emplace_back("c.txt", SampleData(1500, 3));
        ExpectHolds(vault, archive, model, "after an add of its own commit");
        vault.DeleteFiles("a.txt");
        model.erase(model.begin());
        ExpectHolds(vault, archive, model, "after a delete");

        vault.CloseZip();
        vault.OpenZip();
        ExpectHolds(vault, archive, model, "opened again");
        vault.CloseZip();
    }
}

// A new split archive is read back from its volumes by the archiver that
// wrote them, which leaves every volume as the commit wrote it.
TEST(ZipArchiveLife, NewSplitArchiveReadsBackAfterItsCommit)
{
    vxtest::TempDir dir;
    TZipVault vault;
    vault.FileName = dir.file("set.zip");
    vault.SetSpanningMode(TZVSpanningMode::smSplitting);
    vault.SpanningOptions.AdvancedNaming = false;
    vault.SpanningOptions.VolumeSize = TZVVolumeSize::vsCustom;
    vault.SpanningOptions.SetCustomVolumeSize(65536);
    vault.OpenZipMode(fmCreate);
    const EntryList model{{"one.bin", Noise(100000, 1)}, {"two.txt", SampleData(3000, 2)}};
    vault.BeginUpdate();
    for (const auto& [name, data] : model)
        vault.AddFromBuffer(name, data);
    vault.EndUpdate();
    std::map<std::string, std::string> written;
    for (const auto& file : fs::directory_iterator(dir.path()))
        written[file.path().filename().string()] = ReadFile(file.path().string());
    ASSERT_EQ(written.size(), 2u);

    EXPECT_EQ(ListDigest(EntriesIn(vault)), ListDigest(model));
    vault.CloseZip();
    std::map<std::string, std::string> now;
    for (const auto& file : fs::directory_iterator(dir.path()))
        now[file.path().filename().string()] = ReadFile(file.path().string());
    EXPECT_EQ(Digest(now), Digest(written));
    EXPECT_EQ(ListDigest(EntryListOf(dir.file("set.zip"))), ListDigest(model));
}
