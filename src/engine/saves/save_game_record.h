#pragma once
// TSaveGame: the one fixed-size record of a saved-game file (35,755,448
// bytes, no header): the saved tables in a fixed order, each element the
// whole record. The file holds more game rows per year (3500) and more genre
// slots (500) than the tables in memory; the extra ones are written as zeros
// and never read.

#include <cstdint>

#include "model/game_state.h"
#include "model/indexed_array.h"
#include "model/project.h"
#include "model/record_layout.h"
#include "model/world_tables.h"

constexpr int SavedGameRowsPerYear = 3500;
constexpr int SavedGenreSlots = 500;
constexpr int64_t SaveGameSize = 35755448;

struct TSaveGame {
    TChipTable Chips;
    IndexedArray<IndexedArray<TGameEntry, 1, SavedGameRowsPerYear>, FirstGameYear, LastGameYear>
        Games;
    TPlatformTable Platforms;
    TEmployeeTable Employees;
    TDatabaseGamesTable DatabaseGamesPerYear;
    TCompanyTable Companies;
    TGameState GameState;
    TReleaseCountTable ReleaseCount;
    IndexedArray<TGenre, 1, SavedGenreSlots> Genres;
    TProjectTable Projects;
};
VX_RECORD_SIZE(TSaveGame, 35755448);
VX_FIELD_AT(TSaveGame, Games, 134000);
VX_FIELD_AT(TSaveGame, Platforms, 30374000);
VX_FIELD_AT(TSaveGame, Employees, 30638000);
VX_FIELD_AT(TSaveGame, DatabaseGamesPerYear, 31178000);
VX_FIELD_AT(TSaveGame, Companies, 31178520);
VX_FIELD_AT(TSaveGame, GameState, 31448520);
VX_FIELD_AT(TSaveGame, ReleaseCount, 35229232);
VX_FIELD_AT(TSaveGame, Genres, 35229448);
VX_FIELD_AT(TSaveGame, Projects, 35259448);
