#pragma once
// The world: one game in one object (about 30 MB, kept on the heap): every
// table, the player's company record, the game's run state (its clock, flags,
// screen states and inbox) and what outlives the game. The program has one,
// reached through World() by the program and its drivers only: the rules,
// the turn, the commands and the views work on the world they are given,
// and tests create their own.

#include <memory>

#include "model/desktop_figures.h"
#include "model/game_run.h"
#include "model/game_state.h"
#include "model/project.h"
#include "model/world_tables.h"

struct TWorld {
    TChipTable Chips;
    TGameTable Games; // [year 1977..2030][row 1..2500]
    TReleaseCountTable ReleaseCount;
    TPlatformTable Platforms;
    TEmployeeTable Employees;
    TDatabaseGamesTable DatabaseGamesPerYear;
    TCompanyTable Companies;
    TGenreTable Genres;
    TBaseGenreTable BaseGenres;
    TGameState GameState;
    TProjectTable Projects;
    TDesktopFigures Desktop;
    TGameRun Run;
    TProgramRun Program;

    // A new world on the heap with every table zero (all slots free) and the
    // run values at their start values.
    static std::unique_ptr<TWorld> Create();

    // Every table back to zero and every run value to its start value, as at
    // program start.
    void Reset();
};

// The program's one world, created zero on first use and alive to the end.
TWorld& World();
