#pragma once
// A small world for the games show: named platforms and genres, and last
// year's release rows made to order, with the draws of the booth scripted.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/code_sets.h"
#include "model/random.h"
#include "model/turn_popups_state.h"
#include "model/world.h"

class GamesShowWorld : public ::testing::Test {
protected:
    static constexpr int32_t ShowYear = 1986;
    static constexpr int32_t LastYear = ShowYear - 1;

    void SetUp() override
    {
        world = TWorld::Create();
        show = TGamesShowState{};
        ranges.clear();
        world->Run.CurrentYear = ShowYear;
        world->Run.CurrentWeek = 4;
        world->Random.SetSeed(3);
        const char* platforms[] = {"Alpha 8", "Beta Box", "Gamma 16"};
        for (int32_t index = 1; index <= 3; ++index)
            world->Platforms[index].Name = platforms[index - 1];
        const char* genres[] = {"Action", "Adventure", "Puzzle"};
        for (int32_t index = 1; index <= 3; ++index) {
            world->Genres[index].Name = genres[index - 1];
            world->Genres[index].YearAvailable = 1978;
        }
    }
    void TearDown() override
    {
        world->Random.SetScript(nullptr);
        world->Random.ClearSeed();
    }

    // A released game in the next row of last year's table.
    TGameEntry& AddGame(const std::string& title, int review, int platform = 1, int genre = 1,
                        bool player = false, int32_t units = 0)
    {
        const int32_t row = ++world->ReleaseCount[LastYear];
        TGameEntry& game = world->Games[LastYear][row];
        game.Title = title;
        game.ReviewScore = static_cast<uint8_t>(review);
        game.Platform = static_cast<uint8_t>(platform);
        game.Genre = static_cast<uint8_t>(genre);
        game.IsPlayerGame = player ? 1 : 0;
        game.Released = 1;
        game.UnitsSold = units;
        game.Rating = 100;
        return game;
    }
    TGameEntry& Row(int32_t row) { return world->Games[LastYear][row]; }

    // Every draw answers with what the function gives for its range; the
    // ranges asked for are kept in order.
    void ScriptDraws(std::function<int32_t(int32_t)> answer)
    {
        world->Random.SetScript([this, answer](int32_t n) {
            ranges.push_back(n);
            return answer(n);
        });
    }

    std::unique_ptr<TWorld> world;
    TGamesShowState show;
    std::vector<int32_t> ranges;
};
