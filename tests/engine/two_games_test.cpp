// Two games in one process: each world draws from its own generator and
// reads its own database, so two games played week by week in turn save
// exactly what each saves when it is played alone.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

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
#include "support/world_bytes.h"
#include "test_support.h"

namespace {

constexpr int Weeks = 12;

// One game: its world, its own program folder (data.zip and what the
// database build writes beside it) and its scripted player.
class TGame {
public:
    explicit TGame(uint64_t seed) : world_(TWorld::Create()), player_(*world_)
    {
        std::filesystem::copy_file(dbtest::ShippedArchive(), program_.file("data.zip"));
        world_->Program.PlayTimeFolder = program_.path();
        world_->Random.SetSeed(seed);
    }

    bool Start()
    {
        InstallGameUi(&player_);
        TNewGameSettings settings;
        settings.PlayerName = "Twin Player";
        settings.CompanyName = "Twin Games";
        settings.GameLevel = 1;
        settings.CompanyValue = 6;
        settings.StartYear = 1980;
        settings.Location = 1;
        TGameDataSource source(program_.path());
        TGameSetupObserver silent;
        return StartNewGame(*world_, settings, source, silent);
    }

    void PlayWeek()
    {
        InstallGameUi(&player_);
        PlayTurnFromTurnBar(*world_, TTurnTrigger::NextWeek);
    }

    // The saved game's bytes.
    std::string Save()
    {
        SaveGame(*world_, world_->Run.Inbox, saves_.path(), "game.sav");
        std::string bytes;
        EXPECT_TRUE(ReadWholeFile(saves_.file("game.sav"), bytes));
        return bytes;
    }

private:
    vxtest::TempDir program_;
    vxtest::TempDir saves_;
    std::unique_ptr<TWorld> world_;
    HeadlessPlayerUi player_{World()};
};

class TwoGames : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!FileExists(dbtest::ShippedArchive()))
            GTEST_SKIP() << "data.zip is not beside the test program";
    }
    void TearDown() override { InstallGameUi(nullptr); }

    static std::string PlayedAlone(uint64_t seed)
    {
        TGame game(seed);
        EXPECT_TRUE(game.Start());
        for (int week = 0; week < Weeks; ++week)
            game.PlayWeek();
        return game.Save();
    }
};

TEST_F(TwoGames, PlayedInTurnTheySaveAsEachAlone)
{
    const std::string aloneFirst = PlayedAlone(1);
    const std::string aloneSecond = PlayedAlone(2);
    ASSERT_NE(aloneFirst, aloneSecond) << "two seeds should make two different games";

    TGame first(1);
    TGame second(2);
    ASSERT_TRUE(first.Start());
    ASSERT_TRUE(second.Start());
    for (int week = 0; week < Weeks; ++week) {
        first.PlayWeek();
        second.PlayWeek();
    }
    EXPECT_TRUE(first.Save() == aloneFirst) << "the first game changed when played beside another";
    EXPECT_TRUE(second.Save() == aloneSecond)
        << "the second game changed when played beside another";
}

// One save loaded twice into one world, with another game played there in
// between, plays the same week: nothing of the game played before leaks
// into the loaded one. (The generator is seeded alike before each load, as
// the clock would seed it at the same moment.)
TEST_F(TwoGames, OneSaveLoadedTwiceInOneWorldPlaysOneGame)
{
    vxtest::TempDir program;
    vxtest::TempDir saves;
    std::filesystem::copy_file(dbtest::ShippedArchive(), program.file("data.zip"));
    auto world = TWorld::Create();
    world->Program.PlayTimeFolder = program.path();
    HeadlessPlayerUi player{*world};
    InstallGameUi(&player);
    TGameDataSource source(program.path());
    TGameSetupObserver silent;
    auto play = [&](uint64_t seed, int32_t startYear, int32_t level, int weeks) {
        world->Random.SetSeed(seed);
        TNewGameSettings settings;
        settings.PlayerName = "Twin Player";
        settings.CompanyName = "Twin Games";
        settings.GameLevel = level;
        settings.CompanyValue = 6;
        settings.StartYear = startYear;
        settings.Location = 1;
        ASSERT_TRUE(StartNewGame(*world, settings, source, silent));
        for (int week = 0; week < weeks; ++week)
            PlayTurnFromTurnBar(*world, TTurnTrigger::NextWeek);
    };
    auto loadAndPlay = [&] {
        world->Random.SetSeed(11);
        EXPECT_TRUE(LoadGame(*world, saves.path(), "game.sav", source, silent));
        PlayTurnFromTurnBar(*world, TTurnTrigger::NextWeek);
        return vxtest::ByteCopyOf(*world);
    };
    play(1, 1980, 1, Weeks);
    SaveGame(*world, world->Run.Inbox, saves.path(), "game.sav");

    const auto first = loadAndPlay();
    play(2, 1980, 3, 3 * Weeks); // another game, harder, played longer
    const auto second = loadAndPlay();
    EXPECT_EQ(second->GameState.Cash, first->GameState.Cash);
    const auto* a = reinterpret_cast<const unsigned char*>(first.get());
    const auto* b = reinterpret_cast<const unsigned char*>(second.get());
    const size_t size = vxtest::WorldTableBytes(*first);
    EXPECT_EQ(std::mismatch(a, a + size, b).first - a, static_cast<std::ptrdiff_t>(size))
        << "the first differing byte of the world's tables";
}

} // namespace
