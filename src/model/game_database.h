#pragma once
// The game database: the string tables ("grids") that the database build
// fills from the data archive and its data text files, and that the world
// generator, the rules and several screens read. Each world holds its own,
// built when its game starts. Row 0 of every grid is a header row; data
// rows start at row 1.

#include <string>
#include <vector>

#include "model/string_table.h"
#include "model/world_tables.h"

struct TGameDatabase {
    StringTable List_games;             // the games (raw, then converted)
    StringTable List_Company;           // developers
    StringTable List_LTDs;              // big companies
    StringTable list_genre;             // genres met in the games list
    StringTable list_platforms;         // platforms met in the games list
    StringTable List_platforms_release; // platform first years
    StringTable List_cpus;              // chips (row 1 is the file's header line)
    StringTable list_people;            // people and their talent ranks

    // Games per release year counted by the conversion.
    TDatabaseGamesTable GamesPerYear{};
    // True when the build loaded the converted files instead of converting.
    bool ConvertedFilesLoaded = false;
    // "year : count" for every year with games (the "Year releases" memo).
    std::vector<std::string> YearReleases;
    // The conversion log, saved as DB.txt.
    std::vector<std::string> DebugLog;

    // Empty grids, each with its header row and one empty last row.
    TGameDatabase();
};
