#pragma once
// A zero world for each test, the clock at its start value, a scripted
// GameUi and turn observer that record what the player would see, and a
// fixed random seed.

#include <gtest/gtest.h>

#include <memory>

#include "engine/active_player/scripted_player.h"
#include "model/code_sets.h"
#include "model/random.h"
#include "model/world.h"

class SharedRulesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        world.Reset();
        InstallScriptedPlayer(&player);
        world.Random.SetSeed(1);
    }
    void TearDown() override
    {
        InstallScriptedPlayer(nullptr);
        world.Random.SetScript(nullptr);
        world.Random.ClearSeed();
    }

    // Every draw of the world's generator returns the same value (clamped to
    // 0 .. n - 1).
    void ScriptRandom(int32_t value)
    {
        world.Random.SetScript([value](int32_t) { return value; });
    }

    // One world for all these tests, zeroed before each: creating a 30 MB
    // world per test is what would make the suite slow.
    static TWorld& TestWorld()
    {
        static const std::unique_ptr<TWorld> store = TWorld::Create();
        return *store;
    }
    TWorld& world = TestWorld();
    TScriptedPlayer player; // the GameUi and the turn\'s observer
};
