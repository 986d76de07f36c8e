#pragma once
// A small world for the game wizard's tests, in 1988 week 10: the genres
// of the wizard's list in Genres rows 1..8 with their base genres, team 1
// (two people, idle) and team 2 (one person, busy), and platforms: 1
// "AMIGA" of 1985 (10/10 flops, 100 2D knowledge), 2 "ATARI ST" of 1985,
// 3 "Old Micro" of 1979 and 4 "Next Box" of week 20, 1988.

#include <memory>

#include "engine/rules/game_wizard_tables.h"
#include "model/world.h"

inline void AddWizardPlatform(TWorld& world, int32_t number, const char* name, int32_t year,
                              uint8_t week)
{
    TPlatform& platform = world.Platforms[number];
    platform.Name = name;
    platform.ReleaseYear = year;
    platform.ReleaseWeek = week;
}

inline std::unique_ptr<TWorld> MakeGameWizardWorld()
{
    auto world = TWorld::Create();
    world->Run.CurrentYear = 1988;
    world->Run.CurrentWeek = 10;
    TGameState& state = world->GameState;
    state.GameLevel = 1;
    state.Cash = 2000000;
    for (int32_t row = 1; row <= WizardGenreCount; ++row) {
        const std::string_view name = WizardGenres()[static_cast<size_t>(row - 1)].Name;
        world->Genres[row].Name = name;
        world->BaseGenres[row].Name = name;
        world->BaseGenres[row].ExpectedLevel[1] = static_cast<uint8_t>(20 + 5 * row);
    }
    for (const int32_t person : {1, 2, 3}) {
        world->Employees[person].Name = "Person " + std::to_string(person);
        world->Employees[person].WorksForPlayer = 1;
    }
    TTeam& team = state.Teams[1];
    team.Name = "Alpha team";
    team.Members[1] = 1;
    team.Members[2] = 2;
    team.Coding = 100;
    team.Design = 80;
    team.Graphics = 60;
    team.Spirit = 50;
    TTeam& busy = state.Teams[2];
    busy.Members[1] = 3;
    busy.Coding = busy.Design = busy.Graphics = 10;
    busy.Spirit = 50;
    busy.Task = 9;
    world->Projects[9].Name = "Other task";
    AddWizardPlatform(*world, 1, "AMIGA", 1985, 30);
    AddWizardPlatform(*world, 2, "ATARI ST", 1985, 40);
    AddWizardPlatform(*world, 3, "Old Micro", 1979, 5);
    AddWizardPlatform(*world, 4, "Next Box", 1988, 20);
    state.Knowledge[1] = {60, 100, 0};
    return world;
}
