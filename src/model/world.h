#pragma once
// The world: one game in one object (about 30 MB, kept on the heap): every
// table, the player's company record, the game's run state (its clock, flags,
// screen states and inbox), what outlives the game, the game's random
// generator and the database it was set up from. The program keeps one
// (app/program_world.h); the rules, the turn, the commands, the views and
// the screens work on the world they are given, and tests create their own.

#include <array>
#include <memory>

#include "model/desktop_figures.h"
#include "model/game_database.h"
#include "model/game_run.h"
#include "model/game_state.h"
#include "model/platform_name_cache.h"
#include "model/project.h"
#include "model/random.h"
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
    // The game's random generator: every rule of this game draws from it.
    TRandom Random;
    // The database this game was set up from; the rules read its company,
    // big-company and people grids.
    TGameDatabase Database;
    // What the weekly rules derive from platform names: the sales' kind
    // column (2 computer, 3 console, 4 handheld, 0 none) and whether the
    // platform is known at home in the consoles-computers,
    // handhelds-consoles and handhelds-computers lists.
    TPlatformNameCache<int32_t> SalesKindColumns;
    TPlatformNameCache<std::array<bool, 3>> HomeLists;

    // A new world on the heap with every table zero (all slots free) and the
    // run values at their start values.
    static std::unique_ptr<TWorld> Create();

    // Every table back to zero, every run value to its start value and the
    // database empty, as at program start; the random generator keeps its
    // state and its seed.
    void Reset();
};
