#pragma once
// A hand-made running game task for the project screens' tests: a team of
// three with known skill sums, so the weeks left per discipline are plain
// divisions, and a game half way through its design.

#include <cstdint>

#include "model/code_sets.h"
#include "model/world.h"

namespace gametask {

constexpr int32_t Slot = 3;
constexpr int32_t Team = 2;
constexpr int32_t Leader = 40;

// The team works 50 programming, 30 design and 20 graphics a week; the game
// has 600, 300 and 300 left: 12, 10 and 15 weeks.
inline TProject& MakeGameTask(TWorld& world, int32_t slot = Slot)
{
    TTeam& team = world.GameState.Teams[Team];
    team.Name = "Blue";
    team.Coding = 50;
    team.Design = 30;
    team.Graphics = 20;
    team.Members[1] = Leader;
    team.Members[2] = Leader + 1;
    team.Members[3] = Leader + 2;
    team.Task = slot;
    TEmployee& leader = world.Employees[Leader];
    leader.Name = "Mira Holt";
    leader.Leadership = 60;

    TProject& task = world.Projects[slot];
    task.Name = "Dragon Keep";
    task.Index = slot;
    task.Kind = pkGame;
    task.SubKind = psNew;
    task.Team = Team;
    task.WorkNeeded = 0;
    task.WorkDone = 1300;
    TGameEntry& game = task.Game;
    game.Title = "Dragon Keep II";
    game.WorkLeftProgramming = 600;
    game.WorkLeftDesign = 300;
    game.WorkLeftGraphics = 300;
    game.GameplayFocus = 50;
    game.NewFeaturesFocus = 50;
    game.StandardQuality = 40;
    game.GameplayQuality = 46;
    game.NewFeaturesProgress = 7;
    game.Hype = 22;
    return task;
}

// Leaves the game this many weeks of programming (its longest discipline).
inline void LeaveWeeks(TWorld& world, int32_t weeks, int32_t slot = Slot)
{
    TGameEntry& game = world.Projects[slot].Game;
    game.WorkLeftProgramming = 50 * weeks;
    game.WorkLeftDesign = 30;
    game.WorkLeftGraphics = 20;
}

} // namespace gametask
