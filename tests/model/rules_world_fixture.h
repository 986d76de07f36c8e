#pragma once
// A fresh world for the shared-rule tests: a zero world of its own, the
// clock set to a known week, a scripted GameUi and a scripted random
// generator whose draws the test queues up front.

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/active_player/scripted_player.h"
#include "model/game_ui.h"
#include "model/random.h"
#include "model/world.h"

class RulesWorld : public ::testing::Test {
protected:
    void SetUp() override
    {
        world = TWorld::Create();
        SetClock();
        InstallScriptedPlayer(&player);
        W().Random.SetScript([this](int32_t n) {
            asked.push_back(n);
            if (draws.empty())
                return 0;
            const int32_t value = draws.front();
            draws.pop_front();
            return value;
        });
    }

    void TearDown() override
    {
        W().Random.SetScript(nullptr);
        InstallScriptedPlayer(nullptr);
    }

    TWorld& W() { return *world; }

    // A zero world again, its clock back at the fixture's week.
    void ResetWorld()
    {
        world->Reset();
        SetClock();
    }
    void SetClock()
    {
        world->Run.CurrentYear = 1990;
        world->Run.CurrentWeek = 10;
    }

    // Appends a game after the year's last row in use.
    TGameEntry& AddGame(int32_t year, const std::string& title, int32_t platform, int32_t genre = 1,
                        int32_t company = 0, int32_t score = 50, int32_t week = 1)
    {
        const int32_t row = ++W().ReleaseCount[year];
        TGameEntry& entry = W().Games[year][row];
        entry.Title = title;
        entry.Platform = static_cast<uint8_t>(platform);
        entry.Genre = static_cast<uint8_t>(genre);
        entry.Company = static_cast<int16_t>(company);
        entry.ReviewScore = static_cast<uint8_t>(score);
        entry.ReleaseYear = static_cast<int16_t>(year);
        entry.ReleaseWeek = static_cast<uint8_t>(week);
        return entry;
    }

    // Rows of a year on a platform, whatever their state.
    std::vector<int32_t> RowsOnPlatform(int32_t year, int32_t platform) const
    {
        std::vector<int32_t> rows;
        for (int32_t row = 1; row <= world->ReleaseCount[year]; ++row)
            if (!world->Games[year][row].Title.Empty() &&
                world->Games[year][row].Platform == platform)
                rows.push_back(row);
        return rows;
    }

    std::unique_ptr<TWorld> world;
    TScriptedPlayer player;     // the GameUi and the turn\'s observer
    std::deque<int32_t> draws;  // the values the next Random calls return (then 0)
    std::vector<int32_t> asked; // the ranges the rules asked for
};
