// Seeded random sequences of "Save game", autosaves, loads, dates moving on
// and strangers' files put at the names saves take, played by three games
// into one folder and checked after each step against a model of what the
// folder should hold: a save lands whole under the name its game is told,
// replaces only a save the rule gives its game (its own, unchanged, or for
// the autosave one of its game of no later date), leaves every stranger's
// file and every other save as it was, and every listed save opens its own
// file. Each sequence prints its seed; VX_SAVE_SEQUENCE_SEED runs that one
// alone.

#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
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

// A game of the sequence: who it is and what its run knows of its saves.
struct TSequenceGame {
    std::string company;
    std::string gameName;
    int32_t year = 1990;
    int32_t week = 10;
    TSaveFileSeen own;
    TSaveFileSeen ownAuto;
    TSaveFileSeen loaded;
};

// A save the folder should hold, by its record's name on disk.
struct TModelSave {
    std::string gameName;
    int32_t date = 0; // week count
    int64_t cash = 0; // tells the saves apart
    std::string checkFile;
};

enum class TStrangerKind { File, Fifo, Folder };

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
            else if (kind < 16)
                MoveOn(game);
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
    void Leave(TSequenceGame& game)
    {
        game.gameName = W().Run.GameName;
        game.own = W().Run.OwnSave;
        game.ownAuto = W().Run.OwnAutoSave;
        game.loaded = W().Run.LoadedSave;
        game.year = W().GameState.SavedYear;
        game.week = W().GameState.SavedWeek;
    }

    // A later date: a few weeks to two years on.
    void MoveOn(TSequenceGame& game)
    {
        const int32_t date = WeekCount(game.year, game.week) + 1 + static_cast<int32_t>(Draw(104));
        game.year = (date - 1) / 52;
        game.week = (date - 1) % 52 + 1;
    }

    // The names the game's saves take first: its dated name, that name with
    // its number, its autosave name and the second of each.
    std::vector<std::string> NamesOf(const TSequenceGame& game)
    {
        Enter(game);
        const std::string dated = DefaultSaveGameName(W().GameState);
        const std::string number = game.gameName.substr(game.gameName.rfind(" game "));
        const std::string numbered = dated.substr(0, dated.size() - 4) + number;
        const std::string autosave = AutoSaveGameName(W());
        const std::string autoStem = autosave.substr(0, autosave.size() - 4);
        return {dated, numbered + ".sav", numbered + " 2.sav", autosave, autoStem + " 2.sav"};
    }

    // A stranger's file, a FIFO or a folder at one of the files of the
    // first name of the dated save or the autosave of the game (or of the
    // name after it, where every file of the first is there), in either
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
        const std::string spelling = Draw(2) == 0 ? "utf8" : "bytes";
        for (const std::string& name : candidates) {
            const std::string onDisk = spelling == "utf8" ? CodePageToUtf8(name) : name;
            std::vector<std::string> absent;
            for (const char* suffix : SaveFileSuffixes)
                if (!fs::exists(fs::symlink_status(SavedGamesFolder() + onDisk + suffix)))
                    absent.push_back(onDisk + suffix);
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
        const auto kind = static_cast<TStrangerKind>(Draw(3));
        const std::string bytes = "stranger " + std::to_string(step);
        if (kind == TStrangerKind::File)
            vxtest::WriteTextFile(path, bytes);
        else if (kind == TStrangerKind::Fifo)
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        else
            ASSERT_TRUE(fs::create_directory(path));
        strangers_[file] = {kind, bytes};
    }

    // Whether the rule lets the game's save of that kind write over the
    // modelled save at that record file.
    static bool MayReplace(const TSequenceGame& game, TOwnSaveKind kind, const std::string& record,
                           const TModelSave& there, int32_t date)
    {
        auto ownUnchanged = [&](const TSaveFileSeen& own) {
            return own.Name == record && SplitLines(there.checkFile).at(1) == own.Crc;
        };
        if (kind == TOwnSaveKind::Dated)
            return ownUnchanged(game.own) || ownUnchanged(game.loaded);
        return ownUnchanged(game.ownAuto) || ownUnchanged(game.loaded) ||
               (there.gameName == game.gameName && there.date <= date);
    }

    void Save(int step, TSequenceGame& game, TOwnSaveKind kind)
    {
        const bool dated = kind == TOwnSaveKind::Dated;
        SCOPED_TRACE("step " + std::to_string(step) + ": " + (dated ? "Save game" : "autosave") +
                     " of " + game.gameName);
        Enter(game);
        const int64_t cash = ++cash_;
        S().Cash = cash;
        const std::string first = dated ? DefaultSaveGameName(S()) : AutoSaveGameName(W());
        const bool firstFree =
            NothingAt(first) && (dated || (game.ownAuto.Name.empty() && game.loaded.Name.empty()));
        const TCommandResult saved =
            dated ? SaveGameNow(W(), W().Run.Inbox) : AutoSaveGameNow(W(), W().Run.Inbox);
        ASSERT_TRUE(saved.Ok) << saved.Text;
        const TSequenceGame asItWas = game;
        Leave(game);
        const std::string name = W().Program.SaveGameName;
        const std::string record = fs::path(SavedGamePath(SavedGamesFolder(), name)).filename();
        EXPECT_EQ(record, CodePageToUtf8(name));
        if (firstFree) {
            EXPECT_EQ(name, first) << "the first name was free";
        }
        const int32_t date = WeekCount(game.year, game.week);
        if (const auto there = saves_.find(record); there != saves_.end()) {
            EXPECT_TRUE(MayReplace(asItWas, kind, record, there->second, date))
                << "replaced " << record << " of " << there->second.gameName << " at week count "
                << there->second.date;
        }
        for (const char* suffix : SaveFileSuffixes)
            EXPECT_EQ(strangers_.count(record + suffix), 0u) << "wrote over a stranger's file";
        auto loaded = TWorld::Create();
        LoadSavedGame(*loaded, SavedGamesFolder(), name);
        EXPECT_EQ(loaded->GameState.Cash, cash);
        saves_[record] = {game.gameName, date, cash,
                          vxtest::ReadTextFile(SavedGamesFolder() + record + ".tem")};
    }

    // Nothing of save N is in the folder under either spelling.
    bool NothingAt(const std::string& name) const
    {
        for (const std::string& spelling : {CodePageToUtf8(name), name})
            for (const char* suffix : SaveFileSuffixes)
                if (fs::exists(fs::symlink_status(SavedGamesFolder() + spelling + suffix)))
                    return false;
        return true;
    }

    // One of the saves, loaded by the name the Load box lists it under: the
    // game it holds goes on from it, perhaps from before its later saves.
    void Load(int step)
    {
        if (saves_.empty())
            return;
        auto save = saves_.begin();
        std::advance(save, static_cast<long>(Draw(saves_.size())));
        SCOPED_TRACE("step " + std::to_string(step) + ": load " + save->first);
        const std::string name = SavedGameNameOfFile(SavedGamesFolder(), save->first);
        LoadSavedGame(W(), SavedGamesFolder(), name);
        EXPECT_EQ(W().GameState.Cash, save->second.cash);
        EXPECT_EQ(W().Run.LoadedSave.Name, save->first);
        for (TSequenceGame& game : games_)
            if (game.gameName == save->second.gameName) {
                W().Run.OwnSave = {};
                W().Run.OwnAutoSave = {};
                Leave(game);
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
            if (stranger.first == TStrangerKind::File)
                EXPECT_EQ(vxtest::ReadTextFile(path), stranger.second) << file;
            else if (stranger.first == TStrangerKind::Fifo)
                EXPECT_TRUE(fs::is_fifo(path)) << file;
            else
                EXPECT_TRUE(fs::is_directory(path)) << file;
        }
        std::set<std::string> present;
        for (const auto& entry : fs::directory_iterator(SavedGamesFolder()))
            present.insert(entry.path().filename());
        EXPECT_EQ(present, expected);
    }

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
        }
        for (const auto& [record, save] : saves_)
            EXPECT_EQ(opened.count(record), 1u) << record << " is not listed";
    }

    std::mt19937_64 random_;
    std::vector<TSequenceGame> games_;
    std::map<std::string, TModelSave> saves_;
    std::map<std::string, std::pair<TStrangerKind, std::string>> strangers_;
    int64_t cash_ = 0;
};

TEST_F(SaveSequence, SavesLoadsAndStrangersFilesLeaveWhatTheRuleSays)
{
    if (const char* seed = std::getenv("VX_SAVE_SEQUENCE_SEED")) {
        Run(std::strtoull(seed, nullptr, 10), 40);
        return;
    }
    for (const uint64_t seed : {1, 2, 3})
        Run(seed, 30);
}

} // namespace
