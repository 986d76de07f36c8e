#pragma once
// Building the game database from the data archive "data.zip" in the
// program folder. The archive's files are unpacked into a private folder,
// checked line by line and loaded into a new database; only a complete,
// sound database replaces the one in use, so a damaged file never leaves
// the game with half a database.

#include <string>

#include "engine/database/game_database.h"

struct TBonusLists;
class TRandom;

struct TDatabaseBuildRequest {
    // The folder that holds data.zip; DB.txt is written there, and data
    // files that the archive lacks are read from it when a player put them
    // there (they are never deleted).
    std::string ProgramDir;
    // The name of the control that asked for the build: "But_Rebuild" and
    // "But_rebuilddb" force a conversion of the raw games list.
    std::string SenderName;
    // The run's record of a rebuild request, kept by the caller (none when
    // null): a rebuild sender sets it, and once it is set every build of the
    // run converts the raw games list even when converted files are present.
    bool* ForceRebuild = nullptr;
    // The reference lists that mark bonus games (the stored ones when null).
    const TBonusLists* Bonus = nullptr;
    TDatabaseStatus Status;
    std::string Password = DataArchivePassword;
};

// Builds a complete database, drawing from the game's generator where the
// data leave a choice. Throws DatabaseError, naming the file and line, when
// the archive or a data file cannot be used.
TGameDatabase BuildGameDatabase(const TDatabaseBuildRequest& request, TRandom& random);

// Makes a built database the one in use; a converted one also sets the
// world's games-per-year counts.
void InstallGameDatabase(TGameDatabase&& built, TGameDatabase& target,
                         TDatabaseGamesTable& gamesPerYear);

// The games must fit the world's game table and the people and chips their
// tables; the platforms leave room for the generated ones in the 150-wide
// engine grids.
inline constexpr int GeneratedPlatformCount = 14;
inline constexpr int MaxDatabasePlatforms = 150 - GeneratedPlatformCount;

// Adds the extra people made from pairs of the loaded ones (each takes the
// first name of one person and the surname of the next, and a rank of 4, 8
// or 12, drawn from random), up to the capacity of the people table.
void AddExtraPeople(StringTable& people, TRandom& random);
