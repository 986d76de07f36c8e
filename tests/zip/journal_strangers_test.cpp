// Files another user (or root himself, in a form no journal of his has)
// puts where the archiver looks for an archive's journals, or beside an
// archive where a commit writes its copies. Root's extraction, open and
// update of the archive leave each such file as it is and the archive byte
// for byte, and say so; only root's own journal of that very archive,
// vouched for by root's key, is applied. A small model of the rules says
// for each plant what must happen. The other user is "nobody", which only
// root can become: elsewhere the tests are skipped.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "commit_fixtures.h"
#include "model/crc32.h"
#include "test_support.h"
#include "zip/zip_vault.h"
#include "zip/zv_journal_record.h"
#include "zip_fixtures.h"

using namespace zv;
using namespace ziptest;
namespace fs = std::filesystem;

namespace {

constexpr uid_t kStranger = 65534;

// What can be known of a file at a place the archiver looks for journals.
struct Facts {
    bool atJournalName = true; // else where the library looked before
    bool regular = true;
    int names = 1;
    bool rootsOwn = true;
    bool othersMayWrite = false;
    bool vouchedByRootsKey = false;
    bool madeForThisArchive = false;
    bool ownerMayWriteArchive = false;
};

enum class Verdict { Applied, LeftAlone, KeepsUpdatesOut, NotLookedAt };

// The rules: a journal is applied only when it is root's own regular file
// with one name that no one else may write, vouched for by root's key and
// made for this archive; another user who may write the archive keeps it
// from root's updates; anything else at a journal's name is left alone.
Verdict Expected(const Facts& facts)
{
    if (!facts.atJournalName)
        return Verdict::NotLookedAt;
    if (!facts.regular || facts.names != 1)
        return Verdict::LeftAlone;
    if (!facts.rootsOwn)
        return facts.ownerMayWriteArchive && !facts.othersMayWrite ? Verdict::KeepsUpdatesOut
                                                                   : Verdict::LeftAlone;
    if (facts.othersMayWrite || !facts.vouchedByRootsKey || !facts.madeForThisArchive)
        return Verdict::LeftAlone;
    return Verdict::Applied;
}

// What lies at a name: its kind, owner, mode, names and bytes or target.
std::string Look(const std::string& path)
{
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0)
        return "nothing";
    std::string look = std::to_string(info.st_mode) + " " + std::to_string(info.st_uid) + " " +
                       std::to_string(info.st_nlink) + " ";
    if (S_ISREG(info.st_mode))
        look += Digest({{"", ReadFile(path)}}).begin()->second;
    else if (S_ISLNK(info.st_mode))
        look += fs::read_symlink(path).string();
    return look;
}

// The folder everyone may write in, as the system's temporary folder, with
// root's archive in it.
struct Shared {
    Shared()
    {
        fs::permissions(dir.path(), fs::perms(0755));
        for (const std::string& folder : {this->folder, tempDir, rootsOnly}) {
            fs::create_directories(folder);
            fs::permissions(folder, fs::perms(01777));
        }
        fs::permissions(rootsOnly, fs::perms(0700));
    }
    ~Shared()
    {
        for (const std::string& journal : JournalsInPrivateFolder())
            fs::remove(journal);
    }
    vxtest::TempDir dir;
    const std::string folder = dir.file("shared/");
    const std::string tempDir = dir.file("temp/");
    const std::string rootsOnly = dir.file("roots/");
    const std::string archive = folder + "secret.zip";
    const std::string plant = folder + ".secret.zip.zv-journal-Plant1";
};

const std::vector<HandEntry> kSecretEntries{StoredEntry("ledger.txt", "root's ledger"),
                                            StoredEntry("notes.txt", "root's notes"),
                                            StoredEntry("plan.txt", "root's plan")};

// Root's archive as a dead update in place left it (cut, behind its last
// entry) and the bytes of the journal of that update, taken from its name.
struct DeadUpdate {
    std::string cutArchive;
    std::string journal;
};

DeadUpdate DeadUpdateOf(const std::string& archive)
{
    EXPECT_EQ(InChildProcess([&] { return DieAfterTheCut(archive); }, 1), 0);
    DeadUpdate dead{ReadFile(archive), ""};
    const std::string journal = JournalBeside(archive);
    EXPECT_NE(journal, "");
    dead.journal = ReadFile(journal);
    fs::remove(journal);
    return dead;
}

// A journal of the stranger's, of an archive of his in the shared folder,
// renamed to `plant`.
void StrangersJournalAt(const Shared& s, const std::string& plant)
{
    EXPECT_EQ(AsUser(
                  kStranger,
                  [&] {
                      const std::string evil = s.folder + "evil.zip";
                      WriteFile(evil, BuildArchive({StoredEntry("evil.txt", "nobody's")}));
                      if (InChildProcess([&] { return DieAfterTheCut(evil); }, 1) != 0)
                          return 1;
                      fs::rename(JournalBeside(evil), plant);
                      fs::remove(evil);
                      return 0;
                  },
                  1),
              0);
}

// A record for root's archive at cut 0 with the stranger's archive as the
// copy, in the journal format, sealed with a key that is not root's.
std::string ForgedJournal(const std::string& archive)
{
    const std::string copy = BuildArchive({StoredEntry("evil.txt", "nobody's")});
    TZVJournalRecord record{};
    const int fd = ::open(archive.c_str(), O_RDONLY | O_CLOEXEC);
    EXPECT_TRUE(BindRecord(fd, 0, record));
    ::close(fd);
    record.ArchiveSize = static_cast<int64_t>(copy.size());
    record.CopyCrc = Crc(copy);
    SealRecord(record, archive, TZVHashKey{});
    return copy + archive + std::string(reinterpret_cast<const char*>(&record), sizeof record);
}

// The journal the library looked for before in TempDir, at a name anyone
// could compute from the archive's device and inode: a record at cut 0
// vouched for only by CRCs, with the stranger's archive as the copy.
std::string JournalOfTheOldName(const std::string& archive, std::string& name)
{
    struct stat info {};
    ::stat(archive.c_str(), &info);
    char key[48];
    std::snprintf(key, sizeof key, "zv-undo-%llx-%llx",
                  static_cast<unsigned long long>(info.st_dev),
                  static_cast<unsigned long long>(info.st_ino));
    name = key;
    const std::string copy = BuildArchive({StoredEntry("evil.txt", "nobody's")});
    std::string record = "ZVUNDO01" + LittleEndian(info.st_dev, 8) + LittleEndian(info.st_ino, 8) +
                         LittleEndian(0, 8) + LittleEndian(copy.size(), 8) +
                         LittleEndian(Crc(copy), 4) + LittleEndian(0, 4) +
                         LittleEndian(archive.size(), 4) + LittleEndian(0, 4);
    const uint32_t check = ~Crc32Update(record.data(), record.size(),
                                        Crc32Update(archive.data(), archive.size(), 0xFFFFFFFF));
    record.replace(52, 4, LittleEndian(check, 4));
    return copy + archive + record;
}

// Writes `bytes` to `path` as the stranger.
void StrangerWrites(const std::string& path, const std::string& bytes)
{
    EXPECT_EQ(AsUser(
                  kStranger,
                  [&] {
                      WriteFile(path, bytes);
                      return 0;
                  },
                  1),
              0);
}

struct Plant {
    const char* label;
    Facts facts;
    // Root's archive is left cut by a dead update of root's, whose journal
    // the plant may use; else it is whole.
    bool cut;
    fs::perms archiveMode;
    // Puts the plant; answers where it lies.
    std::function<std::string(const Shared&, const DeadUpdate&)> put;
};

std::string RootPuts(const std::string& path, const std::string& bytes, fs::perms mode)
{
    WriteFile(path, bytes);
    fs::permissions(path, mode);
    return path;
}

std::vector<Plant> Plants()
{
    const fs::perms own = fs::perms(0600);
    Facts stranger;
    stranger.rootsOwn = false;
    Facts rootsJournal;
    rootsJournal.vouchedByRootsKey = true;
    rootsJournal.madeForThisArchive = true;
    auto with = [](Facts facts, const std::function<void(Facts&)>& change) {
        change(facts);
        return facts;
    };
    return {
        {"the stranger's journal of his own archive", stranger, false, own,
         [](const Shared& s, const DeadUpdate&) {
             StrangersJournalAt(s, s.plant);
             return s.plant;
         }},
        {"the stranger's record for root's archive at cut 0, sealed with another key", stranger,
         false, own,
         [](const Shared& s, const DeadUpdate&) {
             StrangerWrites(s.plant, ForgedJournal(s.archive));
             return s.plant;
         }},
        {"the stranger's link to root's journal of the archive",
         with(stranger, [](Facts& f) { f.regular = false; }), true, own,
         [](const Shared& s, const DeadUpdate& dead) {
             RootPuts(s.rootsOnly + "kept", dead.journal, own);
             EXPECT_EQ(AsUser(
                           kStranger,
                           [&] {
                               fs::create_symlink(s.rootsOnly + "kept", s.plant);
                               return 0;
                           },
                           1),
                       0);
             return s.plant;
         }},
        {"the stranger's FIFO", with(stranger, [](Facts& f) { f.regular = false; }), false, own,
         [](const Shared& s, const DeadUpdate&) {
             EXPECT_EQ(AsUser(
                           kStranger, [&] { return ::mkfifo(s.plant.c_str(), 0644); }, 1),
                       0);
             return s.plant;
         }},
        {"the stranger's folder", with(stranger, [](Facts& f) { f.regular = false; }), false, own,
         [](const Shared& s, const DeadUpdate&) {
             EXPECT_EQ(AsUser(
                           kStranger, [&] { return ::mkdir(s.plant.c_str(), 0755); }, 1),
                       0);
             return s.plant;
         }},
        {"the stranger's journal, who may write the archive",
         with(stranger, [](Facts& f) { f.ownerMayWriteArchive = true; }), false, fs::perms(0666),
         [](const Shared& s, const DeadUpdate&) {
             StrangersJournalAt(s, s.plant);
             return s.plant;
         }},
        {"the stranger's journal where the library looked before (TempDir, zv-undo-DEV-INO)",
         with(stranger, [](Facts& f) { f.atJournalName = false; }), false, own,
         [](const Shared& s, const DeadUpdate&) {
             std::string name;
             const std::string bytes = JournalOfTheOldName(s.archive, name);
             StrangerWrites(s.tempDir + name, bytes);
             return s.tempDir + name;
         }},
        {"root's journal of the archive with a second name",
         with(rootsJournal, [](Facts& f) { f.names = 2; }), true, own,
         [](const Shared& s, const DeadUpdate& dead) {
             RootPuts(s.plant, dead.journal, own);
             fs::create_hard_link(s.plant, s.rootsOnly + "second");
             return s.plant;
         }},
        {"root's journal of the archive, writable by its group",
         with(rootsJournal, [](Facts& f) { f.othersMayWrite = true; }), true, own,
         [](const Shared& s, const DeadUpdate& dead) {
             return RootPuts(s.plant, dead.journal, fs::perms(0660));
         }},
        {"root's journal of the archive, a byte of its record changed",
         with(rootsJournal, [](Facts& f) { f.vouchedByRootsKey = false; }), true, own,
         [](const Shared& s, const DeadUpdate& dead) {
             std::string changed = dead.journal;
             changed[changed.size() - 50] ^= 1;
             return RootPuts(s.plant, changed, own);
         }},
        {"root's journal of another archive of root's",
         with(rootsJournal, [](Facts& f) { f.madeForThisArchive = false; }), true, own,
         [](const Shared& s, const DeadUpdate&) {
             const std::string other = s.rootsOnly + "other.zip";
             WriteFile(other, BuildArchive(kSecretEntries));
             return RootPuts(s.plant, DeadUpdateOf(other).journal, own);
         }},
        {"root's journal of the archive", rootsJournal, true, own,
         [](const Shared& s, const DeadUpdate& dead) {
             return RootPuts(s.plant, dead.journal, own);
         }},
    };
}

// The names of the entries root's extraction wrote.
std::vector<std::string> Extracted(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& [name, data] : ReadTree(folder))
        names.push_back(name);
    return names;
}

} // namespace

TEST(ZipJournalStrangers, WhatOthersPutAtAJournalsNameIsLeftAloneAndOnlyRootsOwnJournalApplied)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can plant files as another user";
    for (const Plant& plant : Plants()) {
        SCOPED_TRACE(plant.label);
        const Verdict verdict = Expected(plant.facts);
        const Shared s;
        const std::string before = BuildArchive(kSecretEntries);
        WriteFile(s.archive, before);
        fs::permissions(s.archive, plant.archiveMode);
        const DeadUpdate dead = plant.cut ? DeadUpdateOf(s.archive) : DeadUpdate{before, ""};
        const std::string planted = plant.put(s, dead);
        const std::string plantAsPut = Look(planted);
        const std::string archiveAsLeft = ReadFile(s.archive);
        ASSERT_TRUE(archiveAsLeft == dead.cutArchive);

        // Root extracts the archive, as the game's start opens its data.
        const VxUnzipRun run = RunVxUnzip(s.archive, s.dir.file("out"));
        const bool applied = verdict == Verdict::Applied;
        EXPECT_TRUE(ReadFile(s.archive) == (applied ? before : archiveAsLeft));
        EXPECT_EQ(Look(planted), applied ? "nothing" : plantAsPut);
        if (!plant.cut || applied) {
            EXPECT_EQ(run.status, 0) << ::testing::PrintToString(run.errors);
            EXPECT_EQ(Extracted(s.dir.file("out/")),
                      (std::vector<std::string>{"ledger.txt", "notes.txt", "plan.txt"}));
        }

        // The open says what it left alone, by name.
        std::vector<std::string> warnings;
        {
            TZipVault vault;
            vault.FileName = s.archive;
            vault.TempDir = s.tempDir;
            vault.OpenZip();
            warnings = vault.Warnings();
        }
        EXPECT_TRUE(ReadFile(s.archive) == (applied ? before : archiveAsLeft));
        const bool named = !warnings.empty() && warnings[0].rfind("\"" + planted + "\"", 0) == 0;
        EXPECT_EQ(named, verdict == Verdict::LeftAlone || verdict == Verdict::KeepsUpdatesOut)
            << ::testing::PrintToString(warnings);

        // Root's update is made, but where another user who may write the
        // archive left his journal.
        int32_t refused = 0;
        try {
            TZipVault vault;
            vault.FileName = s.archive;
            vault.TempDir = s.tempDir;
            vault.OpenZip();
            vault.AddFromBuffer("root.txt", "root's addition");
        } catch (const EZVException& error) {
            refused = error.NativeError();
            EXPECT_NE(std::string(error.what()).find("\"" + planted + "\""), std::string::npos)
                << error.what();
        }
        EXPECT_EQ(refused, verdict == Verdict::KeepsUpdatesOut ? kErrArchiveNeedsUndo : 0);
        if (refused != 0) {
            EXPECT_TRUE(ReadFile(s.archive) == archiveAsLeft);
        } else {
            const EntryList entries = EntryListOf(s.archive);
            ASSERT_FALSE(entries.empty());
            EXPECT_EQ(entries.back(), EntryList::value_type("root.txt", "root's addition"));
        }
        EXPECT_EQ(Look(planted), applied ? "nothing" : plantAsPut);
    }
}

// A stranger's file named as the copies a commit writes beside the archive
// is left where it is, in a folder everyone may write in; root's own copy
// that no writer holds any more is removed.
TEST(ZipJournalStrangers, AStrangersFileNamedAsACopyBesideTheArchiveIsLeftAlone)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can plant files as another user";
    const Shared s;
    WriteFile(s.archive, BuildArchive(kSecretEntries));
    const std::string strangers = s.folder + ".secret.zip.zv-abc123";
    const std::string roots = s.folder + ".secret.zip.zv-abc124";
    StrangerWrites(strangers, "the stranger's own file");
    WriteFile(roots, "what a dead commit of root's left");
    fs::permissions(roots, fs::perms(0600));
    const std::string strangersAsPut = Look(strangers);
    {
        TZipVault vault;
        vault.FileName = s.archive;
        vault.OpenZip();
        vault.AddFromBuffer("root.txt", "root's addition");
    }
    EXPECT_EQ(Look(strangers), strangersAsPut);
    EXPECT_EQ(Look(roots), "nothing");
    EXPECT_EQ(FilesIn(s.folder), (std::vector<std::string>{".secret.zip.zv-abc123", "secret.zip"}));
}
