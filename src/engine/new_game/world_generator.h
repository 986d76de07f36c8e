#pragma once
// InitGameData: builds the world of a new game from the game database into
// the world's tables, reporting its progress on the turn window through
// GameUi. With LoadingGame set only the parts that a saved game does not
// overwrite are done.

#include <cstdint>

struct TWorld;
struct TGameDatabase;

// The building prices of game level 1; InitGameData scales them by level.
inline constexpr int32_t BuildingBasePriceLevel1 = 200000;

// Generates the world from the database. The database is checked first:
// a cell the generator cannot use throws WorldDataError (world_setup_common.h)
// before any table is written. The games grid gains the generated platforms
// of the newer games (see AddDatabaseGames). The world is always generated
// for the clock's year; the start year chosen on the start screen (1980,
// 1985, 1990 or 1995) only limits the platforms the player may already know.
void InitGameData(TWorld& world, TGameDatabase& db, int32_t startYear);
