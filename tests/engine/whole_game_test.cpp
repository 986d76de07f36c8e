// Whole games without a window on the shipped data: from 1980 and from 1995
// to the end, with the consistency checks after every year, and the same
// seed giving the same saved game.

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "app/program_world.h"
#include "engine/active_player/headless_game.h"
#include "engine/saves/saved_game.h"
#include "engine/turn/turn_driver.h"
#include "model/file_helpers.h"
#include "model/random.h"
#include "model/rules/inbox.h"
#include "model/world.h"
#include "test_support.h"

namespace {

class WholeGame : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!FileExists(AppDir() + "data.zip"))
            GTEST_SKIP() << "data.zip is not beside the test program";
    }
    void TearDown() override
    {
        InstallGameUi(nullptr);
        World().Random.ClearSeed();
        World().Reset();
    }

    THeadlessResult Play(uint64_t seed, int32_t startYear, int32_t untilYear = 0)
    {
        THeadlessOptions options;
        options.Seed = seed;
        options.StartYear = startYear;
        options.UntilYear = untilYear;
        options.PlayTimeFolder = temp.path();
        options.YearLine = [this](const std::string& line) { yearLines.push_back(line); };
        return RunHeadlessGame(World(), options, ui);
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
    }

    vxtest::TempDir temp;
    HeadlessPlayerUi ui{World()};
    std::vector<std::string> yearLines;
};

TEST_F(WholeGame, From1980ToTheEnd)
{
    ExpectWholeGame(Play(11, 1980), 1980);
}

TEST_F(WholeGame, From1995ToTheEnd)
{
    ExpectWholeGame(Play(12, 1995), 1995);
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
