#pragma once
// A small hand-made world for the tests of the weekly turn's steps: a zero
// world of its own, the clock at a known week, a scripted GameUi, an empty
// inbox and a scripted random generator whose draws a test queues up front
// (0 once the queue is empty), or the real generator from a fixed seed.

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/active_player/scripted_player.h"
#include "engine/database/game_database.h"
#include "engine/turn/market_globals.h"
#include "model/code_sets.h"
#include "model/game_ui.h"
#include "model/random.h"
#include "model/rules/inbox.h"
#include "model/world.h"

class TurnStepWorld : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The table-driven tests set up a fresh world for each case.
        if (world)
            world->Reset();
        else
            world = TWorld::Create();
        SetClock(1990, 10);
        W().GameState.GameLevel = 2;
        ui = TScriptedPlayer();
        draws.clear();
        asked.clear();
        InstallGameUi(&ui);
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
        W().Random.ClearSeed();
        InstallGameUi(nullptr);
    }

    // Switches to the real generator with a fixed seed.
    void UseRealRandom(uint64_t seed)
    {
        W().Random.SetScript(nullptr);
        W().Random.SetSeed(seed);
    }

    // Sets the world's clock.
    void SetClock(int32_t year, int32_t week)
    {
        W().Run.CurrentYear = year;
        W().Run.CurrentWeek = week;
    }

    TWorld& W() { return *world; }
    TGameState& S() { return world->GameState; }

    TPlatform& AddPlatform(int32_t index, const std::string& name, bool onMarket = true,
                           int32_t techLevel = 500, int32_t price = 300)
    {
        TPlatform& platform = W().Platforms[index];
        platform.Name = name;
        platform.SelfIndex = static_cast<uint8_t>(index);
        platform.OnMarket = onMarket ? 1 : 0;
        platform.TechLevel = techLevel;
        platform.Price = price;
        platform.Appeal = 50;
        platform.Popularity = 50;
        platform.StillInUse = 100;
        platform.UnitCost = 100;
        return platform;
    }

    // Appends a released game after the year's last row in use.
    TGameEntry& AddGame(int32_t year, const std::string& title, int32_t platform,
                        int32_t rating = 80)
    {
        const int32_t row = ++W().ReleaseCount[year];
        TGameEntry& entry = W().Games[year][row];
        entry.Title = title;
        entry.Platform = static_cast<uint8_t>(platform);
        entry.Genre = 1;
        entry.Rating = static_cast<uint8_t>(rating);
        entry.ReviewScore = static_cast<uint8_t>(rating);
        entry.ReleaseYear = static_cast<int16_t>(year);
        entry.ReleaseWeek = 1;
        entry.Released = 1;
        entry.Price = 50;
        entry.ReleaseRegions = 1;
        entry.BestChartPosition = 255;
        entry.ChartPosition = 255;
        return entry;
    }

    int32_t Draws(int32_t range) const
    {
        int32_t count = 0;
        for (int32_t n : asked)
            count += n == range;
        return count;
    }

    int32_t MailCount(const std::string& subject) const
    {
        int32_t count = 0;
        const StringTable& inbox = world->Run.Inbox;
        for (int row = 1; row < inbox.RowCount(); ++row)
            count += inbox.Cell(InboxSubjectColumn, row) == subject;
        return count;
    }

    std::string MailBody(const std::string& subject) const
    {
        const StringTable& inbox = world->Run.Inbox;
        for (int row = 1; row < inbox.RowCount(); ++row)
            if (inbox.Cell(InboxSubjectColumn, row) == subject)
                return inbox.Cell(InboxBodyColumn, row);
        return {};
    }

    std::unique_ptr<TWorld> world;
    TScriptedPlayer ui;
    std::deque<int32_t> draws;  // the values the next Random calls return (then 0)
    std::vector<int32_t> asked; // the ranges the steps asked for
};
