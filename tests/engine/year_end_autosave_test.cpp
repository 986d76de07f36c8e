// The year end's autosave of a game played on after a load, as of a game
// played on from its start: the turn of week 52 writes the game's autosave
// file whenever "Auto Save" is ticked.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/program_world.h"
#include "database_test_support.h"
#include "engine/active_player/headless_game.h"
#include "engine/commands/turn_commands.h"
#include "engine/new_game/new_game_sequence.h"
#include "engine/new_game/setup_observer.h"
#include "engine/saves/saved_game.h"
#include "model/file_helpers.h"
#include "model/game_ui.h"
#include "model/world.h"
#include "test_support.h"

namespace {

class YearEndAutosave : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!FileExists(dbtest::ShippedArchive()))
            GTEST_SKIP() << "data.zip is not beside the test program";
        std::filesystem::copy_file(dbtest::ShippedArchive(), program.file("data.zip"));
        OverrideAppDir(program.path());
    }
    void TearDown() override
    {
        InstallGameUi(nullptr);
        OverrideAppDir("");
    }

    // A world of its own with "Auto Save" ticked.
    std::unique_ptr<TWorld> NewWorld()
    {
        auto world = TWorld::Create();
        world->Program.PlayTimeFolder = program.path();
        world->Program.DesktopCheckBoxes.Chk_autosave = true;
        return world;
    }

    // A game of 1980 started with "Auto Save" ticked and played to week 50.
    std::unique_ptr<TWorld> GameAtWeek50()
    {
        auto world = NewWorld();
        world->Random.SetSeed(5);
        HeadlessPlayerUi player{*world};
        InstallGameUi(&player);
        TNewGameSettings settings;
        settings.PlayerName = "Ann";
        settings.CompanyName = "Year End Games";
        settings.GameLevel = 1;
        settings.CompanyValue = 6;
        settings.StartYear = 1980;
        settings.Location = 1;
        TGameDataSource source(program.path());
        TGameSetupObserver silent;
        EXPECT_TRUE(StartNewGame(*world, settings, source, silent));
        while (world->Run.CurrentWeek < 50 && !world->Run.TerminateRequested)
            PlayTurnFromTurnBar(*world, TTurnTrigger::NextWeek);
        InstallGameUi(nullptr);
        return world;
    }

    // Loads the game's save of week 50 (SaveWeek50) into the world.
    bool LoadWeek50(TWorld& world)
    {
        TGameDataSource source(program.path());
        TGameSetupObserver silent;
        return LoadGame(world, saves.path(), "week 50.sav", source, silent);
    }
    void SaveWeek50(const TWorld& world)
    {
        SaveGame(world, world.Run.Inbox, saves.path(), "week 50.sav");
    }

    static std::vector<std::string> Autosaves()
    {
        std::vector<std::string> names;
        for (const std::string& name : ListFiles(SavedGamesFolder(), "*.sav"))
            if (name.find(" autosave") != std::string::npos)
                names.push_back(name);
        return names;
    }

    vxtest::TempDir program;
    vxtest::TempDir saves;
};

TEST_F(YearEndAutosave, ALoadedGameWritesItAsAGamePlayedFromItsStartDoes)
{
    for (const bool loaded : {false, true}) {
        SCOPED_TRACE(loaded ? "loaded at week 50" : "played from its start");
        std::filesystem::remove_all(SavedGamesFolder());
        std::unique_ptr<TWorld> world = GameAtWeek50();
        ASSERT_EQ(world->Run.CurrentWeek, 50);
        if (loaded) {
            SaveWeek50(*world);
            world = NewWorld();
            HeadlessPlayerUi loading{*world};
            InstallGameUi(&loading);
            ASSERT_TRUE(LoadWeek50(*world));
        }
        HeadlessPlayerUi player{*world};
        InstallGameUi(&player);
        while (world->Run.CurrentYear == 1980 && !world->Run.TerminateRequested)
            PlayTurnFromTurnBar(*world, TTurnTrigger::NextWeek);
        EXPECT_EQ(world->Run.CurrentYear, 1981);
        EXPECT_EQ(Autosaves(), std::vector<std::string>{AutoSaveGameName(*world)});
        InstallGameUi(nullptr);
    }
}

// A game autosaved at the end of 1981, then loaded from its save of week
// 50 of 1980 and played through that year's end: the later autosave is
// kept, and the game looking back autosaves beside it under a name of its
// own, which the notice names. Both load with their own years.
TEST_F(YearEndAutosave, AGameLoadedFromAnEarlierSaveKeepsItsLaterAutosave)
{
    std::filesystem::remove_all(SavedGamesFolder());
    std::unique_ptr<TWorld> world = GameAtWeek50();
    SaveWeek50(*world);
    {
        HeadlessPlayerUi player{*world};
        InstallGameUi(&player);
        while (world->Run.CurrentYear < 1982 && !world->Run.TerminateRequested)
            PlayTurnFromTurnBar(*world, TTurnTrigger::NextWeek);
        InstallGameUi(nullptr);
    }
    const std::string later = AutoSaveGameName(*world);
    ASSERT_EQ(Autosaves(), std::vector<std::string>{later});

    world = NewWorld();
    HeadlessPlayerUi player{*world};
    InstallGameUi(&player);
    ASSERT_TRUE(LoadWeek50(*world));
    while (world->Run.CurrentYear == 1980 && !world->Run.TerminateRequested)
        PlayTurnFromTurnBar(*world, TTurnTrigger::NextWeek);
    InstallGameUi(nullptr);

    const std::string earlier = world->Program.SaveGameName;
    EXPECT_EQ(earlier, later.substr(0, later.size() - 4) + " 2.sav");
    std::vector<std::string> both = {later, earlier};
    std::sort(both.begin(), both.end());
    std::vector<std::string> autosaves = Autosaves();
    std::sort(autosaves.begin(), autosaves.end());
    EXPECT_EQ(autosaves, both);
    bool told = false;
    for (const auto& event : player.Events())
        told = told || (event.caption == "Game saved" &&
                        event.text == "Game has been saved as \"" + earlier + "\"");
    EXPECT_TRUE(told) << "no notice named the file";
    for (const auto& [name, year] : {std::pair{later, 1981}, std::pair{earlier, 1980}}) {
        auto loaded = TWorld::Create();
        LoadSavedGame(*loaded, SavedGamesFolder(), name);
        EXPECT_EQ(loaded->GameState.SavedYear, year) << name;
        EXPECT_EQ(loaded->GameState.SavedWeek, 52) << name;
    }
}

} // namespace
