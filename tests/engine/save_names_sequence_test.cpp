// Seeded random sequences of "Save game", autosaves, loads, dates moving
// on, saves an older build left under the code-page bytes of a name, and
// strangers' files put at the names saves take and write on their way,
// played by three games into one folder and checked after each step
// against a model of what the folder should hold: the model says the name
// each save takes, which earlier saves it stands in for and which of the
// strangers' files the folder's clean-up removes; every other stranger's
// file and every other save stays as it was. A step checks names, check
// files and previews; every listed save is loaded once at the end and opens
// its own file. Each sequence prints its seed; VX_SAVE_SEQUENCE_SEED runs
// that one alone.

#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/saves/save_commands.h"
#include "engine/saves/saved_game.h"
#include "model/file_helpers.h"
#include "model/text_helpers.h"
#include "model/week_count.h"
#include "model/world.h"
#include "saving_fixture.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

const char* const SaveFileSuffixes[] = {"", ".tem", ".nfo", "_INbox.txt"};

// Every name a save of the record writes, or writes on its way: its four
// files, each one's staged name and the journal.
std::vector<std::string> NamesWrittenFor(const std::string& record)
{
    std::vector<std::string> names;
    for (const char* suffix : SaveFileSuffixes) {
        names.push_back(record + suffix);
        names.push_back(record + suffix + "~new");
    }
    names.push_back(record + "~commit");
    return names;
}

// The files a save of that name may have: its UTF-8 spelling and, where
// they differ, the code-page bytes an older build wrote.
std::vector<std::string> SpellingsOf(const std::string& name)
{
    const std::string utf8 = CodePageToUtf8(name);
    return utf8 == name ? std::vector<std::string>{name} : std::vector<std::string>{utf8, name};
}

std::string NumberSuffix(int number)
{
    return number == 1 ? "" : " " + std::to_string(number);
}

// A game of the sequence: who it is, its date, and what its session knows
// of its saves.
struct TSequenceGame {
    std::string company;
    std::string gameName;
    std::string number; // "game 0000000A", which tells it from the company's others
    int32_t year = 1990;
    int32_t week = 10;
    TSaveFileSeen own;
    TSaveFileSeen ownAuto;
    TSaveFileSeen loaded;

    int32_t Date() const { return WeekCount(year, week); }
    // "Acme 1990 week 07.sav"
    std::string DatedName() const
    {
        char week2[4];
        std::snprintf(week2, sizeof week2, "%02d", static_cast<int>(week));
        return company + " " + std::to_string(year) + " week " + week2 + ".sav";
    }
    // "Acme 1990 week 07 game 0000000A.sav", " 2.sav", ...
    std::string NumberedName(int n) const
    {
        const std::string dated = DatedName();
        return dated.substr(0, dated.size() - 4) + " " + number + NumberSuffix(n) + ".sav";
    }
    // "Acme game 0000000A autosave.sav", " 2.sav", ...
    std::string AutoSaveName(int n) const
    {
        return company + " " + number + " autosave" + NumberSuffix(n) + ".sav";
    }
    // The autosave's name in builds before: "<game name> autosave.sav".
    std::string OldAutoSaveName() const { return gameName + " autosave.sav"; }
};

// A save the folder should hold, by its record's name on disk.
struct TModelSave {
    std::string gameName;
    int32_t date = 0; // week count
    int64_t cash = 0; // tells the saves apart
    std::string checkFile;
};

enum class TStrangerKind { File, Fifo, Folder, Link };

struct TStranger {
    TStrangerKind kind;
    std::string bytes;  // of the file, or of the file a link leads to
    std::string target; // of a link
};

// Line 2 of a check file: the record's CRC-32.
std::string CrcLineOf(const std::string& checkFile)
{
    return SplitLines(checkFile).at(1);
}

class SaveSequence : public Saving {
protected:
    void Run(uint64_t seed, int steps)
    {
        std::printf("save sequence seed %llu\n", static_cast<unsigned long long>(seed));
        std::fflush(stdout);
        SCOPED_TRACE("seed " + std::to_string(seed));
        fs::remove_all(SavedGamesFolder());
        fs::create_directories(SavedGamesFolder());
        random_.seed(seed);
        games_.assign(3, TSequenceGame{});
        const char* const names[] = {"Acme 1980 week 01 game 0000000A",
                                     "Acme 1980 week 01 game 0000000B",
                                     "Krak\xF3w 1981 week 05 game 0000000C"};
        for (size_t i = 0; i < games_.size(); ++i) {
            games_[i].gameName = names[i];
            games_[i].number = games_[i].gameName.substr(games_[i].gameName.rfind("game "));
            games_[i].company = i < 2 ? "Acme" : "Krak\xF3w";
        }
        saves_.clear();
        strangers_.clear();
        for (int step = 1; step <= steps && !HasFatalFailure(); ++step) {
            TSequenceGame& game = games_[Draw(games_.size())];
            const size_t kind = Draw(20);
            if (kind < 4)
                Save(step, game, TOwnSaveKind::Dated);
            else if (kind < 9)
                Save(step, game, TOwnSaveKind::AutoSave);
            else if (kind < 12)
                Load(step);
            else if (kind < 14)
                MoveOn(game);
            else if (kind < 16)
                SaveOfAnOlderBuild(step, game);
            else
                PutStrangerBeforeASave(step, game);
            ExpectTheFolderAsModelled();
        }
        ExpectEachListedSaveOpensItsOwnFile();
    }

private:
    size_t Draw(size_t count)
    {
        return std::uniform_int_distribution<size_t>(0, count - 1)(random_);
    }

    void Enter(const TSequenceGame& game)
    {
        NewSessionOf(game.gameName);
        W().Run.OwnSave = game.own;
        W().Run.OwnAutoSave = game.ownAuto;
        W().Run.LoadedSave = game.loaded;
        S().CompanyName = game.company;
        SetDate(game.year, game.week);
    }

    // A later date: a few weeks to two years on.
    void MoveOn(TSequenceGame& game)
    {
        const int32_t date = game.Date() + 1 + static_cast<int32_t>(Draw(104));
        game.year = (date - 1) / 52;
        game.week = (date - 1) % 52 + 1;
    }

    // The clean-up before every save and load: a regular file at a name a
    // save writes on its way (every such stranger here is at a save's
    // name) is taken for what a save left, and goes.
    void CleanUp()
    {
        std::erase_if(strangers_, [](const auto& stranger) {
            const std::string& file = stranger.first;
            return stranger.second.kind == TStrangerKind::File &&
                   (file.ends_with("~new") || file.ends_with("~commit"));
        });
    }

    // Whether the rule lets the game's save of that kind write over the
    // modelled save at that record file: its own, unchanged since it wrote
    // or loaded it, or for the autosave one of its game of no later date.
    static bool MayReplace(const TSequenceGame& game, TOwnSaveKind kind, const std::string& record,
                           const TModelSave& there)
    {
        auto ownUnchanged = [&](const TSaveFileSeen& own) {
            return own.Name == record && CrcLineOf(there.checkFile) == own.Crc;
        };
        if (kind == TOwnSaveKind::Dated)
            return ownUnchanged(game.own) || ownUnchanged(game.loaded);
        return ownUnchanged(game.ownAuto) || ownUnchanged(game.loaded) ||
               (there.gameName == game.gameName && there.date <= game.Date());
    }

    // A name is free for the game's save when no stranger is at any name
    // its save writes or writes on its way, in either spelling, and every
    // save there is one the save may replace.
    bool FreeFor(const TSequenceGame& game, TOwnSaveKind kind, const std::string& name) const
    {
        for (const std::string& record : SpellingsOf(name)) {
            for (const std::string& file : NamesWrittenFor(record))
                if (strangers_.count(file))
                    return false;
            const auto there = saves_.find(record);
            if (there != saves_.end() && !MayReplace(game, kind, record, there->second))
                return false;
        }
        return true;
    }

    // The game's autosave name whose record is that file, where that is
    // free for the autosave.
    std::optional<std::string> FreeAutoSaveNameOf(const TSequenceGame& game,
                                                  const std::string& record) const
    {
        if (!saves_.count(record))
            return std::nullopt;
        for (int n = 1; n <= 100; ++n) {
            const std::string name = game.AutoSaveName(n);
            for (const std::string& spelling : SpellingsOf(name))
                if (spelling == record && FreeFor(game, TOwnSaveKind::AutoSave, name))
                    return name;
        }
        return std::nullopt;
    }

    // The name the game's save of that kind takes: "Save game" its dated
    // name, else that with its number, " 2", ...; the autosave the file
    // this session autosaved to, else the one it was loaded from, else the
    // first free autosave name.
    std::string ExpectedName(const TSequenceGame& game, TOwnSaveKind kind) const
    {
        if (kind == TOwnSaveKind::Dated && FreeFor(game, kind, game.DatedName()))
            return game.DatedName();
        if (kind == TOwnSaveKind::AutoSave)
            for (const TSaveFileSeen* file : {&game.ownAuto, &game.loaded})
                if (const auto name = FreeAutoSaveNameOf(game, file->Name))
                    return *name;
        for (int n = 1;; ++n) {
            const std::string name =
                kind == TOwnSaveKind::Dated ? game.NumberedName(n) : game.AutoSaveName(n);
            if (FreeFor(game, kind, name))
                return name;
        }
    }

    // The records a save of the game under the name stands in for: the
    // game's own under the name's code-page bytes, and for the autosave its
    // autosave under the old name where that is free for it.
    std::vector<std::string> SupersededBy(const TSequenceGame& game, TOwnSaveKind kind,
                                          const std::string& name) const
    {
        std::vector<std::string> records;
        if (CodePageToUtf8(name) != name)
            records.push_back(name);
        if (kind == TOwnSaveKind::AutoSave &&
            FreeFor(game, TOwnSaveKind::AutoSave, game.OldAutoSaveName()))
            for (const std::string& spelling : SpellingsOf(game.OldAutoSaveName()))
                records.push_back(spelling);
        return records;
    }

    // The game's names a stranger may take: its dated name, that with its
    // number, the second of those, its autosave name and the second of it.
    std::vector<std::string> NamesOf(const TSequenceGame& game) const
    {
        return {game.DatedName(), game.NumberedName(1), game.NumberedName(2), game.AutoSaveName(1),
                game.AutoSaveName(2)};
    }

    // A stranger's file, a FIFO, a folder or a link at one of the names the
    // first dated save or autosave of the game writes or writes on its way
    // (or of the name after it, where each of those is there), in either
    // spelling, mostly followed by that save.
    void PutStrangerBeforeASave(int step, TSequenceGame& game)
    {
        if (Draw(2) == 0)
            MoveOn(game);
        const std::vector<std::string> names = NamesOf(game);
        const bool dated = Draw(2) == 0;
        const std::vector<std::string> candidates =
            dated ? std::vector<std::string>{names[0], names[1], names[2]}
                  : std::vector<std::string>{names[3], names[4]};
        const bool utf8 = Draw(2) == 0;
        for (const std::string& name : candidates) {
            const std::string onDisk = utf8 ? CodePageToUtf8(name) : name;
            std::vector<std::string> absent;
            for (const std::string& file : NamesWrittenFor(onDisk))
                if (!fs::exists(fs::symlink_status(SavedGamesFolder() + file)))
                    absent.push_back(file);
            if (absent.empty())
                continue;
            PutStranger(step, absent[Draw(absent.size())]);
            break;
        }
        if (Draw(4) != 0)
            Save(step, game, dated ? TOwnSaveKind::Dated : TOwnSaveKind::AutoSave);
    }

    void PutStranger(int step, const std::string& file)
    {
        const std::string path = SavedGamesFolder() + file;
        TStranger stranger{static_cast<TStrangerKind>(Draw(4)), "stranger " + std::to_string(step),
                           temp.path() + "linked " + std::to_string(step)};
        if (stranger.kind == TStrangerKind::File) {
            vxtest::WriteTextFile(path, stranger.bytes);
        } else if (stranger.kind == TStrangerKind::Fifo) {
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        } else if (stranger.kind == TStrangerKind::Link) {
            vxtest::WriteTextFile(stranger.target, stranger.bytes);
            fs::create_symlink(stranger.target, path);
        } else {
            ASSERT_TRUE(fs::create_directory(path));
        }
        strangers_[file] = stranger;
    }

    // A save of the game that another session left, which this one does
    // not know as its own, as an older build wrote it: under the code-page
    // bytes of its dated name, its first or second autosave name or its
    // autosave's old name, where nothing of that name is.
    void SaveOfAnOlderBuild(int step, TSequenceGame& game)
    {
        const std::string names[] = {game.DatedName(), game.AutoSaveName(1), game.AutoSaveName(2),
                                     game.OldAutoSaveName()};
        const std::string name = names[Draw(4)];
        SCOPED_TRACE("step " + std::to_string(step) + ": an older build's save " + name);
        for (const std::string& spelling : SpellingsOf(name))
            for (const std::string& file : NamesWrittenFor(spelling))
                if (fs::exists(fs::symlink_status(SavedGamesFolder() + file)))
                    return;
        CleanUp();
        Enter(game);
        const int64_t cash = ++cash_;
        S().Cash = cash;
        SaveGame(W(), W().Run.Inbox, SavedGamesFolder(), name);
        for (const char* suffix : SaveFileSuffixes)
            fs::rename(SavedGamesFolder() + CodePageToUtf8(name) + suffix,
                       SavedGamesFolder() + name + suffix);
        saves_[name] = {game.gameName, game.Date(), cash,
                        vxtest::ReadTextFile(SavedGamesFolder() + name + ".tem")};
    }

    void Save(int step, TSequenceGame& game, TOwnSaveKind kind)
    {
        const bool dated = kind == TOwnSaveKind::Dated;
        SCOPED_TRACE("step " + std::to_string(step) + ": " + (dated ? "Save game" : "autosave") +
                     " of " + game.gameName);
        CleanUp();
        const std::string expected = ExpectedName(game, kind);
        const std::vector<std::string> superseded = SupersededBy(game, kind, expected);
        Enter(game);
        const int64_t cash = ++cash_;
        S().Cash = cash;
        const TCommandResult saved =
            dated ? SaveGameNow(W(), W().Run.Inbox) : AutoSaveGameNow(W(), W().Run.Inbox);
        ASSERT_TRUE(saved.Ok) << saved.Text;
        EXPECT_EQ(W().Program.SaveGameName, expected);
        const std::string record = CodePageToUtf8(expected);
        EXPECT_EQ(fs::path(SavedGamePath(SavedGamesFolder(), expected)).filename(), record);
        const std::string checkFile = vxtest::ReadTextFile(SavedGamesFolder() + record + ".tem");
        EXPECT_EQ(SplitLines(checkFile).at(0), "Vexmora III saved game: " + game.gameName);
        const auto preview = ReadSavePreview(SavedGamesFolder() + record);
        ASSERT_TRUE(preview.has_value());
        EXPECT_EQ(preview->money, "$" + std::to_string(cash));
        EXPECT_EQ(preview->year, std::to_string(game.year));
        EXPECT_EQ(preview->week, std::to_string(game.week));

        for (const std::string& old : superseded)
            saves_.erase(old);
        saves_[record] = {game.gameName, game.Date(), cash, checkFile};
        (dated ? game.own : game.ownAuto) = {record, CrcLineOf(checkFile)};
        const TSaveFileSeen& kept = dated ? W().Run.OwnSave : W().Run.OwnAutoSave;
        EXPECT_EQ(kept.Name, record);
        EXPECT_EQ(kept.Crc, CrcLineOf(checkFile));
    }

    // One of the saves, loaded by the name the Load box lists it under: the
    // game it holds goes on from it in a session of its own, perhaps from
    // before its later saves.
    void Load(int step)
    {
        if (saves_.empty())
            return;
        auto save = saves_.begin();
        std::advance(save, static_cast<long>(Draw(saves_.size())));
        SCOPED_TRACE("step " + std::to_string(step) + ": load " + save->first);
        CleanUp();
        const std::string name = SavedGameNameOfFile(SavedGamesFolder(), save->first);
        LoadSavedGame(W(), SavedGamesFolder(), name);
        EXPECT_EQ(W().GameState.Cash, save->second.cash);
        EXPECT_EQ(W().Run.GameName, save->second.gameName);
        EXPECT_EQ(W().Run.LoadedSave.Name, save->first);
        for (TSequenceGame& game : games_)
            if (game.gameName == save->second.gameName) {
                game.own = {};
                game.ownAuto = {};
                game.loaded = {save->first, CrcLineOf(save->second.checkFile)};
                game.year = (save->second.date - 1) / 52;
                game.week = (save->second.date - 1) % 52 + 1;
            }
    }

    // The folder holds exactly the modelled saves' four files each and the
    // strangers' files, each as it was.
    void ExpectTheFolderAsModelled()
    {
        std::set<std::string> expected;
        for (const auto& [record, save] : saves_) {
            for (const char* suffix : SaveFileSuffixes)
                expected.insert(record + suffix);
            EXPECT_EQ(vxtest::ReadTextFile(SavedGamesFolder() + record + ".tem"), save.checkFile)
                << record << " changed";
        }
        for (const auto& [file, stranger] : strangers_) {
            expected.insert(file);
            const std::string path = SavedGamesFolder() + file;
            if (stranger.kind == TStrangerKind::File) {
                EXPECT_EQ(vxtest::ReadTextFile(path), stranger.bytes) << file;
            } else if (stranger.kind == TStrangerKind::Fifo) {
                EXPECT_TRUE(fs::is_fifo(fs::symlink_status(path))) << file;
            } else if (stranger.kind == TStrangerKind::Link) {
                EXPECT_TRUE(fs::is_symlink(path)) << file;
                EXPECT_EQ(vxtest::ReadTextFile(stranger.target), stranger.bytes) << file;
            } else {
                EXPECT_TRUE(fs::is_directory(fs::symlink_status(path))) << file;
            }
        }
        std::set<std::string> present;
        for (const auto& entry : fs::directory_iterator(SavedGamesFolder()))
            present.insert(entry.path().filename());
        EXPECT_EQ(present, expected);
    }

    // Each listed save opens its own file and holds what its game saved.
    void ExpectEachListedSaveOpensItsOwnFile()
    {
        std::set<std::string> opened;
        for (const std::string& name : ListSavedGames(SavedGamesFolder())) {
            SCOPED_TRACE("listed " + name);
            const std::string record = fs::path(SavedGamePath(SavedGamesFolder(), name)).filename();
            EXPECT_TRUE(opened.insert(record).second) << "two listed names open " << record;
            const auto save = saves_.find(record);
            if (save == saves_.end())
                continue; // a stranger's record
            auto loaded = TWorld::Create();
            LoadSavedGame(*loaded, SavedGamesFolder(), name);
            EXPECT_EQ(loaded->GameState.Cash, save->second.cash);
            EXPECT_EQ(loaded->Run.GameName, save->second.gameName);
            EXPECT_EQ(WeekCount(loaded->GameState.SavedYear, loaded->GameState.SavedWeek),
                      save->second.date);
        }
        for (const auto& [record, save] : saves_)
            EXPECT_EQ(opened.count(record), 1u) << record << " is not listed";
    }

    std::mt19937_64 random_;
    std::vector<TSequenceGame> games_;
    std::map<std::string, TModelSave> saves_;
    std::map<std::string, TStranger> strangers_;
    int64_t cash_ = 0;
};

TEST_F(SaveSequence, SavesLoadsAndStrangersFilesLeaveWhatTheRuleSays)
{
    if (const char* seed = std::getenv("VX_SAVE_SEQUENCE_SEED")) {
        Run(std::strtoull(seed, nullptr, 10), 40);
        return;
    }
    // Sequences in which strangers stand at names saves write on their way,
    // one-byte saves are superseded, and (18, 62) a game goes on from an
    // autosave that is not its first while the first is free for it.
    for (const uint64_t seed : {2, 18, 62})
        Run(seed, 30);
}

} // namespace
