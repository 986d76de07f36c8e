#pragma once
// Fixtures of the world generator tests: the database built once from the
// shipped data.zip (each test works on its own copy, because generation
// writes into the games grid), a fresh world with the start screen's
// choices, the clock at 1980 week 1, a scripted GameUi and turn observer.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "database_test_support.h"
#include "engine/active_player/scripted_player.h"
#include "engine/database/game_database_build.h"
#include "engine/new_game/setup_observer.h"
#include "engine/new_game/world_generator.h"
#include "model/game_ui.h"
#include "model/random.h"
#include "model/rules/inbox.h"
#include "model/world.h"

namespace worldtest {

// The shipped database, built once per test program with a fixed seed.
inline const TGameDatabase& ShippedDatabase()
{
    static const TGameDatabase built = [] {
        vxtest::TempDir program;
        std::filesystem::copy_file(dbtest::ShippedArchive(), program.file("data.zip"));
        TRandom random;
        random.SetSeed(4242);
        TDatabaseBuildRequest request;
        request.ProgramDir = program.path();
        request.SenderName = "Button1";
        return BuildGameDatabase(request, random);
    }();
    return built;
}

// Keeps the set-up's status lines and the maxima its progress bar was given,
// and counts how often the desktop was asked to get ready for play.
class RecordingSetup : public TGameSetupObserver {
public:
    void SetUpStatus(const std::string& text) override { lines.push_back(text); }
    void SetUpProgress(int maximum, int /*position*/) override { maxima.insert(maximum); }
    void PreparingForPlay() override { ++preparedForPlay; }
    std::vector<std::string> lines;
    std::set<int> maxima;
    int preparedForPlay = 0;
};

class WorldFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstallScriptedPlayer(&player);
        world = TWorld::Create();
        SetChoices(*world, 1, 3);
    }
    void TearDown() override { InstallScriptedPlayer(nullptr); }

    // What the start screen writes before the world is generated.
    static void SetChoices(TWorld& target, int level, int location)
    {
        TGameState& state = target.GameState;
        state.GameLevel = static_cast<uint8_t>(level);
        state.Location = static_cast<uint8_t>(location);
        state.Cash = 3000000;
        state.CompanyName = "Brightforge";
        state.PlayerName = "Ada";
        state.HqLevel = 1;
    }

    // Generates into the given world from a fresh copy of the shipped
    // database; returns that copy.
    TGameDatabase Generate(TWorld& target, uint64_t seed, int startYear = 1980)
    {
        TGameDatabase db = ShippedDatabase();
        target.Random.SetSeed(seed);
        InitGameData(target, db, startYear, setup);
        return db;
    }

    std::unique_ptr<TWorld> world;
    TScriptedPlayer player;   // the GameUi and the turn\'s observer
    TGameSetupObserver setup; // silent
};

} // namespace worldtest

namespace worldtest {

// A grid with an empty header row 0, the given rows from row 1 and one
// empty last row, as the database keeps its grids.
inline StringTable Grid(const std::vector<std::vector<std::string>>& rows, int cols = 9)
{
    StringTable grid(cols, static_cast<int>(rows.size()) + 2);
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
            grid.SetCell(static_cast<int>(c), static_cast<int>(r) + 1, rows[r][c]);
    return grid;
}

// A small database: five platforms, a few chips, three genres, two
// companies (one big), twenty people and a handful of games.
inline TGameDatabase SmallDatabase()
{
    TGameDatabase db;
    db.list_platforms = Grid({{"Commodore 64", "50", "1982"},
                              {"NES", "40", "1985"},
                              {"Atari 2600", "30", "1977"},
                              {"Xbox 360", "100", "2005"},
                              {"Nintendo DS", "100", "2004"}});
    db.List_cpus = Grid({{"Chip", "Year", "Clock", "Bits", "Speed index", "Price", "Type"},
                         {"Old One", "1977", "1", "8", "6", "100", "1"},
                         {"New One", "1983", "2", "16", "20", "300", "1"},
                         {"Pix", "1979", "1", "8", "5", "50", "2"}});
    db.list_genre = Grid({{"1", "10", "Action", "1977"},
                          {"7", "5", "Sports", "1977"},
                          {"3", "4", "Strategy", "1978"}});
    db.List_Company =
        Grid({{"Alpha", "100", "1977", "1990", "1"}, {"Beta", "10", "1980", "1985", ""}});
    db.List_LTDs = Grid({{"Alpha", "1"}});
    std::vector<std::vector<std::string>> people;
    for (int i = 1; i <= 20; ++i)
        people.push_back({"Person,No" + std::to_string(i), std::to_string(i)});
    db.list_people = Grid(people, 6);
    db.List_games = Grid({{"Summer Games", "1983", "1", "2", "3", "", "", "", ""},
                          {"Winter Summer Games", "1983", "1", "2", "3", "", "", "", ""},
                          {"Soccer Stars", "1985", "2", "1", "2", "", "", "", ""},
                          {"NFL Soccer", "1986", "2", "2", "2", "", "", "", ""},
                          {"Space Duel", "1983", "1", "1", "2", "1", "1", "1", "1"},
                          {"Early Bird", "1978", "1", "3", "3,1", "", "", "", ""},
                          {"Late One", "2006", "2", "3", "1", "", "", "", ""}});
    return db;
}

} // namespace worldtest
