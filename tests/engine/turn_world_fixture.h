#pragma once
// A small hand-made world for the tests of the weekly turn and its steps: a
// zero world of its own with the clock at a known week, a scripted GameUi,
// and the random generator either scripted (draws queued by the test, then
// 0) or seeded.

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>

#include "engine/active_player/scripted_player.h"
#include "engine/turn/market_globals.h"
#include "engine/turn/turn_driver.h"
#include "model/game_ui.h"
#include "model/random.h"
#include "model/rules/inbox.h"
#include "model/world.h"
#include "test_support.h"

class TurnWorld : public ::testing::Test {
protected:
    void SetUp() override
    {
        world = TWorld::Create();
        W().Program.PlayTimeFolder = temp.path();
        SetClock(1990, 10);
        W().GameState.GameLevel = 1;
        W().GameState.HqLevel = 1;
        InstallScriptedPlayer(&player);
        ScriptRandom();
    }

    void TearDown() override
    {
        W().Random.SetScript(nullptr);
        W().Random.ClearSeed();
        InstallScriptedPlayer(nullptr);
    }

    // Draws come from `draws`, then 0.
    void ScriptRandom()
    {
        W().Random.SetScript([this](int32_t) {
            if (draws.empty())
                return 0;
            const int32_t value = draws.front();
            draws.pop_front();
            return value;
        });
    }

    // Draws come from the real generator with a fixed seed.
    void SeedRandom(uint64_t seed)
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

    // A person working for the player.
    TEmployee& Hire(int32_t index, const std::string& name, uint8_t profession, int32_t wage)
    {
        TEmployee& person = W().Employees[index];
        person.Name = name;
        person.Profession = profession;
        person.Wage = wage;
        person.WorksForPlayer = 1;
        person.Age = 30;
        return person;
    }

    // A team of the given members (the first leads).
    TTeam& MakeTeam(int32_t team, std::initializer_list<int32_t> members)
    {
        TTeam& t = S().Teams[team];
        t.Name = "Team " + std::to_string(team);
        t.Spirit = 50;
        int32_t slot = 1;
        for (const int32_t member : members) {
            t.Members[slot++] = member;
            W().Employees[member].Team = static_cast<uint8_t>(team);
        }
        return t;
    }

    // A task in the slot with the team working on it.
    TProject& MakeProject(int32_t slot, const std::string& name, uint8_t kind, uint8_t subKind,
                          int32_t team)
    {
        TProject& project = W().Projects[slot];
        project.Name = name;
        project.Index = slot;
        project.Kind = kind;
        project.SubKind = subKind;
        project.Team = team;
        if (team >= 1)
            S().Teams[team].Task = slot;
        return project;
    }

    int MailCount(const std::string& subject) const
    {
        int count = 0;
        const StringTable& inbox = world->Run.Inbox;
        for (int row = 1; row < inbox.RowCount(); ++row)
            if (inbox.Cell(InboxSubjectColumn, row) == subject)
                ++count;
        return count;
    }

    std::unique_ptr<TWorld> world;
    TScriptedPlayer player; // the GameUi and the turn\'s observer
    std::deque<int32_t> draws;
    vxtest::TempDir temp;
};
