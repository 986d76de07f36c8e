#pragma once
// A hand-made new platform design in the task table for the tests of the
// product development status screen: its team led by a named leader, the
// design's work counted down to 0 (complete), and a few platform records
// so the first free one is known.

#include <cstdint>

#include "model/code_sets.h"
#include "model/world.h"

namespace platformdesign {

constexpr int32_t Slot = 4;
constexpr int32_t Team = 3;
constexpr int32_t Leader = 50;
constexpr int32_t NamedPlatforms = 3; // records 1..3 are taken

inline TProject& MakePlatformDesign(TWorld& world, int32_t slot = Slot)
{
    TTeam& team = world.GameState.Teams[Team];
    team.Name = "Red";
    team.Members[1] = Leader;
    team.Members[2] = Leader + 1;
    team.Task = slot;
    world.Employees[Leader].Name = "Ada Kerr";
    for (int32_t p = 1; p <= NamedPlatforms; ++p)
        world.Platforms[p].Name = "Rival " + std::to_string(p);

    TProject& task = world.Projects[slot];
    task.Name = "Nova Project";
    task.Index = slot;
    task.Kind = pkPlatform;
    task.SubKind = psNew;
    task.Team = Team;
    task.WorkDone = 0;
    task.WorkNeeded = 0;
    TPlatform& design = task.Platform;
    design.Name = "Nova 64";
    design.TechLevel = 300;
    design.Price = 250;
    design.UnitCost = 120;
    design.PlayerMade = 1;
    design.UnitsInStock = 0;
    return task;
}

} // namespace platformdesign
