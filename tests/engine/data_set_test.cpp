// Checks the game's own data set (data/*.txt, data/*.csv) and its packed
// archive bin/data.zip: the file formats the database build reads, and the
// properties a world needs to be generated and played to its end year from
// every start year.

#include <gtest/gtest.h>

#include "test_support.h"
#include "database_test_support.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

const char* const kArchivePassword = "hK7PuLe";
const int kFirstGameYear = 1977;
const int kLastGameYear = 2011;
const int kEngineGridPlatforms = 150;
const int kFantasyPlatforms = 14;
const int kPersonRecords = 5000;
const int kChipRecords = 500;
const std::array<int, 4> kStartYears = {1980, 1985, 1990, 1995};

const std::array<const char*, 9> kGenreNames = {
    "Action",   "Adventure",  "Educational", "Racing / Driving", "Role-Playing (RPG)",
    "Simulation", "Sports", "Strategy",    "Puzzle/solving"};

// Platforms whose first year the database build takes from its own table
// (compared without regard to case); the data set must agree with it.
const std::map<std::string, int> kFixedPlatformYears = {
    {"WINDOWS", 1996},          {"WINDOWS 3.X", 1988},   {"NES", 1985},
    {"SNES", 1991},             {"TURBOGRAFX-16", 1989}, {"TURBOGRAFX CD", 1990},
    {"DOS", 1985},              {"AMSTRAD CPC", 1983},   {"COMMODORE 64", 1983},
    {"ZX SPECTRUM", 1983},      {"AMIGA", 1987},         {"AMIGA CD32", 1991},
    {"ATARI 5200", 1982},       {"ATARI 7800", 1985},    {"ATARI ST", 1987},
    {"LYNX", 1988},             {"JAGUAR", 1993},        {"SEGA MASTER SYSTEM", 1986},
    {"SEGA CD", 1992},          {"GAME GEAR", 1990},     {"SEGA 32X", 1992},
    {"SATURN", 1994},           {"GENESIS", 1989},       {"LINUX", 1998},
    {"GAME BOY", 1989},         {"GAME BOY COLOR", 1998}, {"GAME BOY ADVANCE", 2001},
    {"NINTENDO 64", 1996},      {"GAMECUBE", 2001},      {"PLAYSTATION", 1994},
    {"PLAYSTATION 2", 2000},    {"XBOX", 2001},          {"PSP", 2005},
    {"N-GAGE", 2003},           {"XBOX 360", 2006},      {"PLAYSTATION 3", 2007},
    {"3DO", 1993},              {"WONDERSWAN COLOR", 2000}, {"WONDERSWAN", 1999},
    {"J2ME", 2003},             {"NEO GEO POCKET COLOR", 1999}, {"NINTENDO DS", 2004}};

std::string DataPath(const std::string& name)
{
    return vxtest::SourceDir() + "/data/" + name;
}

std::string BinDir()
{
    const char* dir = std::getenv("VX_BIN_DIR");
    return dir ? std::string(dir) : std::string(".");
}

using dbtest::Split;

// The non-empty parts of a ","-list, as the database build reads them.
std::vector<std::string> ListParts(const std::string& text)
{
    std::vector<std::string> parts;
    for (auto& part : Split(text, ','))
        if (!part.empty())
            parts.push_back(part);
    return parts;
}

std::string Upper(std::string text)
{
    for (auto& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool IsInteger(const std::string& text)
{
    return !text.empty() && text.size() < 10 &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

// The lines of a data file without their CR LF ends. Fails the test when the
// file is missing or a line does not end in CR LF.
std::vector<std::string> ReadLines(const std::string& name)
{
    const std::string path = DataPath(name);
    EXPECT_TRUE(std::filesystem::exists(path)) << path;
    const std::string text = vxtest::ReadTextFile(path);
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    while (start < text.size()) {
        auto lf = text.find('\n', start);
        if (lf == std::string::npos || lf == start || text[lf - 1] != '\r') {
            ADD_FAILURE() << name << " line " << lines.size() + 1 << " does not end in CR LF";
            return lines;
        }
        lines.push_back(text.substr(start, lf - 1 - start));
        start = lf + 1;
    }
    return lines;
}

struct Game {
    std::string title;
    int year = 0;
    std::vector<std::string> developers;
    std::vector<std::string> genres;
    std::vector<std::string> platforms;
};

std::vector<Game> ReadGames()
{
    std::vector<Game> games;
    for (const auto& line : ReadLines("vx2_test.txt")) {
        auto fields = Split(line, '\t');
        if (fields.size() != 5 || !IsInteger(fields[1])) {
            ADD_FAILURE() << "malformed game line: " << line;
            continue;
        }
        games.push_back({fields[0], std::stoi(fields[1]), ListParts(fields[2]),
                         ListParts(fields[3]), ListParts(fields[4])});
    }
    return games;
}

struct Platform {
    std::string name;
    int year = 0;
};

std::vector<Platform> ReadPlatforms()
{
    std::vector<Platform> platforms;
    for (const auto& line : ReadLines("platform_release.csv")) {
        auto fields = Split(line, ';');
        if (fields.size() != 4 || !IsInteger(fields[2])) {
            ADD_FAILURE() << "malformed platform line: " << line;
            continue;
        }
        platforms.push_back({fields[0], std::stoi(fields[2])});
    }
    return platforms;
}

struct CompanyStats {
    int games = 0;
    int first = 9999;
    int last = 0;
};

// Games, first and last year per developer, counted by the first name of the
// developer list as the database build counts them.
std::map<std::string, CompanyStats> CountCompanies(const std::vector<Game>& games)
{
    std::map<std::string, CompanyStats> companies;
    for (const auto& game : games) {
        if (game.developers.empty())
            continue;
        auto& stats = companies[game.developers.front()];
        ++stats.games;
        stats.first = std::min(stats.first, game.year);
        stats.last = std::max(stats.last, game.year);
    }
    return companies;
}

bool IsRival(const CompanyStats& stats)
{
    return stats.games > 75 && stats.last - stats.first > 5;
}

std::map<std::string, int> GamesPerPlatform(const std::vector<Game>& games)
{
    std::map<std::string, int> counts;
    for (const auto& game : games)
        for (const auto& platform : game.platforms)
            ++counts[platform];
    return counts;
}

// Runs a shell command; returns its exit status and what it printed.
int RunCommand(const std::string& command, std::string* output = nullptr)
{
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return -1;
    std::string text;
    std::array<char, 65536> buffer{};
    size_t got;
    while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        text.append(buffer.data(), got);
    int status = ::pclose(pipe);
    if (output)
        *output = text;
    return status;
}

std::string Quote(const std::string& text)
{
    return "'" + text + "'";
}

}  // namespace

// Each file: one field separator, the same field count on every line, CR LF
// line ends, and only bytes that Windows-1252 defines.
TEST(DataSetFiles, EncodingSeparatorsAndLineEnds)
{
    struct Case {
        const char* name;
        char separator;
        size_t fields;
    };
    const Case cases[] = {{"vx2_test.txt", '\t', 5},
                          {"platform_release.csv", ';', 4},
                          {"vx2_cpus.csv", ';', 7},
                          {"vx2_test_people.txt", ';', 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto lines = ReadLines(c.name);
        ASSERT_GT(lines.size(), 10u);
        for (size_t i = 0; i < lines.size(); ++i) {
            const auto& line = lines[i];
            ASSERT_EQ(Split(line, c.separator).size(), c.fields) << "line " << i + 1 << ": " << line;
            for (unsigned char byte : line) {
                bool control = byte < 0x20 && !(byte == '\t' && c.separator == '\t');
                bool undefined = byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 ||
                                 byte == 0x9D || byte == 0x7F;
                ASSERT_FALSE(control || undefined) << "byte " << int(byte) << " in line " << i + 1;
            }
            for (const auto& field : Split(line, c.separator))
                ASSERT_TRUE(field.empty() || (field.front() != ' ' && field.back() != ' '))
                    << "blank around a field in line " << i + 1;
        }
    }
}

TEST(DataSetGames, FieldsAreWellFormed)
{
    auto games = ReadGames();
    ASSERT_GT(games.size(), 1000u);
    std::set<std::string> platformNames;
    for (const auto& platform : ReadPlatforms())
        platformNames.insert(platform.name);
    std::set<std::string> genreNames(kGenreNames.begin(), kGenreNames.end());
    std::set<std::string> titles;
    for (const auto& game : games) {
        SCOPED_TRACE(game.title);
        EXPECT_FALSE(game.title.empty());
        EXPECT_LE(game.title.size(), 30u);
        EXPECT_TRUE(titles.insert(Upper(game.title)).second) << "title used twice";
        EXPECT_GE(game.year, kFirstGameYear);
        EXPECT_LE(game.year, kLastGameYear);
        ASSERT_FALSE(game.developers.empty());
        for (const auto& developer : game.developers) {
            EXPECT_LE(developer.size(), 40u);
            EXPECT_EQ(developer.find(';'), std::string::npos);
        }
        ASSERT_FALSE(game.genres.empty());
        EXPECT_LE(game.genres.size(), 2u);
        for (const auto& genre : game.genres)
            EXPECT_TRUE(genreNames.count(genre)) << "unknown genre " << genre;
        ASSERT_FALSE(game.platforms.empty());
        for (const auto& platform : game.platforms)
            EXPECT_TRUE(platformNames.count(platform)) << "unknown platform " << platform;
    }
}

// Every year that the world generator and the future games read has games,
// and no year comes near the 2400 entries a year holds.
TEST(DataSetGames, EveryYearTheRulesReadHasGames)
{
    std::map<int, int> games;
    std::map<int, int> entries;
    for (const auto& game : ReadGames()) {
        ++games[game.year];
        entries[game.year] += static_cast<int>(game.platforms.size());
    }
    for (int year = kFirstGameYear; year <= kLastGameYear; ++year) {
        EXPECT_GE(games[year], 30) << year;
        EXPECT_LE(entries[year], 2000) << year;
    }
    // Future games copy games of 2007..2011; new names borrow words of
    // games of 1981..1996.
    for (int year = 2007; year <= 2011; ++year)
        EXPECT_GE(games[year], 100) << year;
    for (int year = 1981; year <= 1996; ++year)
        EXPECT_GE(games[year], 50) << year;
}

TEST(DataSetPlatforms, FitTheEngineGridsAndAgreeWithTheGames)
{
    auto platforms = ReadPlatforms();
    auto counts = GamesPerPlatform(ReadGames());
    std::set<std::string> released;
    for (const auto& platform : platforms) {
        EXPECT_TRUE(released.insert(Upper(platform.name)).second) << platform.name;
        EXPECT_LE(platform.name.size(), 25u);
        EXPECT_GT(counts[platform.name], 0) << platform.name << " has no games";
    }
    EXPECT_EQ(counts.size(), platforms.size()) << "a game names a platform without release year";
    EXPECT_LE(static_cast<int>(counts.size()) + kFantasyPlatforms, kEngineGridPlatforms);
}

TEST(DataSetPlatforms, FirstYearsAgreeWithTheFixedTableAndTheGames)
{
    std::map<std::string, int> year;
    for (const auto& platform : ReadPlatforms()) {
        year[platform.name] = platform.year;
        auto fixed = kFixedPlatformYears.find(Upper(platform.name));
        if (fixed != kFixedPlatformYears.end()) {
            EXPECT_EQ(platform.year, fixed->second) << platform.name;
        }
    }
    for (const auto& game : ReadGames())
        for (const auto& platform : game.platforms)
            EXPECT_GE(game.year, year[platform]) << game.title << " before " << platform << " came out";
}

// A platform's release year in a new world is its first year with up to one
// year added or two taken off; it is on the market from the year after.
TEST(DataSetPlatforms, OnTheMarketByEveryStartYear)
{
    auto platforms = ReadPlatforms();
    for (int start : kStartYears) {
        int surelyOnMarket = 0;
        for (const auto& platform : platforms)
            if (platform.year + 1 < start)
                ++surelyOnMarket;
        EXPECT_GE(surelyOnMarket, 2) << "start year " << start;
    }
}

TEST(DataSetPlatforms, PlatformsOnTheMarketIn1980HaveFiftyGames)
{
    auto counts = GamesPerPlatform(ReadGames());
    int early = 0;
    for (const auto& platform : ReadPlatforms()) {
        if (platform.year - 2 >= 1980)
            continue;
        ++early;
        EXPECT_GE(counts[platform.name], 50) << platform.name;
    }
    EXPECT_GE(early, 3);
}

// Each of the nine genres has a game of its own (not one of two names) by
// the first start year, so it is known in every new world.
TEST(DataSetGenres, NineNamesAllKnownBy1980)
{
    std::map<std::string, int> firstYear;
    for (const auto& game : ReadGames()) {
        if (game.genres.size() != 1)
            continue;
        auto& year = firstYear.emplace(game.genres.front(), 9999).first->second;
        year = std::min(year, game.year);
    }
    ASSERT_EQ(firstYear.size(), kGenreNames.size());
    for (const char* name : kGenreNames)
        EXPECT_LE(firstYear[name], 1980) << name;
}

TEST(DataSetCompanies, DozensOfRivalsAndCasesAtTheThreshold)
{
    auto companies = CountCompanies(ReadGames());
    int rivals = 0;
    bool fiveYears = false, sixYears = false, seventyFive = false;
    for (const auto& [name, stats] : companies) {
        if (IsRival(stats))
            ++rivals;
        fiveYears |= stats.games == 76 && stats.last - stats.first == 5;
        sixYears |= stats.games == 76 && stats.last - stats.first == 6;
        seventyFive |= stats.games == 75 && stats.last - stats.first > 5;
    }
    EXPECT_GE(rivals, 24);
    EXPECT_LE(rivals, 500);
    EXPECT_TRUE(fiveYears && sixYears && seventyFive)
        << "the developers just below and above the rival threshold are missing";
    // Rivals are founded over the years, so that each start year has old and
    // new ones.
    for (int start : kStartYears) {
        int founded = 0;
        for (const auto& [name, stats] : companies)
            founded += IsRival(stats) && stats.first <= start;
        EXPECT_GE(founded, 8) << start;
    }
}

// With n people lines the build may add up to n - 1 made-up people; with the
// player after them everyone must fit the 5000 person records.
TEST(DataSetPeople, RanksWithinCapacity)
{
    auto lines = ReadLines("vx2_test_people.txt");
    ASSERT_GE(lines.size(), 1000u);
    EXPECT_LE(2 * static_cast<int>(lines.size()) + 1, kPersonRecords - 1);
    std::set<int> ranks;
    std::set<std::string> names;
    for (const auto& line : lines) {
        auto fields = Split(line, ';');
        ASSERT_EQ(fields.size(), 2u) << line;
        auto parts = Split(fields[0], ',');
        ASSERT_EQ(parts.size(), 2u) << line;
        EXPECT_FALSE(parts[0].empty() || parts[1].empty()) << line;
        EXPECT_LE(fields[0].size(), 40u) << line;
        EXPECT_TRUE(names.insert(fields[0]).second) << line;
        ASSERT_TRUE(IsInteger(fields[1])) << line;
        int rank = std::stoi(fields[1]);
        EXPECT_GE(rank, 1) << line;
        EXPECT_LE(rank, 20) << line;
        ranks.insert(rank);
    }
    EXPECT_EQ(ranks.size(), 20u);
}

TEST(DataSetChips, WellFormedAndNewChipsEveryYear)
{
    auto lines = ReadLines("vx2_cpus.csv");
    ASSERT_GE(lines.size(), 2u);
    ASSERT_EQ(Split(lines.front(), ';').size(), 7u);
    // The file's first line is a header; chip i is line i, up to record 500.
    EXPECT_LE(static_cast<int>(lines.size()), kChipRecords);
    std::map<int, std::set<int>> yearsByType;
    std::set<std::string> names;
    for (size_t i = 1; i < lines.size(); ++i) {
        auto f = Split(lines[i], ';');
        SCOPED_TRACE(lines[i]);
        ASSERT_EQ(f.size(), 7u);
        EXPECT_FALSE(f[0].empty());
        EXPECT_LE(f[0].size(), 25u);
        EXPECT_TRUE(names.insert(f[0]).second);
        for (int column : {1, 2, 3, 4, 5, 6})
            ASSERT_TRUE(IsInteger(f[column])) << "column " << column;
        int year = std::stoi(f[1]), speed = std::stoi(f[4]), price = std::stoi(f[5]),
            type = std::stoi(f[6]);
        EXPECT_GE(year, kFirstGameYear);
        EXPECT_LE(year, 2030);
        EXPECT_LE(f[3].size(), 3u);
        EXPECT_GT(speed, 0);
        EXPECT_GE(type, 1);
        EXPECT_LE(type, 4);
        // A new world made in 1980 lowers the launch price (1.5 times the
        // list price, less up to 5 %) by 4 for every year since launch.
        double lowest = price * 1.5 * 0.95 - 4.0 * std::max(0, 1981 - year);
        EXPECT_GE(lowest, 10.0);
        yearsByType[type].insert(year);
    }
    // CPUs, graphics and sound chips: one new chip at least every three years
    // up to the last year a game can reach.
    for (int type : {1, 2, 4})
        for (int year = kFirstGameYear; year <= 2030; ++year) {
            auto& years = yearsByType[type];
            auto it = years.upper_bound(year);
            ASSERT_NE(it, years.begin()) << "type " << type << " has no chip by " << year;
            EXPECT_GE(*std::prev(it), year - 2) << "type " << type << " in " << year;
        }
}

// The archive holds the four data files, byte for byte, behind the password.
TEST(DataArchive, PackedWithThePasswordAndCurrent)
{
    const std::string archive = BinDir() + "/data.zip";
    ASSERT_TRUE(std::filesystem::exists(archive)) << archive;
    EXPECT_EQ(RunCommand("unzip -qq -t -P " + std::string(kArchivePassword) + " " +
                         Quote(archive) + " 2>&1"),
              0);
    std::string listing;
    ASSERT_EQ(RunCommand("unzip -Z1 " + Quote(archive), &listing), 0);
    EXPECT_EQ(listing, "vx2_test.txt\nplatform_release.csv\nvx2_cpus.csv\nvx2_test_people.txt\n");
    for (const char* name :
         {"vx2_test.txt", "platform_release.csv", "vx2_cpus.csv", "vx2_test_people.txt"}) {
        std::string packed;
        ASSERT_EQ(RunCommand("unzip -p -P " + std::string(kArchivePassword) + " " +
                                 Quote(archive) + " " + name,
                             &packed),
                  0);
        EXPECT_TRUE(packed == vxtest::ReadTextFile(DataPath(name))) << name << " differs";
    }
    EXPECT_NE(RunCommand("unzip -qq -t -P wrongpass " + Quote(archive) + " >/dev/null 2>&1"), 0)
        << "the archive opens without its password";
}

// The committed files are what the generator writes, so a change to either
// cannot drift from the other.
TEST(DataSetGenerator, ReproducesTheCommittedFiles)
{
    if (RunCommand("python3 -c pass >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "python3 is not installed";
    vxtest::TempDir out;
    const std::string script = vxtest::SourceDir() + "/tools/make_dataset.py";
    ASSERT_EQ(RunCommand("python3 " + Quote(script) + " --out " + Quote(out.path()) + " 2>&1"), 0);
    for (const char* name : {"vx2_test.txt", "platform_release.csv", "vx2_cpus.csv",
                             "vx2_test_people.txt", "reference_titles.txt"})
        EXPECT_TRUE(vxtest::ReadTextFile(out.file(name)) == vxtest::ReadTextFile(DataPath(name)))
            << name << " is not what the generator writes";
}
