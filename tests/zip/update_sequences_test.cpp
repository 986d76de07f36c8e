// Seeded random lives of one archive file. The file starts as a hand-made
// archive (stored, deflated and streamed entries, a folder) or as nothing,
// which OpenZip of the missing name or OpenZipMode(fmCreate) creates; then
// one or two archivers open it, update it (deletes, renames and adds over
// neighbouring, case-twin, folder and "./" names, in updates ended by
// EndUpdate or by the close, or made at once outside an update), read every
// entry back between and after commits, close it and open it again.
//
// The test's own model says what each call must do: which change is
// refused and with which error, what each archiver reads, that a read
// leaves the file byte for byte, that an update is refused while the other
// archiver's update holds the archive, and that one begun on an archive the
// other archiver committed since this one read it is refused, never
// committing over that commit. After each commit and close nothing lies
// beside the archive, and it holds the model's entries for a fresh
// archiver and for the system's unzip (its test, the names it lists and
// the bytes it extracts with -p, once for the whole archive); after each
// commit also after each kind of repair, with an add behind it walked from
// the front.
//
// 40 sequences from seed 9300 run by default; VX_ZIP_SEQUENCE_SEED and
// VX_ZIP_SEQUENCES choose others (VX_ZIP_SEQUENCES=3000 searches long).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"
#include "zip/zip_vault.h"
#include "zip_fixtures.h"

using namespace zv;
using namespace ziptest;

namespace {

// The names the changes choose from: neighbours, case twins (Greek ones
// among them: small, capital and final sigma), folders, names below folders
// and files, and names with "./", which every way in stores without it.
const char* const kNames[] = {"a.txt",   "a.txu",   "A.TXT",        "b.txt",        "./b.txt",
                              "B.txt",   "c.bin",   "./c.bin",      "d/",           "D/",
                              "d",       "d/x.txt", "d/X.TXT",      "e/",           "a.txt/y",
                              "new.txt", "n/m.txt", "\xCF\x83.txt", "\xCE\xA3.TXT", "\xCF\x82.txt"};

bool IsFolderName(const std::string& name)
{
    return !name.empty() && name.back() == '/';
}

// The form every way into an archive stores a name in: a backslash as "/",
// and no "." or empty part in front of a "/".
std::string Stored(std::string name)
{
    std::replace(name.begin(), name.end(), '\\', '/');
    std::string stored;
    size_t at = 0;
    for (size_t slash = name.find('/'); slash != std::string::npos;
         at = slash + 1, slash = name.find('/', at)) {
        const std::string part = name.substr(at, slash - at);
        if (!part.empty() && part != ".")
            stored += part + "/";
    }
    return stored + name.substr(at);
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

// The file or folder extraction writes an entry of that name to, as places
// compare: without empty and "." parts, a trailing "/" or case.
std::string PlaceOf(const std::string& name)
{
    std::string place;
    std::istringstream parts(name);
    for (std::string part; std::getline(parts, part, '/');)
        if (!part.empty() && part != ".")
            place += (place.empty() ? "" : "/") + part;
    return Lower(place);
}

bool LiesBelow(const std::string& place, const std::string& folder)
{
    return place.size() > folder.size() && place.compare(0, folder.size(), folder) == 0 &&
           place[folder.size()] == '/';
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

// Whether an entry of that name would be extracted where an entry other
// than the one at `self` is, over entries lying below it as a file, or
// below another entry's file.
bool PlaceIsTaken(const EntryList& entries, const std::string& name, int32_t self)
{
    const std::string place = PlaceOf(name);
    for (size_t i = 0; i < entries.size(); ++i) {
        if (static_cast<int32_t>(i) == self)
            continue;
        const std::string other = PlaceOf(entries[i].first);
        if (other == place || (!IsFolderName(name) && LiesBelow(other, place)) ||
            (!IsFolderName(entries[i].first) && LiesBelow(place, other)))
            return true;
    }
    return false;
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
        const std::string place = PlaceOf(entry.Name);
        for (int32_t j = 0; j < archiver.Count(); ++j) {
            const std::string& name = archiver.Entry(j).Name;
            const std::string other = PlaceOf(name);
            if (j > i && other == place)
                faults.push_back("\"" + entry.Name + "\" and \"" + name +
                                 "\" are extracted to one place");
            if (!entry.IsDirectory() && j != i && LiesBelow(other, place))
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

// One change of an update.
struct EntryChange {
    enum Kind { Delete, Rename, Add } kind;
    std::string name;
    std::string to;   // a rename's new name
    std::string data; // an add's bytes
};

std::string Describe(const EntryChange& change)
{
    switch (change.kind) {
    case EntryChange::Delete:
        return "delete " + change.name;
    case EntryChange::Rename:
        return "rename " + change.name + " to " + change.to;
    case EntryChange::Add:
        return "add " + change.name + " (" + std::to_string(change.data.size()) + " bytes)";
    }
    return "";
}

// The model of a change: makes it in `entries` and answers 0, or answers
// the error it must be refused with and leaves them.
int32_t Apply(EntryList& entries, const EntryChange& change)
{
    switch (change.kind) {
    case EntryChange::Delete:
        // Deletes the entries of exactly that name.
        entries.erase(std::remove_if(entries.begin(), entries.end(),
                                     [&](const auto& entry) { return entry.first == change.name; }),
                      entries.end());
        return 0;
    case EntryChange::Rename: {
        // The entry of the name as given, else of the form names are stored in.
        int32_t at = IndexOfName(entries, change.name);
        if (at < 0)
            at = IndexOfName(entries, Stored(change.name));
        if (at < 0)
            return kErrEntryNotFound;
        auto& [name, data] = entries[static_cast<size_t>(at)];
        // A folder keeps the "/" of its name.
        const std::string stored = Stored(change.to);
        const std::string to = IsFolderName(name) && !IsFolderName(stored) ? stored + "/" : stored;
        if (PlaceIsTaken(entries, to, at))
            return kErrEntryNameTaken;
        if (IsFolderName(to) && !data.empty())
            return kErrFolderNameForData;
        name = to;
        return 0;
    }
    case EntryChange::Add: {
        const std::string name = Stored(change.name);
        if (IsFolderName(name) && !change.data.empty())
            return kErrFolderNameForData;
        // An add of a name the archive holds replaces that entry.
        const int32_t at = IndexOfName(entries, name);
        if (PlaceIsTaken(entries, name, at))
            return kErrEntryNameTaken;
        if (at < 0)
            entries.emplace_back(name, change.data);
        else
            entries[static_cast<size_t>(at)] = {name, change.data};
        return 0;
    }
    }
    return 0;
}

// The change made through the archiver.
void Make(TZipVault& vault, const EntryChange& change)
{
    switch (change.kind) {
    case EntryChange::Delete:
        vault.OnConfirmProcessFile = [&](TZVBaseArchiver&, const std::string& asked,
                                         TZVProcessOperation,
                                         bool& confirm) { confirm = asked == change.name; };
        vault.DeleteFiles("*");
        vault.OnConfirmProcessFile = nullptr;
        return;
    case EntryChange::Rename:
        vault.RenameEntry(change.name, change.to);
        return;
    case EntryChange::Add:
        vault.AddFromBuffer(change.name, change.data);
        return;
    }
}

// What a call did: 0, or the error it raised and its message.
struct CallResult {
    int32_t error = 0;
    std::string message;
};

CallResult ResultOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const EZVException& error) {
        return {error.NativeError(), error.what()};
    }
    return {};
}

// The archive damaged by a repair's kind: bytes before it (also with a
// damaged field in its first local header), both entry counts 0, its end
// record cut off, its first central header's signature broken, or the file
// cut short, as an interrupted download leaves it, within an entry's data
// or its local header's name (the last four rebuild the directory from the
// local headers).
enum class Damage {
    Stub,
    StubAndFirstLocalHeaderDamaged,
    CountZero,
    EndRecordCut,
    CentralSignatureBroken,
    CutInsideData,
    CutInsideLocalHeader
};

// Where an entry's local header and data lie, from the central directory
// of an archive without Zip64 records or comment.
struct EntrySpan {
    size_t local;
    size_t data;
    size_t compressed;
};

std::vector<EntrySpan> Spans(const std::string& archive)
{
    std::vector<EntrySpan> spans;
    const size_t end = archive.size() - 22;
    size_t central = LittleEndianAt(archive, end + 16, 4);
    for (size_t i = 0; i < LittleEndianAt(archive, end + 10, 2); ++i) {
        const size_t local = LittleEndianAt(archive, central + 42, 4);
        spans.push_back({local,
                         local + 30 + LittleEndianAt(archive, local + 26, 2) +
                             LittleEndianAt(archive, local + 28, 2),
                         LittleEndianAt(archive, central + 20, 4)});
        central += 46 + LittleEndianAt(archive, central + 28, 2) +
                   LittleEndianAt(archive, central + 30, 2) +
                   LittleEndianAt(archive, central + 32, 2);
    }
    return spans;
}

// The entry a cut goes into: the middle one of those that hold data, or -1.
int32_t EntryToCut(const std::string& archive)
{
    std::vector<int32_t> holding;
    const std::vector<EntrySpan> spans = Spans(archive);
    for (size_t i = 0; i < spans.size(); ++i)
        if (spans[i].compressed > 0)
            holding.push_back(static_cast<int32_t>(i));
    return holding.empty() ? -1 : holding[holding.size() / 2];
}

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
    case Damage::CutInsideData: {
        const EntrySpan span = Spans(archive)[static_cast<size_t>(EntryToCut(archive))];
        return archive.substr(0, span.data + span.compressed / 2);
    }
    case Damage::CutInsideLocalHeader: {
        const EntrySpan span = Spans(archive)[static_cast<size_t>(EntryToCut(archive))];
        return archive.substr(0, span.local + 30 + LittleEndianAt(archive, span.local + 26, 2) / 2);
    }
    }
    return archive;
}

// The entries of the model a damage leaves whole: all of them, or those in
// front of the entry a cut goes into.
EntryList WholeAfter(const std::string& archive, Damage damage, const EntryList& model)
{
    if (damage != Damage::CutInsideData && damage != Damage::CutInsideLocalHeader)
        return model;
    return EntryList(model.begin(), model.begin() + EntryToCut(archive));
}

// A read of an archive cut into an entry's data lists that entry after the
// whole ones, refuses to read it and names it in a warning.
void CheckCutEntry(TZipVault& vault, const std::string& name, const EntryList& whole)
{
    std::vector<std::string> names = Names(whole);
    names.push_back(name);
    ASSERT_EQ(Names(vault), names);
    TZVMemoryStream data;
    EXPECT_NE(ResultOf([&] { vault.ExtractEntryToStream(vault.Count() - 1, data); }).error, 0);
    const std::vector<std::string> warnings = vault.Warnings();
    EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(), [&](const std::string& line) {
        return line.rfind("\"" + name + "\" is damaged: ", 0) == 0;
    })) << ::testing::PrintToString(warnings);
}

// The repaired archive reads the model's entries that the damage left whole
// (and names an entry cut short), and an entry added to it keeps them all
// and leaves an archive a reader walks from the front: its entries, then
// one directory and one end record.
void CheckRepair(const std::string& archive, Damage damage, const EntryList& model)
{
    const std::string bytes = Damaged(archive, damage);
    const EntryList whole = WholeAfter(archive, damage, model);
    TZVMemoryStream stream(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    TZipVault vault;
    vault.OpenZipStream(stream);
    if (damage == Damage::CutInsideData) {
        CheckCutEntry(vault, model[whole.size()].first, whole);
        for (size_t i = 0; i < whole.size(); ++i) {
            TZVMemoryStream data;
            vault.ExtractEntryToStream(static_cast<int32_t>(i), data);
            EXPECT_EQ(ListDigest({{whole[i].first,
                                   std::string(data.Bytes().begin(), data.Bytes().end())}}),
                      ListDigest({whole[i]}));
        }
    } else {
        EXPECT_EQ(ListDigest(EntriesIn(vault)), ListDigest(whole));
    }
    EntryList added = whole;
    added.emplace_back("added after the repair.txt", "fresh");
    vault.AddFromBuffer(added.back().first, added.back().second);
    EXPECT_EQ(ListDigest(EntriesIn(vault)), ListDigest(added));
    vault.CloseZip();
    const bool stub = damage == Damage::Stub || damage == Damage::StubAndFirstLocalHeaderDamaged;
    EXPECT_EQ(LayoutFaults(std::string(stream.Bytes().begin(), stream.Bytes().end()),
                           stub ? kStub.size() : 0),
              std::vector<std::string>{});
}

void CheckRepairs(const std::string& bytes, const EntryList& model)
{
    for (const Damage damage :
         {Damage::Stub, Damage::StubAndFirstLocalHeaderDamaged, Damage::CountZero,
          Damage::EndRecordCut, Damage::CentralSignatureBroken, Damage::CutInsideData,
          Damage::CutInsideLocalHeader}) {
        // An archive without entries has no local header to be rebuilt
        // from, nor a central one to break; one without data none to cut.
        if (damage != Damage::CountZero && model.empty())
            continue;
        const bool cut = damage == Damage::CutInsideData || damage == Damage::CutInsideLocalHeader;
        if (cut && EntryToCut(bytes) < 0)
            continue;
        SCOPED_TRACE("repaired after damage " + std::to_string(static_cast<int>(damage)));
        CheckRepair(bytes, damage, model);
    }
}

// The system's unzip reads the archive as the model says: its test passes,
// it lists the model's names, and the bytes it extracts of all entries in
// one stream are the model's files' bytes one after the other. It warns of
// an archive without entries.
void CheckWithUnzip(const std::string& archive, const EntryList& model)
{
    if (!HaveInfoZip() || model.empty())
        return;
    const std::string quoted = Quote(archive);
    EXPECT_EQ(Shell("unzip -tq " + quoted), 0) << Output("unzip -t " + quoted + " 2>&1");
    std::string names;
    std::string bytes;
    for (const auto& [name, data] : model) {
        names += name + "\n";
        bytes += data;
    }
    EXPECT_EQ(Output("unzip -Z1 " + quoted), names);
    const std::string extracted = Output("unzip -p " + quoted);
    EXPECT_EQ(extracted.size(), bytes.size());
    EXPECT_TRUE(extracted == bytes) << "unzip -p extracts other bytes";
}

// One archiver on the archive file, and what the model says it holds.
struct Archiver {
    std::string label;
    TZipVault vault;
    bool open = false;
    bool updating = false;
    // Created, and its file not yet written by a commit or the close.
    bool unwritten = false;
    // Its entries as it read them or its last commit made them, and those
    // of its update.
    EntryList view;
    EntryList pending;
    // The archive's version it read or made.
    uint32_t versionRead = 0;
};

// One sequence: its generator, the archive, the model of the file's
// entries and the archivers on it.
class Life {
public:
    Life(uint32_t seed, std::string archive) : random_(seed), archive_(std::move(archive))
    {
        archivers_[0].label = "A";
        archivers_[1].label = "B";
    }

    // Half the sequences start from a random archive of some of "a.txt",
    // "b.txt", "c.bin", "d/" and "d/x.txt", some stored and some deflated,
    // some empty, some files streamed (their CRC and sizes in a data
    // descriptor); the others from no file at all.
    void Start()
    {
        std::filesystem::remove(archive_);
        twoArchivers_ = Pick(2) == 0;
        if (Pick(2) == 0)
            return;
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
            committed_.emplace_back(name, data);
        }
        WriteFile(archive_, BuildArchive(hand));
        exists_ = true;
    }

    // One action of one archiver, chosen among those its state allows.
    void Step()
    {
        Archiver& archiver = archivers_[twoArchivers_ ? Pick(2) : 0];
        if (!archiver.open)
            Open(archiver);
        else if (archiver.updating)
            Choose(archiver, {{3, &Life::Operate}, {2, &Life::EndUpdate}, {1, &Life::Close}});
        else
            Choose(archiver, {{3, &Life::Begin},
                              {2, &Life::ReadBack},
                              {1, &Life::ChangeAtOnce},
                              {1, &Life::Close}});
    }

    // Closes the archivers still open, committing their updates.
    void End()
    {
        for (Archiver& archiver : archivers_)
            if (archiver.open)
                Close(archiver);
        CheckFile(false);
    }

    const std::string& Log() const { return log_; }
    uint32_t Pick(uint32_t choices) { return static_cast<uint32_t>(random_() % choices); }

private:
    using Action = void (Life::*)(Archiver&);

    void Choose(Archiver& archiver, std::initializer_list<std::pair<uint32_t, Action>> actions)
    {
        uint32_t total = 0;
        for (const auto& action : actions)
            total += action.first;
        uint32_t chosen = Pick(total);
        for (const auto& [weight, action] : actions) {
            if (chosen < weight) {
                (this->*action)(archiver);
                return;
            }
            chosen -= weight;
        }
    }

    Archiver& Other(Archiver& archiver)
    {
        return &archiver == &archivers_[0] ? archivers_[1] : archivers_[0];
    }

    void Note(const Archiver& archiver, const std::string& what)
    {
        log_ += archiver.label + ": " + what + "; ";
    }

    // An archiver whose directory was read before another one's commit.
    bool Stale(const Archiver& archiver) const { return archiver.versionRead != version_; }

    // What an update's start must be refused with: another archiver's
    // update holds the archive from its start to the end of its commit, and
    // an archive changed since this archiver read it is refused at the
    // latest by the commit.
    int32_t StartRefusal(Archiver& archiver)
    {
        if (Other(archiver).updating)
            return kErrArchiveBusy;
        return Stale(archiver) ? kErrArchiveChanged : 0;
    }

    bool AnyUnwritten() const { return archivers_[0].unwritten || archivers_[1].unwritten; }

    std::string Data()
    {
        const uint32_t sizes[] = {0, 1, 40, 700, 3000};
        return SampleData(sizes[Pick(5)], static_cast<uint32_t>(random_()));
    }

    // A name of the archive's (as often as not) or of the list.
    std::string Name(const EntryList& entries)
    {
        if (!entries.empty() && Pick(2) == 0)
            return entries[Pick(static_cast<uint32_t>(entries.size()))].first;
        return kNames[Pick(sizeof kNames / sizeof kNames[0])];
    }

    // A new name for a rename: often a folder's, also one no entry has.
    std::string NewName(const EntryList& entries)
    {
        static const char* const kFolders[] = {"d/", "D/", "e/", "f/", "a.txt/"};
        switch (Pick(4)) {
        case 0:
            return Name(entries);
        case 1:
            return kFolders[Pick(sizeof kFolders / sizeof kFolders[0])];
        default:
            return kNames[Pick(sizeof kNames / sizeof kNames[0])];
        }
    }

    EntryChange RandomChange(const EntryList& entries)
    {
        switch (Pick(4)) {
        case 0:
            return {EntryChange::Delete, Name(entries), "", ""};
        case 1:
            return {EntryChange::Rename, Name(entries), NewName(entries), ""};
        default:
            return {EntryChange::Add, Name(entries), "", Data()};
        }
    }

    // OpenZip reads an existing archive and creates a missing one;
    // OpenZipMode(fmCreate), the explicit new-archive call, makes a new
    // empty one whatever was there. Neither starts while the other
    // archiver has a new archive not yet written, nor does the create
    // while the other has the file open.
    void Open(Archiver& archiver)
    {
        Archiver& other = Other(archiver);
        if (other.unwritten)
            return;
        const bool create = !other.open && Pick(4) == 0;
        archiver.vault.FileName = archive_;
        const CallResult result = ResultOf([&] {
            if (create)
                archiver.vault.OpenZipMode(fmCreate);
            else
                archiver.vault.OpenZip();
        });
        Note(archiver, std::string(create ? "create" : exists_ ? "open" : "open (creates)"));
        ASSERT_EQ(result.error, 0) << result.message;
        archiver.open = true;
        if (create || !exists_) {
            exists_ = true;
            committed_.clear();
            ++version_;
            archiver.unwritten = true;
        }
        archiver.view = committed_;
        archiver.versionRead = version_;
        EXPECT_EQ(Names(archiver.vault), Names(archiver.view)) << log_;
    }

    // A begin while the other archiver's update holds the archive is
    // refused; one on an archive changed since it was read is refused, or
    // else its commit is.
    void Begin(Archiver& archiver)
    {
        const CallResult result = ResultOf([&] { archiver.vault.BeginUpdate(); });
        Note(archiver, "begin" + Refusal(result));
        const int32_t refusal = StartRefusal(archiver);
        if (result.error != 0 || refusal == kErrArchiveBusy) {
            EXPECT_EQ(result.error, refusal) << result.message;
            return;
        }
        archiver.updating = true;
        archiver.pending = archiver.view;
    }

    // One to three changes of the update, each made or refused as the
    // model says.
    void Operate(Archiver& archiver)
    {
        for (uint32_t count = 1 + Pick(3); count > 0; --count) {
            const EntryChange change = RandomChange(archiver.pending);
            const int32_t expected = Apply(archiver.pending, change);
            const CallResult result = ResultOf([&] { Make(archiver.vault, change); });
            Note(archiver, Describe(change) + Refusal(result));
            EXPECT_EQ(result.error, expected) << result.message;
            EXPECT_EQ(Names(archiver.vault), Names(archiver.pending)) << log_;
        }
    }

    void EndUpdate(Archiver& archiver)
    {
        const CallResult result = ResultOf([&] { archiver.vault.EndUpdate(); });
        Note(archiver, "end update" + Refusal(result));
        Committed(archiver, result);
        EXPECT_EQ(Names(archiver.vault), Names(archiver.view)) << log_;
    }

    // An add, delete or rename outside an update: an update of its own,
    // refused at its start as a begin is, else refused for the change, else
    // committed at once.
    void ChangeAtOnce(Archiver& archiver)
    {
        const EntryChange change = RandomChange(archiver.view);
        archiver.pending = archiver.view;
        const int32_t changeRefusal = Apply(archiver.pending, change);
        const CallResult result = ResultOf([&] { Make(archiver.vault, change); });
        Note(archiver, Describe(change) + " at once" + Refusal(result));
        const int32_t startRefusal = StartRefusal(archiver);
        if (startRefusal == kErrArchiveBusy ||
            (startRefusal != 0 && result.error == startRefusal)) {
            EXPECT_EQ(result.error, startRefusal) << result.message;
        } else if (changeRefusal != 0) {
            EXPECT_EQ(result.error, changeRefusal) << result.message;
        } else {
            archiver.updating = true;
            Committed(archiver, result);
        }
        EXPECT_EQ(Names(archiver.vault), Names(archiver.view)) << log_;
    }

    // The close commits an update still pending and writes a new archive
    // that had none; a refused commit is raised once the archive is closed.
    void Close(Archiver& archiver)
    {
        const bool updating = archiver.updating;
        const CallResult result = ResultOf([&] { archiver.vault.CloseZip(); });
        Note(archiver, "close" + Refusal(result));
        if (updating)
            Committed(archiver, result);
        else
            EXPECT_EQ(result.error, 0) << result.message;
        archiver.open = false;
        archiver.unwritten = false;
        CheckFile(false);
    }

    // The model of a commit: refused, the archive as the other archiver
    // left it, where this one read the archive before that one's commit;
    // else made, the archive then holding this update.
    void Committed(Archiver& archiver, const CallResult& result)
    {
        archiver.updating = false;
        if (Stale(archiver)) {
            EXPECT_EQ(result.error, kErrArchiveChanged)
                << "an archiver that read the archive before another one's commit committed "
                   "over it ("
                << (result.error ? result.message : "told it succeeded") << "); the archive holds "
                << ::testing::PrintToString(ListDigest(EntryListOf(archive_)))
                << ", the other's commit left " << ::testing::PrintToString(ListDigest(committed_));
            CheckFile(false);
            return;
        }
        EXPECT_EQ(result.error, 0) << result.message;
        EXPECT_EQ(archiver.vault.Warnings(), std::vector<std::string>{});
        committed_ = archiver.view = archiver.pending;
        archiver.versionRead = ++version_;
        archiver.unwritten = false;
        CheckFile(true);
    }

    // Every entry reads as this archiver read or wrote it, and the read
    // leaves the file byte for byte. An archiver whose directory is stale
    // reads the entries as it read them, or is refused.
    void ReadBack(Archiver& archiver)
    {
        Note(archiver, "read back");
        const std::string before = ReadFile(archive_);
        EXPECT_EQ(Names(archiver.vault), Names(archiver.view)) << log_;
        for (int32_t i = 0; i < archiver.vault.Count(); ++i) {
            TZVMemoryStream data;
            const CallResult result =
                ResultOf([&] { archiver.vault.ExtractEntryToStream(i, data); });
            if (result.error != 0 && Stale(archiver))
                continue;
            EXPECT_EQ(result.error, 0) << "entry " << i << ": " << result.message;
            const std::string read(data.Bytes().begin(), data.Bytes().end());
            EXPECT_EQ(ListDigest({{archiver.view[static_cast<size_t>(i)].first, read}}),
                      ListDigest({archiver.view[static_cast<size_t>(i)]}))
                << "entry " << i;
        }
        EXPECT_TRUE(ReadFile(archive_) == before) << "the read changed the archive file";
    }

    // Nothing lies beside the archive, and it holds the model's entries for
    // a fresh archiver and for the system's unzip, and after each kind of
    // repair when `repairs`; unless a new archive is still being made, or
    // the bytes are those already checked.
    void CheckFile(bool repairs)
    {
        const std::filesystem::path path(archive_);
        EXPECT_EQ(FilesIn(path.parent_path().string()),
                  std::vector<std::string>{path.filename().string()});
        if (AnyUnwritten())
            return;
        const std::string bytes = ReadFile(archive_);
        if (bytes == checked_)
            return;
        checked_ = bytes;
        TZipVault reread;
        reread.FileName = archive_;
        const CallResult result = ResultOf([&] { reread.OpenZip(); });
        ASSERT_EQ(result.error, 0) << result.message;
        EXPECT_EQ(ListDigest(EntriesIn(reread)), ListDigest(committed_));
        EXPECT_EQ(PlaceFaults(reread), std::vector<std::string>{});
        reread.CloseZip();
        CheckWithUnzip(archive_, committed_);
        if (repairs)
            CheckRepairs(bytes, committed_);
    }

    static std::string Refusal(const CallResult& result)
    {
        return result.error ? " refused (" + std::to_string(result.error) + ")" : "";
    }

    std::mt19937 random_;
    std::string archive_;
    bool twoArchivers_ = false;
    bool exists_ = false;
    // The file's entries as its last commit or creation left them, and how
    // many commits and creations that took.
    EntryList committed_;
    uint32_t version_ = 0;
    Archiver archivers_[2];
    std::string checked_;
    std::string log_;
};

uint32_t FromEnvironment(const char* name, uint32_t fallback)
{
    const char* value = std::getenv(name);
    return value ? static_cast<uint32_t>(std::strtoul(value, nullptr, 10)) : fallback;
}

} // namespace

TEST(ZipUpdateSequences, EveryStepOfAnArchivesLifeDoesWhatTheModelSays)
{
    const uint32_t firstSeed = FromEnvironment("VX_ZIP_SEQUENCE_SEED", 9300);
    const uint32_t sequences = FromEnvironment("VX_ZIP_SEQUENCES", 40);
    std::cout << "update sequences: seeds " << firstSeed << " to " << firstSeed + sequences - 1
              << std::endl;
    vxtest::TempDir dir;
    for (uint32_t seed = firstSeed; seed < firstSeed + sequences; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Life life(seed, dir.file("s.zip"));
        life.Start();
        for (uint32_t steps = 12 + life.Pick(24); steps > 0 && !::testing::Test::HasFailure();
             --steps)
            life.Step();
        if (!::testing::Test::HasFailure())
            life.End();
        if (::testing::Test::HasFailure()) {
            ADD_FAILURE() << "the sequence: " << life.Log();
            return;
        }
    }
}
