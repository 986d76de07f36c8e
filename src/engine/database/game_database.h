#pragma once
// The game database: the string tables ("grids") that the database build
// fills from the data archive and its data text files, and that the world
// generator and several screens read for the whole run. Row 0 of every grid
// is a header row; data rows start at row 1.

#include <array>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "model/rules/name_lookups.h"
#include "model/string_table.h"
#include "model/world_tables.h"

// The data files, each with one spelling that every reader and writer uses.
inline constexpr const char* DataArchiveName = "data.zip";
inline constexpr const char* RawGamesFile = "vx2_test.txt";
inline constexpr const char* ConvertedGamesFile = "vx2_text_conv.txt";
inline constexpr const char* ConvertedCompaniesFile = "VX2_Comp_conv.txt";
inline constexpr const char* ConvertedLtdsFile = "VX2_ltds_conv.txt";
inline constexpr const char* ConvertedGenresFile = "VX2_Genre_conv.txt";
inline constexpr const char* ConvertedPlatformsFile = "VX2_platforms_conv.txt";
inline constexpr const char* PlatformReleaseFile = "platform_release.csv";
inline constexpr const char* ChipsFile = "vx2_cpus.csv";
inline constexpr const char* PeopleFile = "vx2_test_people.txt";
inline constexpr const char* ConversionLogFile = "DB.txt";

// The password the data archive is packed with.
inline constexpr const char* DataArchivePassword = "hK7PuLe";

// The developer a game without one is credited to.
inline constexpr const char* UnknownDeveloper = "Tolvane";

// A developer with more than this many games over more than
// BigCompanyMinYears years becomes a big company (a rival of the player).
inline constexpr int BigCompanyMinGames = 75;
inline constexpr int BigCompanyMinYears = 5;

// Known platforms and the year they first came out; a converted platform of
// one of these names (compared without regard to case) takes that year.
struct TPlatformYear {
    std::string_view Name;
    int Year;
};
extern const std::array<TPlatformYear, 42> PlatformYearTable;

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

// The program's one database, empty until the first build. Its company
// grids are the ones the shared name lookups read.
TGameDatabase& GameDatabase();

// A data file (or the archive) that cannot be used: the message names the
// file and, where there is one, the line.
class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& file, int line, const std::string& problem);
    const std::string& File() const { return file_; }
    int Line() const { return line_; } // 0 when the problem is not on one line

private:
    std::string file_;
    int line_;
};

// Status texts of a build: panel 0 the game counter, panel 1 the step.
using TDatabaseStatus = std::function<void(int panel, const std::string& text)>;
