#pragma once
// The game database's files, the errors of its build and the tables the
// build reads beside the data files. The grids themselves are in
// model/game_database.h.

#include <array>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "model/game_database.h"
#include "model/rules/name_lookups.h"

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
