// Two writers updating one archive: two archivers of this process, or two
// processes, each opening the archive, beginning an update, making its
// change and ending the update, with their steps interleaved in every
// order. A model of the archive's hold and versions says for each order
// which steps are refused and what the archive holds at the end: both
// updates, or the one that was not refused. Never are both told they
// succeeded while one of them is lost.

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"
#include "zip/zip_vault.h"
#include "zip/zv_file_faults.h"
#include "zip_fixtures.h"

using namespace zv;
using namespace ziptest;
namespace fs = std::filesystem;

namespace {

enum class Step : uint8_t { Open, Begin, Change, End, Close };
constexpr Step kUpdateSteps[] = {Step::Open, Step::Begin, Step::Change, Step::End};
constexpr size_t kStepCount = std::size(kUpdateSteps);

// A writer's change, applied to an archiver and to the model's entries.
struct Change {
    const char* label;
    std::function<void(TZipVault&)> make;
    std::function<void(std::map<std::string, std::string>&)> apply;
};

Change Adding(const std::string& name, const std::string& data)
{
    return {"adds", [=](TZipVault& vault) { vault.AddFromBuffer(name, data); },
            [=](std::map<std::string, std::string>& entries) { entries[name] = data; }};
}

Change Deleting(const std::string& name)
{
    return {"deletes", [=](TZipVault& vault) { vault.DeleteFiles(name); },
            [=](std::map<std::string, std::string>& entries) { entries.erase(name); }};
}

// One step on an archiver; answers 0, or the native error it raised.
int32_t RunStep(TZipVault& vault, const std::string& archive, const Change& change, Step step)
{
    try {
        switch (step) {
        case Step::Open:
            vault.FileName = archive;
            vault.OpenZip();
            break;
        case Step::Begin:
            vault.BeginUpdate();
            break;
        case Step::Change:
            change.make(vault);
            break;
        case Step::End:
            vault.EndUpdate();
            break;
        case Step::Close:
            vault.CloseZip();
            break;
        }
    } catch (const EZVException& error) {
        return error.NativeError();
    }
    return 0;
}

class Writer {
public:
    virtual ~Writer() = default;
    virtual int32_t Run(Step step) = 0;
};

// A writer that is an archiver of this process, made anew after each close
// as a program that starts over would be.
class LocalWriter : public Writer {
public:
    LocalWriter(std::string archive, Change change)
        : archive_(std::move(archive)), change_(std::move(change)),
          vault_(std::make_unique<TZipVault>())
    {
    }
    int32_t Run(Step step) override
    {
        const int32_t answer = RunStep(*vault_, archive_, change_, step);
        if (step == Step::Close)
            vault_ = std::make_unique<TZipVault>();
        return answer;
    }

private:
    std::string archive_;
    Change change_;
    std::unique_ptr<TZipVault> vault_;
};

// A writer that is an archiver of this process on a file stream of its own,
// which it opens the archive file as (OpenZipStream), and closes after the
// archiver.
class StreamWriter : public Writer {
public:
    StreamWriter(std::string archive, Change change)
        : archive_(std::move(archive)), change_(std::move(change)),
          vault_(std::make_unique<TZipVault>())
    {
    }
    int32_t Run(Step step) override
    {
        if (step != Step::Open) {
            const int32_t answer = RunStep(*vault_, archive_, change_, step);
            if (step == Step::Close) {
                vault_ = std::make_unique<TZipVault>();
                stream_.reset();
            }
            return answer;
        }
        try {
            stream_ = std::make_unique<TZVFileStream>(archive_, fmOpenReadWrite);
            vault_->OpenZipStream(*stream_);
        } catch (const EZVException& error) {
            return error.NativeError();
        }
        return 0;
    }

private:
    std::string archive_;
    Change change_;
    std::unique_ptr<TZipVault> vault_;
    std::unique_ptr<TZVFileStream> stream_;
};

// Moves `size` bytes with `move(done)`, a read or write of what is left
// after `done` bytes, going on after an interruption; false when the pipe
// ended first.
template <typename Move> bool MoveAll(size_t size, Move move)
{
    for (size_t done = 0; done < size;) {
        const ssize_t moved = move(done);
        if (moved < 0 && errno == EINTR)
            continue;
        if (moved <= 0)
            return false;
        done += static_cast<size_t>(moved);
    }
    return true;
}

bool WriteAll(int fd, const void* data, size_t size)
{
    const auto* bytes = static_cast<const uint8_t*>(data);
    return MoveAll(size, [&](size_t done) { return ::write(fd, bytes + done, size - done); });
}

bool ReadAll(int fd, void* data, size_t size)
{
    auto* bytes = static_cast<uint8_t*>(data);
    return MoveAll(size, [&](size_t done) { return ::read(fd, bytes + done, size - done); });
}

// A writer that is another process: it runs each step it is handed through
// a pipe and answers through another, so the two processes take turns at
// the points the test chooses, with no waiting on time.
class ChildWriter : public Writer {
public:
    ChildWriter(const std::string& archive, const Change& change)
    {
        int steps[2];
        int answers[2];
        if (::pipe(steps) != 0 || ::pipe(answers) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(steps[1]);
            ::close(answers[0]);
            Serve(archive, change, steps[0], answers[1]);
        }
        ::close(steps[0]);
        ::close(answers[1]);
        steps_ = steps[1];
        answers_ = answers[0];
    }
    ~ChildWriter() override
    {
        ::close(steps_); // the child ends at the end of its steps
        ::close(answers_);
        if (pid_ > 0)
            ::waitpid(pid_, nullptr, 0);
    }
    ChildWriter(const ChildWriter&) = delete;
    ChildWriter& operator=(const ChildWriter&) = delete;

    // -1 when the child could not be reached.
    int32_t Run(Step step) override
    {
        int32_t answer = -1;
        if (!WriteAll(steps_, &step, sizeof step) || !ReadAll(answers_, &answer, sizeof answer))
            return -1;
        return answer;
    }

private:
    [[noreturn]] static void Serve(const std::string& archive, const Change& change, int steps,
                                   int answers)
    {
        LocalWriter writer(archive, change);
        Step step;
        while (ReadAll(steps, &step, sizeof step)) {
            const int32_t answer = writer.Run(step);
            if (!WriteAll(answers, &answer, sizeof answer))
                break;
        }
        // Nothing of the test program's own ending runs in the child.
        ::_exit(0);
    }

    pid_t pid_ = -1;
    int steps_ = -1;
    int answers_ = -1;
};

// The model: the commits made so far, the writer holding the archive, and
// what each writer saw when it opened it.
class Model {
public:
    // The answer the writer's step must get.
    int32_t Expect(size_t writer, Step step)
    {
        switch (step) {
        case Step::Open:
            openedAt_[writer] = commits_;
            return 0;
        case Step::Begin:
            if (holder_ && *holder_ != writer)
                return kErrArchiveBusy;
            if (openedAt_[writer] != commits_)
                return kErrArchiveChanged;
            holder_ = writer;
            return 0;
        case Step::End:
            ++commits_;
            holder_.reset();
            return 0;
        default:
            return 0;
        }
    }

private:
    int commits_ = 0;
    std::optional<size_t> holder_;
    std::map<size_t, int> openedAt_;
};

// Every order of two writers' update steps: each a list of which writer
// takes its next step.
std::vector<std::vector<size_t>> Interleavings()
{
    std::vector<std::vector<size_t>> orders;
    std::function<void(std::vector<size_t>&, size_t, size_t)> extend =
        [&](std::vector<size_t>& order, size_t first, size_t second) {
            if (first == kStepCount && second == kStepCount) {
                orders.push_back(order);
                return;
            }
            for (const size_t writer : {size_t{0}, size_t{1}}) {
                if ((writer == 0 ? first : second) == kStepCount)
                    continue;
                order.push_back(writer);
                extend(order, first + (writer == 0), second + (writer == 1));
                order.pop_back();
            }
        };
    std::vector<size_t> order;
    extend(order, 0, 0);
    return orders;
}

std::string Describe(const std::vector<size_t>& order)
{
    std::string text;
    size_t taken[2] = {0, 0};
    const char* names[] = {"open", "begin", "change", "end"};
    for (const size_t writer : order)
        text += std::string(writer == 0 ? "A." : "B.") + names[taken[writer]++] + " ";
    return text;
}

std::vector<std::string> SortedLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    std::sort(lines.begin(), lines.end());
    return lines;
}

// Two entries, so that the archive never ends empty.
const std::map<std::string, std::string> kBase{{"base.txt", "the archive as it was"},
                                               {"keep.txt", "kept by every update"}};

std::vector<HandEntry> BaseEntries()
{
    std::vector<HandEntry> entries;
    for (const auto& [name, data] : kBase)
        entries.push_back(StoredEntry(name, data));
    return entries;
}

void WriteBase(const std::string& archive)
{
    WriteFile(archive, BuildArchive(BaseEntries()));
}

// The entries the archive file holds, read by this library.
std::map<std::string, std::string> HeldIn(const std::string& archive)
{
    std::map<std::string, std::string> held;
    for (const auto& [name, data] : EntryListOf(archive))
        held[name] = data;
    return held;
}

using MakeWriter = std::function<std::unique_ptr<Writer>(const std::string&, const Change&)>;

// Runs every order of the two writers' steps over a fresh archive each time
// and checks each answer, and the archive at the end, against the model;
// with `outsideReader` the system's unzip lists the archive too, which costs
// a program per order and so is left to the run of two processes.
void RunEveryInterleaving(const MakeWriter& make, const Change changes[2], bool outsideReader)
{
    vxtest::TempDir dir;
    const std::string archive = dir.file("shared.zip");
    const std::unique_ptr<Writer> writers[] = {make(archive, changes[0]),
                                               make(archive, changes[1])};
    for (const auto& order : Interleavings()) {
        SCOPED_TRACE(Describe(order));
        WriteBase(archive);
        Model model;
        bool refused[2] = {false, false};
        size_t taken[2] = {0, 0};
        std::vector<size_t> commitOrder;
        for (const size_t writer : order) {
            const Step step = kUpdateSteps[taken[writer]++];
            if (refused[writer])
                continue; // a refused writer gives its update up
            const int32_t expected = model.Expect(writer, step);
            const int32_t answer = writers[writer]->Run(step);
            EXPECT_EQ(answer, expected) << "writer "
                                        << "AB"[writer] << ", step " << static_cast<int>(step);
            refused[writer] = answer != 0;
            if (step == Step::End && answer == 0)
                commitOrder.push_back(writer);
        }
        for (const auto& writer : writers)
            EXPECT_EQ(writer->Run(Step::Close), 0);

        std::map<std::string, std::string> expected = kBase;
        for (const size_t writer : commitOrder)
            changes[writer].apply(expected);
        const std::map<std::string, std::string> held = HeldIn(archive);
        EXPECT_EQ(held, expected);
        // Both told they succeeded: both updates are there.
        if (commitOrder.size() == 2) {
            std::map<std::string, std::string> both = kBase;
            changes[0].apply(both);
            changes[1].apply(both);
            EXPECT_EQ(held, both);
        }
        if (outsideReader && HaveInfoZip()) {
            std::vector<std::string> names;
            for (const auto& entry : expected)
                names.push_back(entry.first);
            EXPECT_EQ(SortedLines(Output("unzip -Z1 " + Quote(archive))), names);
        }
        if (::testing::Test::HasFailure())
            return;
    }
}

// The same for two adds, and for an add and a delete.
void RunEveryInterleavingOfEachPair(const MakeWriter& make, bool outsideReader)
{
    const Change kAddAndAdd[] = {Adding("a.txt", "added by A"), Adding("b.txt", "added by B")};
    const Change kAddAndDelete[] = {Adding("a.txt", "added by A"), Deleting("base.txt")};
    for (const Change* changes : {kAddAndAdd, kAddAndDelete}) {
        SCOPED_TRACE(std::string("A ") + changes[0].label + ", B " + changes[1].label);
        RunEveryInterleaving(make, changes, outsideReader);
    }
}

} // namespace

TEST(ZipTwoWriters, TwoArchiversOfOneProcessAtEveryInterleaving)
{
    RunEveryInterleavingOfEachPair(
        [](const std::string& archive, const Change& change) {
            return std::make_unique<LocalWriter>(archive, change);
        },
        false);
}

// Archivers on file streams of their callers hold the archive file as
// those that open it by name do.
TEST(ZipTwoWriters, TwoArchiversOnCallersFileStreamsAtEveryInterleaving)
{
    RunEveryInterleavingOfEachPair(
        [](const std::string& archive, const Change& change) {
            return std::make_unique<StreamWriter>(archive, change);
        },
        false);
}

TEST(ZipTwoWriters, TwoProcessesAtEveryInterleaving)
{
    RunEveryInterleavingOfEachPair(
        [](const std::string& archive, const Change& change) {
            return std::make_unique<ChildWriter>(archive, change);
        },
        true);
}

namespace {

// Opens the archive with the archiver, as a writer's first step does.
void OpenOn(TZipVault& vault, const std::string& archive)
{
    EXPECT_EQ(RunStep(vault, archive, {}, Step::Open), 0);
}

// What lies at a name: "nothing", or the size and CRC of its bytes.
std::string StateAt(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? Digest({{path, ReadFile(path)}}).begin()->second
                                            : "nothing";
}

// A file system on which no file can be made.
class NoNewFiles : public TZVFileFaults {
public:
    int Check(const TZVFileChange& change, size_t&) override
    {
        return change.kind == TZVFileChange::Create ? ENOSPC : 0;
    }
};

} // namespace

// A writer that takes no lock (another program) changes the archive while
// an update holds it: the commit is refused and leaves the archive as that
// writer made it, whichever way it changed it.
TEST(ZipTwoWriters, AnArchiveChangedByAWriterThatTakesNoLockIsNotWrittenOver)
{
    struct Case {
        const char* label;
        std::function<void(const std::string& archive, const std::string& folder)> change;
        std::string after; // what lies at the name afterwards (StateAt), when known
    };
    std::vector<HandEntry> theirEntries = BaseEntries();
    theirEntries.push_back(StoredEntry("theirs.txt", "theirs"));
    const std::string theirs = BuildArchive(theirEntries);
    const Case cases[] = {
        {"a new archive renamed over it",
         [&](const std::string& archive, const std::string& folder) {
             WriteFile(folder + "new.zip", theirs);
             fs::rename(folder + "new.zip", archive);
         },
         Digest({{"", theirs}}).begin()->second},
        {"written again in place, longer",
         [&](const std::string& archive, const std::string&) { WriteFile(archive, theirs); },
         Digest({{"", theirs}}).begin()->second},
        {"written again in place, the same size, at another time",
         [&](const std::string& archive, const std::string&) {
             std::string same = ReadFile(archive);
             same[same.size() / 2] ^= 1;
             WriteFile(archive, same);
             // A time the reading cannot have seen, however fast the clock.
             const timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
             ::utimensat(AT_FDCWD, archive.c_str(), times, 0);
         },
         ""},
        {"removed", [](const std::string& archive, const std::string&) { fs::remove(archive); },
         "nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        vxtest::TempDir dir;
        const std::string archive = dir.file("shared.zip");
        WriteBase(archive);
        TZipVault vault;
        OpenOn(vault, archive);
        vault.BeginUpdate();
        vault.AddFromBuffer("ours.txt", "ours");
        c.change(archive, dir.path());
        const std::string left = StateAt(archive);
        try {
            vault.EndUpdate();
            ADD_FAILURE() << "the update was written over the other writer's";
        } catch (const EZVException& error) {
            EXPECT_EQ(error.NativeError(), kErrArchiveChanged) << error.what();
            EXPECT_NE(std::string(error.what()).find(archive), std::string::npos) << error.what();
        }
        vault.CloseZip();
        EXPECT_EQ(StateAt(archive), c.after.empty() ? left : c.after);
    }
}

// However an update ends, the archive is free for the next writer; until it
// ends, a writer that tries is refused.
TEST(ZipTwoWriters, EveryEndOfAnUpdateLetsTheNextWriterIn)
{
    struct Case {
        const char* label;
        std::function<void(std::unique_ptr<TZipVault>&)> end;
        int32_t raised; // what the end raises
    };
    const Case cases[] = {
        {"EndUpdate", [](auto& vault) { vault->EndUpdate(); }, 0},
        {"CloseZip", [](auto& vault) { vault->CloseZip(); }, 0},
        {"the archiver's end", [](auto& vault) { vault.reset(); }, 0},
        {"a commit that fails",
         [](auto& vault) {
             NoNewFiles noNewFiles;
             vault->EndUpdate();
         },
         kErrArchiveWriteFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        vxtest::TempDir dir;
        const std::string archive = dir.file("shared.zip");
        WriteBase(archive);
        auto vault = std::make_unique<TZipVault>();
        OpenOn(*vault, archive);
        vault->BeginUpdate();
        vault->AddFromBuffer("first.txt", "first");
        TZipVault waiting;
        OpenOn(waiting, archive);
        EXPECT_EQ(RunStep(waiting, archive, Adding("second.txt", "second"), Step::Begin),
                  kErrArchiveBusy);
        int32_t raised = 0;
        try {
            c.end(vault);
        } catch (const EZVException& error) {
            raised = error.NativeError();
        }
        EXPECT_EQ(raised, c.raised);
        TZipVault next;
        OpenOn(next, archive);
        EXPECT_EQ(RunStep(next, archive, {}, Step::Begin), 0);
        next.AddFromBuffer("next.txt", "next");
        EXPECT_EQ(RunStep(next, archive, {}, Step::End), 0);
    }
}

// An update outside BeginUpdate whose change is refused lets the archive go
// with the call, for this archiver's next update and another's.
TEST(ZipTwoWriters, ARefusedChangeOutsideAnUpdateLetsTheNextWriterIn)
{
    vxtest::TempDir dir;
    const std::string archive = dir.file("shared.zip");
    WriteBase(archive);
    TZipVault vault;
    OpenOn(vault, archive);
    EXPECT_THROW(vault.AddFromBuffer("../outside.txt", "refused"), EZVException);
    vault.AddFromBuffer("mine.txt", "mine");
    TZipVault next;
    OpenOn(next, archive);
    next.AddFromBuffer("next.txt", "next");
    std::map<std::string, std::string> expected = kBase;
    expected["mine.txt"] = "mine";
    expected["next.txt"] = "next";
    EXPECT_EQ(HeldIn(archive), expected);
}

namespace {

// Holds the commit of its process still before the change numbered `at`:
// tells the test through one pipe and goes on once it answers through
// another.
class HeldAtChange : public TZVFileFaults {
public:
    HeldAtChange(int at, int held, int go) : at_(at), held_(held), go_(go) {}

    int Check(const TZVFileChange&, size_t&) override
    {
        if (++changes_ == at_) {
            char byte = 'h';
            if (WriteAll(held_, &byte, 1))
                ReadAll(go_, &byte, 1);
        }
        return 0;
    }

private:
    int at_;
    int held_;
    int go_;
    int changes_ = 0;
};

// An open that never waits for another program's update in place.
class NoWaiting : public TZVFileFaults {
public:
    int Check(const TZVFileChange&, size_t&) override { return 0; }
    int64_t RewriteWaitMs() override { return 0; }
};

// What a reader's open of the archive gives: its entries, or its error.
struct ReaderSees {
    std::map<std::string, std::string> entries;
    int32_t error = 0;
};

ReaderSees ReaderOpens(const std::string& archive)
{
    ReaderSees sees;
    NoWaiting noWaiting;
    try {
        TZipVault vault;
        vault.FileName = archive;
        vault.OpenZipMode(fmOpenRead | fmShareDenyNone);
        for (const auto& [name, data] : EntriesIn(vault))
            sees.entries[name] = data;
        EXPECT_EQ(vault.Warnings(), std::vector<std::string>{});
    } catch (const EZVException& error) {
        sees.error = error.NativeError();
    }
    return sees;
}

} // namespace

// A reader opens the archive while another program's update in place of it
// is held still before each of its changes in turn: it reads the archive
// as it was or as updated, or is told to try again (error 78); never a
// list rebuilt from the cut archive. The update is then made.
TEST(ZipTwoWriters, AReaderDuringAnUpdateInPlaceSeesTheOldOrTheNewArchiveOrIsToldToTryAgain)
{
    const Change changes[] = {Deleting("base.txt"), Adding("a.txt", "added in place")};
    for (const Change& change : changes) {
        SCOPED_TRACE(change.label);
        std::map<std::string, std::string> updated = kBase;
        change.apply(updated);
        bool toldToWait = false;
        int held = 0;
        for (int at = 1;; ++at) {
            SCOPED_TRACE("held before change " + std::to_string(at));
            vxtest::TempDir dir;
            const std::string archive = dir.file("shared.zip");
            WriteBase(archive);
            // A second name: the update is made in place.
            fs::create_hard_link(archive, dir.file("second.zip"));
            int heldPipe[2];
            int goPipe[2];
            ASSERT_EQ(::pipe(heldPipe), 0);
            ASSERT_EQ(::pipe(goPipe), 0);
            const pid_t writer = ::fork();
            if (writer == 0) {
                ::close(heldPipe[0]);
                ::close(goPipe[1]);
                int code = 1;
                try {
                    TZipVault vault;
                    vault.FileName = archive;
                    vault.OpenZip();
                    vault.BeginUpdate();
                    change.make(vault);
                    HeldAtChange hold(at, heldPipe[1], goPipe[0]);
                    vault.EndUpdate();
                    code = 0;
                } catch (const std::exception&) {
                }
                ::_exit(code);
            }
            ::close(heldPipe[1]);
            ::close(goPipe[0]);
            char byte = 0;
            const bool wasHeld = ReadAll(heldPipe[0], &byte, 1);
            if (wasHeld) {
                ++held;
                const ReaderSees sees = ReaderOpens(archive);
                toldToWait = toldToWait || sees.error == kErrArchiveBeingRewritten;
                if (sees.error != kErrArchiveBeingRewritten) {
                    EXPECT_EQ(sees.error, 0);
                    EXPECT_TRUE(sees.entries == kBase || sees.entries == updated)
                        << ::testing::PrintToString(sees.entries);
                }
                WriteAll(goPipe[1], &byte, 1);
            }
            ::close(heldPipe[0]);
            ::close(goPipe[1]);
            int status = 0;
            ASSERT_EQ(::waitpid(writer, &status, 0), writer);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            EXPECT_EQ(HeldIn(archive), updated);
            if (!wasHeld || ::testing::Test::HasFailure())
                break;
        }
        EXPECT_GT(held, 5);
        EXPECT_TRUE(toldToWait);
    }
}

namespace {

// Another program that takes no lock and replaces the archive (writes a new
// file and renames it over the name, as the system's zip does), or writes
// it again in place, once, before the change numbered `at` of the commit.
// Where `beforeTheCut`, it acts only while the archive was not cut.
class RivalAtChange : public TZVFileFaults {
public:
    RivalAtChange(int at, std::string archive, std::string theirs, bool inPlace)
        : at_(at), archive_(std::move(archive)), theirs_(std::move(theirs)), inPlace_(inPlace)
    {
    }

    int Check(const TZVFileChange& change, size_t&) override
    {
        // Between the last test of the archive and the rename over it, or
        // its cut, no test can see another program: those two are not the
        // rival's moments.
        const bool renameOver = change.kind == TZVFileChange::Rename && change.target == archive_;
        const bool cut = change.kind == TZVFileChange::Resize && change.file == archive_;
        cutSeen_ = cutSeen_ || cut;
        if (renameOver || cut || ++changes_ != at_ || (inPlace_ && cutSeen_))
            return 0;
        acted_ = true;
        if (inPlace_) {
            WriteFile(archive_, theirs_);
        } else {
            WriteFile(archive_ + ".theirs", theirs_);
            fs::rename(archive_ + ".theirs", archive_);
        }
        return 0;
    }

    bool Acted() const { return acted_; }
    int Changes() const { return changes_; }

private:
    int at_;
    std::string archive_;
    std::string theirs_;
    bool inPlace_;
    int changes_ = 0;
    bool cutSeen_ = false;
    bool acted_ = false;
};

} // namespace

// A writer that takes no lock replaces the archive at each moment of a
// commit in turn: the archive is then the rival's, its entry kept, and the
// commit is refused (error 75) unless it had already put the update in
// place, which the rival's archive then replaced. Nothing of the commit is
// left behind. Written beside the archive and in place.
TEST(ZipTwoWriters, AWriterThatTakesNoLockDuringACommitKeepsItsEntryOrTheCommitIsRefused)
{
    struct Row {
        const char* label;
        bool commitInPlace;
        bool rivalInPlace;
    };
    const Row rows[] = {
        {"written beside, the rival renames its archive over it", false, false},
        {"written beside, the rival writes it again in place", false, true},
        {"in place, the rival renames its archive over it", true, false},
        {"in place, the rival writes it again in place before the cut", true, true},
    };
    std::vector<HandEntry> theirEntries = BaseEntries();
    theirEntries.push_back(StoredEntry("theirs.txt", "the rival's entry"));
    const std::string theirs = BuildArchive(theirEntries);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        int refusals = 0;
        for (int at = 1;; ++at) {
            SCOPED_TRACE("the rival before change " + std::to_string(at));
            vxtest::TempDir dir;
            const std::string archive = dir.file("shared.zip");
            WriteBase(archive);
            if (row.commitInPlace)
                fs::create_hard_link(archive, dir.file("second.zip"));
            int32_t refused = 0;
            bool acted = false;
            {
                TZipVault vault;
                vault.FileName = archive;
                vault.OpenZip();
                vault.BeginUpdate();
                vault.AddFromBuffer("ours.txt", "ours");
                RivalAtChange rival(at, archive, theirs, row.rivalInPlace);
                try {
                    vault.EndUpdate();
                } catch (const EZVException& error) {
                    refused = error.NativeError();
                }
                acted = rival.Acted();
            }
            if (!acted)
                break;
            refusals += refused != 0;
            EXPECT_TRUE(refused == 0 || refused == kErrArchiveChanged) << refused;
            EXPECT_EQ(StateAt(archive), Digest({{"", theirs}}).begin()->second);
            const std::vector<std::string> expectedFiles =
                row.commitInPlace ? std::vector<std::string>{"second.zip", "shared.zip"}
                                  : std::vector<std::string>{"shared.zip"};
            EXPECT_EQ(FilesIn(dir.path()), expectedFiles);
            if (::testing::Test::HasFailure())
                break;
        }
        EXPECT_GT(refusals, 0);
    }
}

namespace {

// A child process of the user "nobody" that holds what `hold` takes on the
// archive until the object ends.
class StrangerHolds {
public:
    StrangerHolds(const std::string& archive, const std::function<bool(const std::string&)>& hold)
    {
        int ready[2];
        int done[2];
        if (::pipe(ready) != 0 || ::pipe(done) != 0)
            return;
        child_ = ::fork();
        if (child_ == 0) {
            ::close(ready[0]);
            ::close(done[1]);
            char byte = 0;
            try {
                if (::setgroups(0, nullptr) == 0 && ::setgid(65534) == 0 && ::setuid(65534) == 0 &&
                    hold(archive))
                    WriteAll(ready[1], &byte, 1);
            } catch (const std::exception&) {
                // Not holding: the test is told so by the end of the pipe.
            }
            ::close(ready[1]);
            ReadAll(done[0], &byte, 1);
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(done[0]);
        char byte = 0;
        holding_ = ReadAll(ready[0], &byte, 1);
        ::close(ready[0]);
        done_ = done[1];
    }
    ~StrangerHolds()
    {
        ::close(done_);
        if (child_ > 0)
            ::waitpid(child_, nullptr, 0);
    }
    StrangerHolds(const StrangerHolds&) = delete;
    StrangerHolds& operator=(const StrangerHolds&) = delete;

    bool Holding() const { return holding_; }

private:
    pid_t child_ = -1;
    int done_ = -1;
    bool holding_ = false;
};

} // namespace

// A user who may only read the archive cannot hold its updates up: neither
// with the system's locks he can take on a descriptor opened for reading,
// nor through an archiver of his that begins an update. Root's update is
// made while he holds them.
TEST(ZipTwoWriters, AUserWhoMayOnlyReadTheArchiveCannotHoldItsUpdatesUp)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can hold the archive as another user";
    struct Row {
        const char* label;
        std::function<bool(const std::string&)> hold;
    };
    // Left open in the holding child until it ends.
    static std::unique_ptr<TZipVault> strangersArchiver;
    const Row rows[] = {
        {"a lock of flock's",
         [](const std::string& archive) {
             const int fd = ::open(archive.c_str(), O_RDONLY);
             return fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
         }},
        {"read locks on every byte",
         [](const std::string& archive) {
             const int fd = ::open(archive.c_str(), O_RDONLY);
             struct flock all {};
             all.l_type = F_RDLCK;
             all.l_whence = SEEK_SET;
             return fd >= 0 && ::fcntl(fd, F_OFD_SETLK, &all) == 0;
         }},
        {"an archiver of his that began an update",
         [](const std::string& archive) {
             strangersArchiver = std::make_unique<TZipVault>();
             strangersArchiver->FileName = archive;
             strangersArchiver->OpenZip();
             strangersArchiver->BeginUpdate();
             return true;
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        vxtest::TempDir dir;
        fs::permissions(dir.path(), fs::perms(0755));
        const std::string archive = dir.file("shared.zip");
        WriteBase(archive);
        fs::permissions(archive, fs::perms(0644));
        const StrangerHolds stranger(archive, row.hold);
        ASSERT_TRUE(stranger.Holding());
        TZipVault vault;
        OpenOn(vault, archive);
        EXPECT_EQ(RunStep(vault, archive, {}, Step::Begin), 0);
        vault.AddFromBuffer("root.txt", "root's");
        EXPECT_EQ(RunStep(vault, archive, {}, Step::End), 0);
        std::map<std::string, std::string> expected = kBase;
        expected["root.txt"] = "root's";
        EXPECT_EQ(HeldIn(archive), expected);
    }
}
