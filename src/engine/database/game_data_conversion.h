#pragma once
// The conversion of the raw games list: every game gets its developer,
// genre and platforms as rows of the derived tables (companies, genres,
// platforms), bonus flags from the reference lists, and the big companies
// and the platforms' first years are worked out.

#include <string>

#include "engine/database/game_database.h"

struct TBonusLists;
class TRandom;

// Converts the raw rows of db.List_games in place and fills List_Company,
// List_LTDs, list_genre and list_platforms, GamesPerYear, YearReleases and
// DebugLog. The games' years must be whole numbers within the years of
// GamesPerYear (the build checks the file first). Draws from the given
// generator (the game's) for the genre split, unknown genres and first years.
void ConvertGameData(TGameDatabase& db, const TBonusLists& bonus, const TDatabaseStatus& status,
                     TRandom& random);

// The number of parts of a ","-separated list: at least 1, a trailing ","
// adding an empty part.
int CountListParts(const std::string& list);
// Part n (from 1) of the list; empty beyond the last.
std::string ListPart(const std::string& list, int n);
