#pragma once
// The world's set-up into its tables. InitGameData builds the world of a
// new game from the game database; SetUpForSavedGame sets up only what a
// saved game's record does not hold. Both report their status line and
// progress to the set-up observer.

#include <cstdint>
#include <string>

struct TWorld;
struct TGameDatabase;
class TGameSetupObserver;

// The building prices of game level 1; the set-up scales them by level.
inline constexpr int32_t BuildingBasePriceLevel1 = 200000;

// Generates the world from the database. The database is checked first:
// a cell the generator cannot use throws WorldDataError (database_cells.h)
// before any table is written. The games grid gains the generated platforms
// of the newer games (see AddDatabaseGames). The world is always generated
// for the clock's year; the start year chosen on the start screen (1980,
// 1985, 1990 or 1995) only limits the platforms the player may already know.
void InitGameData(TWorld& world, TGameDatabase& db, int32_t startYear,
                  TGameSetupObserver& observer);

// What of the saved game a load's set-up reads before the record replaces
// the tables: the game level (1..3) scales the building prices, and the
// company name is the one the "Stock Exchange" mail names, as at a new game.
struct TSavedGameChoices {
    int32_t GameLevel = 1;
    std::string CompanyName;
};

// Before a saved record replaces the tables: the play time, the base genres
// (not saved), the building prices, the desktop and inbox counter, and the
// two opening mails, which the saved inbox replaces when the save has one.
// Reads no database and generates nothing; the company record and the
// tables are left to the record.
void SetUpForSavedGame(TWorld& world, const TSavedGameChoices& choices,
                       TGameSetupObserver& observer);
