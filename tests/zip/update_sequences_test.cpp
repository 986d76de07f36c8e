// Seeded random sequences of deletes, renames, adds and replaces over a few
// entries with neighbouring, case-twin, folder and "./" names, committed in
// one or more updates, each commit checked against a model of what it
// should leave, and each archive also after a repair, with an add behind
// it walked from the front.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "test_support.h"
#include "zip/zip_vault.h"
#include "zip/zv_names.h"
#include "zip_fixtures.h"

using namespace zv;
using namespace ziptest;

namespace {

// The names the operations choose from: neighbours, case twins (Greek ones
// among them: small, capital and final sigma), folders, names below folders
// and files, and names with "./", which an add or a rename stores without it.
const char* const kNames[] = {"a.txt",   "a.txu",   "A.TXT",        "b.txt",        "./b.txt",
                              "B.txt",   "c.bin",   "./c.bin",      "d/",           "D/",
                              "d",       "d/x.txt", "d/X.TXT",      "e/",           "a.txt/y",
                              "new.txt", "n/m.txt", "\xCF\x83.txt", "\xCE\xA3.TXT", "\xCF\x82.txt"};

bool IsFolderName(const std::string& name)
{
    return !name.empty() && name.back() == '/';
}

// The name an add or a rename stores for a name of the list.
std::string Stored(const std::string& name)
{
    return name.rfind("./", 0) == 0 ? name.substr(2) : name;
}

// The name as names compare: ASCII letters in lower case, and the capital
// and final sigma as the small one.
std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* sigma : {"\xCE\xA3", "\xCF\x82"})
        for (size_t at = text.find(sigma); at != std::string::npos; at = text.find(sigma, at))
            text.replace(at, 2, "\xCF\x83");
    return text;
}

// The entry of that name, compared without case as the archive finds a
// name, or -1.
int32_t IndexOfName(const EntryList& entries, const std::string& name)
{
    for (size_t i = 0; i < entries.size(); ++i)
        if (Lower(entries[i].first) == Lower(name))
            return static_cast<int32_t>(i);
    return -1;
}

// What makes an archive's entries unsound to extract: a folder entry that
// holds data (readers drop it), two entries at one place, and an entry below
// another entry's file.
std::vector<std::string> PlaceFaults(TZVBaseArchiver& archiver)
{
    std::vector<std::string> faults;
    for (int32_t i = 0; i < archiver.Count(); ++i) {
        const TDirItem& entry = archiver.Entry(i);
        if (entry.IsDirectory() && entry.UncompressedSize() > 0)
            faults.push_back("\"" + entry.Name + "\" is a folder holding data");
        const std::string place = Lower(ExtractedPlaceOf(entry.Name));
        for (int32_t j = 0; j < archiver.Count(); ++j) {
            const std::string& name = archiver.Entry(j).Name;
            const std::string other = Lower(ExtractedPlaceOf(name));
            if (j > i && other == place)
                faults.push_back("\"" + entry.Name + "\" and \"" + name +
                                 "\" are extracted to one place");
            if (!entry.IsDirectory() && j != i && other.rfind(place + "/", 0) == 0)
                faults.push_back("\"" + name + "\" lies below the file \"" + entry.Name + "\"");
        }
    }
    return faults;
}

std::vector<std::string> Names(const EntryList& entries)
{
    std::vector<std::string> names;
    for (const auto& entry : entries)
        names.push_back(entry.first);
    return names;
}

std::vector<std::string> Names(TZVBaseArchiver& archiver)
{
    std::vector<std::string> names;
    for (int32_t i = 0; i < archiver.Count(); ++i)
        names.push_back(archiver.Entry(i).Name);
    return names;
}

// One sequence: its generator, the archive and the model of its entries.
class Sequence {
public:
    Sequence(uint32_t seed, const std::string& archive) : random_(seed), archive_(archive) {}

    // A random archive of some of "a.txt", "b.txt", "c.bin", "d/" and
    // "d/x.txt", some stored and some deflated, some empty, some files
    // streamed (their CRC and sizes in a data descriptor).
    void Start()
    {
        std::vector<HandEntry> hand;
        for (const char* name : {"a.txt", "b.txt", "d/", "d/x.txt", "c.bin"}) {
            if (Pick(3) == 0)
                continue;
            const bool folder = IsFolderName(name);
            const std::string data = folder ? "" : Data();
            hand.push_back(Pick(2) == 0 ? StoredEntry(name, data) : DeflatedEntry(name, data));
            if (folder)
                hand.back().externalAttributes = 0x10;
            else if (Pick(4) == 0)
                hand.back() = Streamed(hand.back());
            model_.emplace_back(name, data);
        }
        WriteFile(archive_, BuildArchive(hand));
    }

    // One update of 1 to 4 random operations; each is made or refused, the
    // model following what was made. With `leftPending` the update is not
    // ended, for the archive's close to commit it.
    void Update(TZipVault& vault, bool leftPending)
    {
        vault.BeginUpdate();
        for (uint32_t count = 1 + Pick(4); count > 0; --count) {
            Operate(vault);
            EXPECT_EQ(Names(vault), Names(model_)) << log_;
        }
        if (leftPending)
            log_ += "committed at the close; ";
        else
            vault.EndUpdate();
    }

    const EntryList& Model() const { return model_; }
    const std::string& Log() const { return log_; }
    uint32_t Pick(uint32_t choices) { return static_cast<uint32_t>(random_() % choices); }

private:
    std::string Data()
    {
        const uint32_t sizes[] = {0, 1, 40, 700, 3000};
        return SampleData(sizes[Pick(5)], static_cast<uint32_t>(random_()));
    }

    // A name of the model's (as often as not) or of the list.
    std::string Name()
    {
        if (!model_.empty() && Pick(2) == 0)
            return model_[Pick(static_cast<uint32_t>(model_.size()))].first;
        return kNames[Pick(sizeof kNames / sizeof kNames[0])];
    }

    // A new name for a rename: often a folder's, also one no entry has.
    std::string NewName()
    {
        static const char* const kFolders[] = {"d/", "D/", "e/", "f/", "a.txt/"};
        switch (Pick(4)) {
        case 0:
            return Name();
        case 1:
            return kFolders[Pick(sizeof kFolders / sizeof kFolders[0])];
        default:
            return kNames[Pick(sizeof kNames / sizeof kNames[0])];
        }
    }

    void Operate(TZipVault& vault)
    {
        const uint32_t kind = Pick(4);
        const std::string name = Name();
        try {
            if (kind == 0) {
                log_ += "delete " + name + "; ";
                Delete(vault, name);
            } else if (kind == 1) {
                const std::string to = NewName();
                log_ += "rename " + name + " to " + to + "; ";
                vault.RenameEntry(name, to);
                // A folder keeps the "/" of its name.
                std::string& renamed = model_[static_cast<size_t>(IndexOfName(model_, name))].first;
                renamed =
                    IsFolderName(renamed) && !IsFolderName(to) ? Stored(to) + "/" : Stored(to);
            } else {
                // An add of a name the archive holds replaces that entry.
                const std::string data = Data();
                log_ += "add " + name + " (" + std::to_string(data.size()) + " bytes); ";
                vault.AddFromBuffer(name, data);
                const int32_t at = IndexOfName(model_, Stored(name));
                if (at < 0)
                    model_.emplace_back(Stored(name), data);
                else
                    model_[static_cast<size_t>(at)] = {Stored(name), data};
            }
        } catch (const EZVException& error) {
            log_ += std::string("refused (") + std::to_string(error.NativeError()) + "); ";
        }
    }

    // Deletes the entries of exactly that name.
    void Delete(TZipVault& vault, const std::string& name)
    {
        vault.OnConfirmProcessFile = [&](TZVBaseArchiver&, const std::string& asked,
                                         TZVProcessOperation,
                                         bool& confirm) { confirm = asked == name; };
        vault.DeleteFiles("*");
        vault.OnConfirmProcessFile = nullptr;
        model_.erase(std::remove_if(model_.begin(), model_.end(),
                                    [&](const auto& entry) { return entry.first == name; }),
                     model_.end());
    }

    std::mt19937 random_;
    std::string archive_;
    EntryList model_;
    std::string log_;
};

// The archive damaged by a repair's kind: bytes before it (also with a
// damaged field in its first local header), both entry counts 0, its end
// record cut off, or its first central header's signature broken (the last
// two rebuild the directory from the local headers).
enum class Damage {
    Stub,
    StubAndFirstLocalHeaderDamaged,
    CountZero,
    EndRecordCut,
    CentralSignatureBroken
};

const std::string kStub = "MZ stub bytes in front of the archive, 41 of them.";

std::string Damaged(const std::string& archive, Damage damage)
{
    switch (damage) {
    case Damage::Stub:
        return kStub + archive;
    case Damage::StubAndFirstLocalHeaderDamaged: {
        std::string bytes = archive;
        bytes[10] = static_cast<char>(bytes[10] ^ 0x5A); // the first local header's time
        return kStub + bytes;
    }
    case Damage::CountZero: {
        std::string bytes = archive;
        for (size_t at : {bytes.size() - 22 + 8, bytes.size() - 22 + 10})
            bytes[at] = bytes[at + 1] = '\0';
        return bytes;
    }
    case Damage::EndRecordCut:
        return archive.substr(0, archive.size() - 22);
    case Damage::CentralSignatureBroken: {
        std::string bytes = archive;
        bytes[LittleEndianAt(bytes, bytes.size() - 22 + 16, 4) + 3] = '\0';
        return bytes;
    }
    }
    return archive;
}

// The repaired archive reads the model's entries, and an entry added to it
// keeps them all and leaves an archive a reader walks from the front: its
// entries, then one directory and one end record.
void CheckRepair(const std::string& archive, Damage damage, const EntryList& model)
{
    const std::string bytes = Damaged(archive, damage);
    TZVMemoryStream stream(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    TZipVault vault;
    vault.OpenZipStream(stream);
    EXPECT_EQ(ListDigest(EntriesIn(vault)), ListDigest(model));
    EntryList added = model;
    added.emplace_back("added after the repair.txt", "fresh");
    vault.AddFromBuffer(added.back().first, added.back().second);
    EXPECT_EQ(ListDigest(EntriesIn(vault)), ListDigest(added));
    vault.CloseZip();
    const bool stub = damage == Damage::Stub || damage == Damage::StubAndFirstLocalHeaderDamaged;
    EXPECT_EQ(LayoutFaults(std::string(stream.Bytes().begin(), stream.Bytes().end()),
                           stub ? kStub.size() : 0),
              std::vector<std::string>{});
}

uint32_t FromEnvironment(const char* name, uint32_t fallback)
{
    const char* value = std::getenv(name);
    return value ? static_cast<uint32_t>(std::strtoul(value, nullptr, 10)) : fallback;
}

} // namespace

// After each commit of a sequence (by EndUpdate, or by the close of an
// update left pending) the archive holds exactly the entries the model
// says, in order and with their bytes, none of them a folder holding data
// or extracted where another is, and the system's test passes; after a stub
// in front (also of a damaged first local header), a count of 0, a cut end
// record or a broken central signature the component reads the same
// entries, and an add keeps them all in an archive that walks cleanly from
// the front.
// VX_ZIP_SEQUENCE_SEED and VX_ZIP_SEQUENCES choose other sequences.
TEST(ZipUpdateSequences, EachCommitLeavesWhatTheModelSaysAlsoAfterARepair)
{
    const uint32_t firstSeed = FromEnvironment("VX_ZIP_SEQUENCE_SEED", 9300);
    const uint32_t sequences = FromEnvironment("VX_ZIP_SEQUENCES", 300);
    std::cout << "update sequences: seeds " << firstSeed << " to " << firstSeed + sequences - 1
              << std::endl;
    vxtest::TempDir dir;
    const std::string archive = dir.file("s.zip");
    for (uint32_t seed = firstSeed; seed < firstSeed + sequences; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Sequence sequence(seed, archive);
        sequence.Start();
        for (uint32_t commits = 1 + sequence.Pick(3); commits > 0; --commits) {
            {
                TZipVault vault;
                vault.FileName = archive;
                vault.OpenZip();
                const bool leftPending = sequence.Pick(4) == 0;
                try {
                    sequence.Update(vault, leftPending);
                    if (leftPending)
                        vault.CloseZip();
                } catch (const EZVException& error) {
                    ADD_FAILURE() << "the commit failed: " << error.what();
                }
                EXPECT_EQ(vault.Warnings(), std::vector<std::string>{});
                vault.CloseZip();
            }
            const EntryList& model = sequence.Model();
            {
                TZipVault reread;
                reread.FileName = archive;
                reread.OpenZip();
                EXPECT_EQ(ListDigest(EntriesIn(reread)), ListDigest(model)) << sequence.Log();
                EXPECT_EQ(PlaceFaults(reread), std::vector<std::string>{}) << sequence.Log();
                reread.CloseZip();
            }
            // The system's test warns of an archive without entries.
            if (HaveInfoZip() && !model.empty()) {
                EXPECT_EQ(Shell("unzip -tq " + Quote(archive)), 0)
                    << sequence.Log() << Output("unzip -t " + Quote(archive) + " 2>&1");
            }
            const std::string bytes = ReadFile(archive);
            for (const Damage damage :
                 {Damage::Stub, Damage::StubAndFirstLocalHeaderDamaged, Damage::CountZero,
                  Damage::EndRecordCut, Damage::CentralSignatureBroken}) {
                // An archive without entries has no local header to be
                // rebuilt from, nor a central one to break.
                if (damage != Damage::CountZero && model.empty())
                    continue;
                SCOPED_TRACE("repaired after damage " + std::to_string(static_cast<int>(damage)));
                CheckRepair(bytes, damage, model);
            }
            if (::testing::Test::HasFailure()) {
                ADD_FAILURE() << "the sequence: " << sequence.Log();
                return;
            }
        }
    }
}
