// Whole games without a window on the shipped data: from each start year to
// the end with the oldest founder, with the consistency checks after every
// year and each year's end saved and loaded, and the same seed giving the
// same saved game.

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "app/program_world.h"
#include "engine/active_player/headless_game.h"
#include "engine/new_game/player_access.h"
#include "engine/saves/saved_game.h"
#include "engine/turn/turn_driver.h"
#include "model/file_helpers.h"
#include "model/rules/inbox.h"
#include "model/rules/team_rules.h"
#include "model/world.h"
#include "support/shipped_game_test.h"
#include "test_support.h"

namespace {

class WholeGame : public vxtest::ShippedGameTest {
protected:
    // The game from the start year to its end with the oldest founder the
    // skill form offers, who retires from the staff at 70, thirty years in,
    // and stays managing director. Each year's end is saved and the save
    // read and checked as a load does; what the load refuses is noted.
    THeadlessResult PlayWithTheOldestFounder(uint64_t seed, int32_t startYear)
    {
        ui.QueuePlayerBonus({.age = PlayerAgeHigh});
        THeadlessOptions options;
        options.Seed = seed;
        options.StartYear = startYear;
        options.PlayTimeFolder = temp.path();
        options.YearLine = [this](const std::string& line) { yearLines.push_back(line); };
        options.BeforeWeek = [this, startYear](TWorld& world) {
            if (world.Run.CurrentWeek == 1 && world.Run.CurrentYear > startYear)
                SaveAndCheck(world);
        };
        return RunHeadlessGame(World(), options, ui);
    }

    void SaveAndCheck(const TWorld& world)
    {
        SaveGame(world, world.Run.Inbox, temp.path(), "year end.sav");
        ++savedYears;
        if (const SaveCheck check = VerifySavedGame(temp.path(), "year end.sav"); !check.ok)
            refusedSaves.push_back(std::to_string(world.Run.CurrentYear) + ": " + check.message);
    }

    void ExpectWholeGame(const THeadlessResult& result, int32_t startYear)
    {
        EXPECT_TRUE(result.ReachedEnd);
        for (const std::string& failure : result.InvariantFailures)
            ADD_FAILURE() << failure;
        // The game ends in the first turn of 2030, or earlier by bankruptcy.
        EXPECT_LE(World().Run.CurrentYear, 2030);
        EXPECT_GE(result.Weeks, 1);
        if (World().Run.CurrentYear == 2030) {
            EXPECT_EQ(result.Weeks, (2030 - startYear) * 52 + 1);
        }
        EXPECT_EQ(static_cast<int64_t>(yearLines.size()), result.Weeks / 52);
        EXPECT_EQ(ui.Count("EndScreen"), 1);
        EXPECT_EQ(refusedSaves, std::vector<std::string>{});
        EXPECT_EQ(static_cast<int64_t>(savedYears), result.Weeks / 52);
        // The founder retired from the staff and stayed the player.
        const TEmployee& founder = World().Employees[World().GameState.PlayerEmployeeId];
        EXPECT_TRUE(IsPlayerRecord(founder));
        EXPECT_GE(founder.Age, 70);
        EXPECT_EQ(founder.WorksForPlayer, 0);
    }

    // The game's last state, saved, loads and plays on as the game loads a
    // save: it ends at once, its end already reached.
    void ExpectTheEndLoads()
    {
        SaveGame(World(), World().Run.Inbox, temp.path(), "end.sav");
        HeadlessPlayerUi player{World()};
        THeadlessOptions options;
        options.LoadFolder = temp.path();
        options.LoadName = "end.sav";
        options.PlayTimeFolder = temp.path();
        const THeadlessResult loaded = RunHeadlessGame(World(), options, player);
        EXPECT_TRUE(loaded.ReachedEnd);
        EXPECT_EQ(loaded.InvariantFailures, std::vector<std::string>{});
    }

    vxtest::TempDir temp;
    HeadlessPlayerUi ui{World()};
    std::vector<std::string> yearLines;
    std::vector<std::string> refusedSaves;
    int savedYears = 0;
};

TEST_F(WholeGame, From1980ToTheEnd)
{
    ExpectWholeGame(PlayWithTheOldestFounder(11, 1980), 1980);
    ExpectTheEndLoads();
}

TEST_F(WholeGame, From1985ToTheEnd)
{
    ExpectWholeGame(PlayWithTheOldestFounder(13, 1985), 1985);
    ExpectTheEndLoads();
}

TEST_F(WholeGame, From1990ToTheEnd)
{
    ExpectWholeGame(PlayWithTheOldestFounder(14, 1990), 1990);
    ExpectTheEndLoads();
}

TEST_F(WholeGame, From1995ToTheEnd)
{
    ExpectWholeGame(PlayWithTheOldestFounder(12, 1995), 1995);
    ExpectTheEndLoads();
}

TEST_F(WholeGame, TheSameSeedGivesTheSameSavedGame)
{
    std::string first;
    std::string second;
    for (std::string* bytes : {&first, &second}) {
        HeadlessPlayerUi player{World()};
        THeadlessOptions options;
        options.Seed = 99;
        options.StartYear = 1985;
        options.UntilYear = 1988;
        options.PlayTimeFolder = temp.path();
        RunHeadlessGame(World(), options, player);
        SaveGame(World(), World().Run.Inbox, temp.path(), "same.sav");
        ASSERT_TRUE(ReadWholeFile(temp.file("same.sav"), *bytes));
    }
    EXPECT_EQ(first.size(), second.size());
    EXPECT_TRUE(first == second);
}

TEST_F(WholeGame, AMissingSavedGameIsAnErrorNotAnEmptyGame)
{
    THeadlessOptions options;
    options.LoadFolder = temp.path();
    options.LoadName = "absent.sav";
    options.PlayTimeFolder = temp.path();
    EXPECT_THROW(RunHeadlessGame(World(), options, ui), std::runtime_error);
}

TEST_F(WholeGame, ASavedGameLoadsAndPlaysOn)
{
    THeadlessOptions options;
    options.Seed = 21;
    options.StartYear = 1990;
    options.UntilYear = 1991;
    options.PlayTimeFolder = temp.path();
    RunHeadlessGame(World(), options, ui);
    // A saved game must name the player's own record; a world without the
    // generator's people has none.
    World().GameState.PlayerEmployeeId = std::max(World().GameState.PlayerEmployeeId, 1);
    SaveGame(World(), World().Run.Inbox, temp.path(), "mid.sav");

    HeadlessPlayerUi player{World()};
    options.LoadFolder = temp.path();
    options.LoadName = "mid.sav";
    options.UntilYear = 1993;
    const THeadlessResult result = RunHeadlessGame(World(), options, player);
    EXPECT_TRUE(result.ReachedUntilYear);
    EXPECT_EQ(World().Run.CurrentYear, 1993);
    for (const std::string& failure : result.InvariantFailures)
        ADD_FAILURE() << failure;
}

} // namespace
