// Worlds generated from the shipped database: the invariants a new world
// must keep for every start year and several seeds, repeatability, and the
// set-up values of the player's company.

#include "world_test_support.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>

#include "engine/database/database_cells.h"
#include "engine/new_game/future_games.h"
#include "engine/new_game/platform_setup.h"
#include "engine/new_game/player_access.h"
#include "engine/turn/turn_driver.h"
#include "model/game_state.h"
#include "model/rules/team_rules.h"
#include "model/text_helpers.h"
#include "model/world.h"
#include "test_support.h"

namespace {

using worldtest::RecordingSetup;
using worldtest::ShippedDatabase;
using worldtest::WorldFixture;

// Generates worlds from the shipped database and compares them with the grids they came from.
// GeneratedWorld's set-up makes the choices, generates with the case's seed and start year and
// notes where the fantasy platforms begin; its tests then read one table after another. Further
// tests compare whole tables between seeds, check the company's start values by level and
// location, and follow the generator's reports. The last ones cover a load, which sets up much
// less, and the play-time file.
bool Named(const StringTable& grid, int col, int row)
{
    // Blanks are trimmed first, so a cell with nothing but blanks counts as unnamed.
    return !TrimChar(grid.Cell(col, row), ' ').empty();
}

// std::stoi throws on a cell without a number, which fails the calling test, so callers first make
// sure that the row is in use.
int IntCell(const StringTable& grid, int col, int row)
{
    return std::stoi(grid.Cell(col, row));
}

// Reads to the end of the grid and does not stop at the first gap, because unnamed rows may lie
// between named ones. Row 0 is skipped, and 0 is returned if no row has a name.
int LastNamedPlatformRow(const TGameDatabase& db)
{
    int last = 0;
    for (int row = 1; row < db.list_platforms.RowCount(); ++row)
        if (Named(db.list_platforms, 0, row))
            last = row;
    return last;
}

struct Params {
    int startYear;
    uint64_t seed;
    int level;
};

// Each test gets a newly generated world for each Params value. The member db is the database as
// Generate returned it and is used for the company rows; the other grids are read from
// ShippedDatabase().
class GeneratedWorld : public WorldFixture, public ::testing::WithParamInterface<Params> {
protected:
    void SetUp() override
    {
        // This override hides the base set-up, so it has to be called here, before the world is
        // used.
        WorldFixture::SetUp();
        // Gives a location from 1 to 9: seed 77 leaves 5 when divided by 9 and so takes location
        // 6.
        SetChoices(*world, GetParam().level, 1 + static_cast<int>(GetParam().seed % 9));
        db = Generate(*world, GetParam().seed, GetParam().startYear);
        // The fantasy platforms follow directly after the last named row of the grid.
        firstFantasy = LastNamedPlatformRow(ShippedDatabase()) + 1;
    }
    TGameDatabase db;
    int firstFantasy = 0;
};

TEST_P(GeneratedWorld, PlatformsAreTheGridRowsFollowedByTheFantasyPlatforms)
{
    const TGameDatabase& source = ShippedDatabase();
    ASSERT_GT(firstFantasy, 20);
    // The last fantasy platform sits at firstFantasy + FantasyPlatformCount - 1 and must still fit
    // the engine grids.
    ASSERT_LE(firstFantasy + FantasyPlatformCount - 1, EngineGridSize);
    for (int p = 1; p <= MaxPlatforms; ++p) {
        const TPlatform& platform = world->Platforms[p];
        SCOPED_TRACE("platform " + std::to_string(p));
        if (p < firstFantasy) {
            // Gaps in the grid stay gaps in the world, so a platform's index equals its grid row.
            ASSERT_EQ(platform.Name.Empty(), !Named(source.list_platforms, 0, p));
            if (platform.Name.Empty())
                continue;
            // A name is cut to 25 characters.
            EXPECT_EQ(platform.Name.Str(), source.list_platforms.Cell(0, p).substr(0, 25));
            const int year = IntCell(source.list_platforms, 2, p);
            // The release may lie one year before the grid's year, as it may for the fantasy
            // platforms below.
            EXPECT_TRUE(platform.ReleaseYear == year || platform.ReleaseYear == year - 1);
            EXPECT_EQ(platform.Kind, PlatformKindOf(platform.Name.Str()));
        } else if (p < firstFantasy + FantasyPlatformCount) {
            // The table counts from 0, so platform firstFantasy is its first entry.
            const TFantasyPlatform& fantasy = FantasyPlatformTable[p - firstFantasy];
            EXPECT_EQ(platform.Name.View(), fantasy.Name);
            EXPECT_TRUE(platform.ReleaseYear == fantasy.Year ||
                        platform.ReleaseYear == fantasy.Year - 1);
            EXPECT_GE(platform.GameCount, 1000);
            EXPECT_LT(platform.GameCount, 2000);
        } else {
            EXPECT_TRUE(platform.Name.Empty());
            continue;
        }
        EXPECT_EQ(platform.SelfIndex, p);
        EXPECT_GE(platform.ReleaseWeek, 1);
        EXPECT_LE(platform.ReleaseWeek, 46);
        // Launched before the clock's year: on the market, and older
        // technology than at creation.
        EXPECT_EQ(platform.OnMarket, platform.ReleaseYear < 1980 ? 1 : 0);
        EXPECT_GE(platform.Popularity, 12);
        EXPECT_LE(platform.Popularity, 100);
        EXPECT_GE(platform.Appeal, 1);
        EXPECT_LE(platform.Appeal, 100);
        EXPECT_GE(platform.Price, 200);
        EXPECT_LT(platform.Price, 900);
        EXPECT_LE(platform.TechLevel, 1399);
        // The lower bound is 950 - 166 - 90 = 694, itself excluded.
        EXPECT_GT(platform.TechLevel, 950 - 166 - 9 * 10);
        EXPECT_EQ(platform.ScoreRank, 255);
    }
}

TEST_P(GeneratedWorld, ChipsAreTheGridRowsBelowTheHeaderLine)
{
    const StringTable& grid = ShippedDatabase().List_cpus;
    // Chips keep their grid row as index, so the first possible chip is 2.
    EXPECT_TRUE(world->Chips[1].Name.Empty());
    int chips = 0;
    for (int c = 2; c <= MaxChips; ++c) {
        const TChip& chip = world->Chips[c];
        // The row count is tested first, so no cell is read past the end of the grid.
        ASSERT_EQ(chip.Name.Empty(), c >= grid.RowCount() || !Named(grid, 0, c)) << c;
        if (chip.Name.Empty())
            continue;
        ++chips;
        EXPECT_EQ(chip.ReleaseYear, IntCell(grid, 1, c));
        EXPECT_GE(chip.ReleaseWeek, 1);
        EXPECT_LE(chip.ReleaseWeek, 50);
        // Counts the weeks from the release to week 1 of 1980. Week 50 of 1979 gives 52 - 49 = 3
        // and is released; week 1 of 1980 gives 0 and is released too; week 2 gives -1 and is not.
        const bool due = (1980 - chip.ReleaseYear) * 52 + (1 - chip.ReleaseWeek) >= 0;
        EXPECT_EQ(chip.Released, due ? 1 : 0) << c;
        EXPECT_EQ(chip.Price, chip.LaunchPrice) << c;
    }
    // Without this the loop would also pass on a table with no chips.
    EXPECT_GT(chips, 100);
}

TEST_P(GeneratedWorld, ReleaseTableRowsAreFilledBelowTheCountAndNameExistingPlatformsAndGenres)
{
    // Counts, by release table year, the games on fantasy platforms.
    std::map<int, int> futureGames;
    for (int year = FirstGameYear; year <= LastGameYear; ++year) {
        const int count = world->ReleaseCount[year];
        SCOPED_TRACE("year " + std::to_string(year));
        // Filled rows are 1 to count - 1, so count is the first free row and a count of 1 means a
        // year without games.
        ASSERT_GE(count, 1);
        ASSERT_LE(count, 2400);
        for (int row = 1; row <= GameRowsPerYear; ++row) {
            const TGameEntry& entry = world->Games[year][row];
            if (row >= count) {
                ASSERT_TRUE(entry.Title.Empty()) << row;
                continue;
            }
            ASSERT_FALSE(entry.Title.Empty()) << row;
            // Asserted, not expected, because the platform, genre and company numbers are used as
            // indexes in the lines that follow.
            ASSERT_GE(entry.Platform, 1);
            ASSERT_LT(entry.Platform, firstFantasy + FantasyPlatformCount);
            const TPlatform& platform = world->Platforms[entry.Platform];
            ASSERT_FALSE(platform.Name.Empty());
            ASSERT_GE(entry.Genre, 1);
            ASSERT_LE(entry.Genre, MaxGenres);
            ASSERT_FALSE(world->Genres[entry.Genre].Name.Empty());
            ASSERT_TRUE(Named(db.List_Company, 0, entry.Company)) << entry.Company;
            // An entry carries its table's year or 2999. A platform with the year 2999 is left out
            // of the order check below, since no table year could reach it.
            EXPECT_TRUE(entry.ReleaseYear == year || entry.ReleaseYear == 2999);
            // Never before the platform exists.
            if (platform.ReleaseYear < 2999) {
                EXPECT_GE(year, platform.ReleaseYear) << entry.Title.Str();
            }
            EXPECT_GE(entry.ReleaseWeek, 1);
            EXPECT_LE(entry.ReleaseWeek, 52);
            // Bit 0 of the regions is set for each game.
            EXPECT_EQ(entry.ReleaseRegions & 1, 1);
            EXPECT_EQ(entry.Price, 50);
            // The expected values turn at 1980 and not at the case's start year.
            if (year < 1980) {
                // A score of 51 means released, a score of 50 does not.
                EXPECT_EQ(entry.Released, entry.ReviewScore > 50 ? 1 : 0);
                EXPECT_GE(entry.WeeksOnMarket, 1);
                EXPECT_LE(entry.WeeksOnMarket, 20);
            } else {
                EXPECT_EQ(entry.Released, 0);
                EXPECT_EQ(entry.Rating, entry.ReviewScore);
                EXPECT_GE(entry.Rating, 60);
                EXPECT_LE(entry.Rating, 149);
            }
            if (entry.Platform >= firstFantasy)
                ++futureGames[year];
        }
    }
    EXPECT_GT(world->ReleaseCount[1990], 50);
    EXPECT_GT(futureGames[2020], 20);
    EXPECT_GT(futureGames[2027], 10);
    // No game of 2008 may be on a fantasy platform. count() is used because a key exists only for
    // years where a game was noted, and reading with [] would add one.
    EXPECT_EQ(futureGames.count(2008), 0u);
}

TEST_P(GeneratedWorld, CompaniesAreTheBigCompaniesWithUpToSevenProgrammers)
{
    const StringTable& ltds = ShippedDatabase().List_LTDs;
    // Collects the people found in the companies' staff, to catch a person listed twice and to
    // compare the total at the end.
    std::set<int> employed;
    int companies = 0;
    for (int c = 1; c <= MaxCompanies; ++c) {
        const TCompany& company = world->Companies[c];
        ASSERT_EQ(company.Name.Empty(), !Named(ltds, 0, c)) << c;
        if (company.Name.Empty())
            continue;
        ++companies;
        EXPECT_EQ(company.CompanyNum, IntCell(ltds, 1, c));
        // CompanyNum is the row of this company in List_Company, whose column 1 holds the number
        // of games.
        EXPECT_EQ(company.GameCount, IntCell(db.List_Company, 1, company.CompanyNum));
        // Start cash, less 100,000..299,000 for each game the company paid
        // for before the clock's year.
        int paid = 0;
        for (int year = FirstGameYear; year < 1980; ++year)
            for (int row = 1; row < world->ReleaseCount[year]; ++row) {
                const TGameEntry& entry = world->Games[year][row];
                // Column 4 of the game's company row names the big company that paid, so it is
                // compared with c and not with CompanyNum.
                if (entry.Released && db.List_Company.Cell(4, entry.Company) == std::to_string(c))
                    ++paid;
            }
        // With 45 games the size is 5. If two games were paid for, the cash lies between 75000 -
        // 598000 = -523000 and 75000 + 124995 - 200000 = -5, so a negative balance is a valid
        // start.
        const int size = company.GameCount / 10 + 1;
        EXPECT_GE(company.Cash, 75000 - 299000 * paid);
        EXPECT_LE(company.Cash, 75000 + 24999 * size - 100000 * paid);
        // A company either has no debt or at least 55000; size 5 allows up to 129995.
        EXPECT_TRUE(company.Debt == 0 ||
                    (company.Debt >= 55000 && company.Debt <= 55000 + 14999 * size));
        // One place for each 25 games, from 1 to 7: 10 games give 1, 60 give 2 and 300 give 7.
        const int room = std::clamp(company.GameCount / 25, 1, 7);
        int staff = 0;
        // Looks through 10 places although the room is at most 7, so that a person put beyond the
        // room is found.
        for (int k = 1; k <= 10; ++k) {
            const int e = company.Staff[k];
            if (e == 0)
                continue;
            ASSERT_LE(k, room);
            ++staff;
            // The link must hold in both directions: the company lists the person and the person
            // names the company.
            EXPECT_EQ(world->Employees[e].Employer, c);
            EXPECT_EQ(world->Employees[e].Profession, 1);
            EXPECT_EQ(world->Employees[e].MarketYear, company.FirstYear);
            EXPECT_TRUE(employed.insert(e).second) << "person " << e << " in two companies";
        }
        EXPECT_GE(staff, 1);
    }
    EXPECT_GT(companies, 5);
    int withEmployer = 0;
    for (const TEmployee& person : world->Employees)
        withEmployer += person.Employer != 0;
    // Catches people who name an employer but stand in no company's staff.
    EXPECT_EQ(withEmployer, static_cast<int>(employed.size()));
}

TEST_P(GeneratedWorld, PeopleAreTheGridRowsAndThePlayerLeadsTeamOne)
{
    const StringTable& people = ShippedDatabase().list_people;
    // Row 0 is the header, so the people have ids 1 to n - 1 and n is the first free id, which the
    // player gets.
    const int n = people.RowCount();
    for (int i = 1; i < n; ++i) {
        const TEmployee& person = world->Employees[i];
        // A row without a rank gives no person, even if it has a name.
        ASSERT_EQ(person.Name.Empty(), !(Named(people, 0, i) && Named(people, 1, i))) << i;
        if (person.Name.Empty())
            continue;
        const int rank = IntCell(people, 1, i);
        EXPECT_EQ(person.Rank, rank);
        EXPECT_GE(person.Profession, 1);
        EXPECT_LE(person.Profession, 6);
        // A rank of 16 or more goes only with profession 1.
        if (rank >= 16) {
            EXPECT_EQ(person.Profession, 1);
        }
        EXPECT_GE(person.Age, 17);
        EXPECT_LE(person.Age, 36);
        EXPECT_GE(person.FavouriteGenre, 1);
        EXPECT_EQ(person.FavouritePlatform, 1);
        if (person.Employer == 0 && person.WorksForPlayer == 0) {
            // The lowest year depends on the id: 1699 gives 1980, 1700 gives 1990 and 2500 gives
            // 2010. People with a job are left out, because those in a company carry its first
            // year.
            const int lowest = i < 1700 ? 1980 : i < 2500 ? 1990 : 2010;
            EXPECT_GE(person.MarketYear, lowest);
        }
        EXPECT_GT(person.Wage, 1000);
    }
    const TGameState& state = world->GameState;
    ASSERT_EQ(state.PlayerEmployeeId, n);
    const TEmployee& player = world->Employees[n];
    EXPECT_EQ(player.Name.Str(), "*you* (Ada)");
    EXPECT_EQ(player.WorksForPlayer, 1);
    EXPECT_EQ(player.Team, 1);
    // The player holds the first place in team one and in the publisher's staff.
    EXPECT_EQ(state.Teams[1].Members[1], n);
    EXPECT_EQ(state.PublisherStaff[1], n);
    const int teamOne = TeamSize(*world, 1);
    EXPECT_GE(teamOne, 1);
    // The player and at most two more people.
    EXPECT_LE(teamOne, 3);
    // Place 1 is the player, checked above, so the others begin at 2.
    for (int k = 2; k <= teamOne; ++k)
        EXPECT_EQ(world->Employees[state.Teams[1].Members[k]].WorksForPlayer, 1);
    for (int t = 2; t <= TeamCount; ++t)
        EXPECT_EQ(TeamSize(*world, t), 0) << t;
}

TEST_P(GeneratedWorld, GenresAndTheSkillFormFollowTheDatabaseAndTheStartYear)
{
    const StringTable& genres = ShippedDatabase().list_genre;
    for (int g = 1; g <= MaxGenres; ++g) {
        const TGenre& genre = world->Genres[g];
        // A genre needs both its code in column 0 and its name in column 2. The row count is
        // tested first because the grid may be shorter than MaxGenres.
        const bool keyed = g < genres.RowCount() && Named(genres, 0, g) && Named(genres, 2, g);
        ASSERT_EQ(genre.Name.Empty(), !keyed) << g;
        if (!keyed)
            continue;
        EXPECT_GE(genre.Popularity, 40);
        EXPECT_LE(genre.Popularity, 59);
        EXPECT_GE(genre.Trend, -1);
        EXPECT_LE(genre.Trend, 1);
        EXPECT_EQ(genre.Code.Str(), genres.Cell(0, g));
    }
    ASSERT_EQ(player.Count("PlayerBonus"), 1);
    // Asserted because front() is read below, which must not happen on an empty list.
    ASSERT_FALSE(player.playerBonusEntries.empty());
    for (const TKnownPlatformEntry& entry : player.playerBonusEntries) {
        const int p = entry.Platform;
        ASSERT_GE(p, 1);
        EXPECT_GT(world->Platforms[p].ReleaseYear, 1960);
        // The form may list only platforms that are out by the chosen start year.
        EXPECT_LE(world->Platforms[p].ReleaseYear, GetParam().startYear);
    }
    // Untouched form: the first listed platform is known better.
    const int known = player.playerBonusEntries.front().Platform;
    EXPECT_EQ(world->Run.PlayerKnownPlatform, known);
    // An easier level gives a larger bonus: level 1 gives 30, level 2 gives 20 and level 3 gives
    // 10. On level 1 the known platform thus has 50 + 30 + 30 = 110 for text mode and 100 for
    // Pixel2D.
    const int bonus = (4 - GetParam().level) * 10;
    EXPECT_EQ(world->GameState.Knowledge[known].TextMode, 50 + bonus + 30);
    EXPECT_EQ(world->GameState.Knowledge[known].Pixel2D, 50 + bonus + 20);
    // The unread count was shown once, before the bank's two mails came.
    EXPECT_EQ(player.lines[TTurnLine::Inbox], std::vector<std::string>{"Inbox messages :0"});
    EXPECT_EQ(world->Run.Inbox.Cell(2, 1), "Good Luck");
    EXPECT_EQ(world->Run.Inbox.Cell(2, 2), "Stock Exchange");
}

// Four years with three seeds give 12 worlds. The level comes from seed and year so that all three
// levels occur: 1980 with seed 1 leaves 1 and takes level 2, 1980 with seed 77 takes level 3, and
// 1985 with seed 1 takes level 1.
std::vector<Params> AllParams()
{
    std::vector<Params> params;
    for (int year : {1980, 1985, 1990, 1995})
        for (uint64_t seed : {1u, 77u, 2026u})
            params.push_back({year, seed, 1 + static_cast<int>((seed + year) % 3)});
    return params;
}

INSTANTIATE_TEST_SUITE_P(StartYearsAndSeeds, GeneratedWorld, ::testing::ValuesIn(AllParams()),
                         [](const auto& info) {
                             // Year and seed together make each name unique, which gtest requires.
                             return std::to_string(info.param.startYear) + "_seed" +
                                    std::to_string(info.param.seed) + "_level" +
                                    std::to_string(info.param.level);
                         });

// ------------------------------------------------------------ repeatability

template <typename T> bool SameBytes(const T& a, const T& b)
{
    // Equal bytes mean equal values only for tables held in place: a pointer inside T would be
    // compared by address, and padding counts as well.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

class Repeatability : public WorldFixture {};

TEST_F(Repeatability, TheSameSeedGivesByteIdenticalTablesAndAnotherSeedDoesNot)
{
    auto second = TWorld::Create();
    auto third = TWorld::Create();
    // Both extra worlds need the choices that the fixture's world has, so that the seed is the
    // only difference between the runs.
    SetChoices(*second, 1, 3);
    SetChoices(*third, 1, 3);
    const TGameDatabase firstDb = Generate(*world, 99);
    const TGameDatabase secondDb = Generate(*second, 99);
    Generate(*third, 100);
    EXPECT_TRUE(SameBytes(world->Chips, second->Chips));
    EXPECT_TRUE(SameBytes(world->Games, second->Games));
    EXPECT_TRUE(SameBytes(world->ReleaseCount, second->ReleaseCount));
    EXPECT_TRUE(SameBytes(world->Platforms, second->Platforms));
    EXPECT_TRUE(SameBytes(world->Employees, second->Employees));
    EXPECT_TRUE(SameBytes(world->Companies, second->Companies));
    EXPECT_TRUE(SameBytes(world->Genres, second->Genres));
    EXPECT_TRUE(SameBytes(world->BaseGenres, second->BaseGenres));
    EXPECT_TRUE(SameBytes(world->GameState, second->GameState));
    // The text grids are compared with their own operator and not by bytes. Equality here means
    // that generation left both databases with the same list of games.
    EXPECT_TRUE(firstDb.List_games == secondDb.List_games);
    // One table of games and one of people are enough to show that the seed has an effect; others
    // could be equal by chance or by design.
    EXPECT_FALSE(SameBytes(world->Games, third->Games));
    EXPECT_FALSE(SameBytes(world->Employees, third->Employees));
}

// ------------------------------------------------------- company set-up

struct CompanyCase {
    int level;
    int location;
    // In the cases below this is 20 + 10 for each level: 30, 40 and 50.
    int boardOpinion;
    int homeSoftware;  // software image of the home region
    int otherSoftware; // software image elsewhere
    // Elsewhere the hardware image is expected to be 10 in each case, so only the home value is
    // listed.
    int homeHardware;
    // 200000 for each level in the cases below.
    int32_t buildingPrice;
};

class CompanyValues : public WorldFixture, public ::testing::WithParamInterface<CompanyCase> {};

TEST_P(CompanyValues, LevelAndLocationSetOpinionImagesAndBuildingPrice)
{
    const CompanyCase& c = GetParam();
    SetChoices(*world, c.level, c.location);
    Generate(*world, 5);
    const TGameState& state = world->GameState;
    EXPECT_EQ(state.BoardOpinion, c.boardOpinion);
    EXPECT_EQ(world->Run.BuildingBasePrice, c.buildingPrice);
    EXPECT_EQ(state.SoftwareImage[c.location], c.homeSoftware);
    EXPECT_EQ(state.HardwareImage[c.location], c.homeHardware);
    // Picks a region that is not the home: 9, or 8 when the home is 9.
    const int other = c.location == 9 ? 8 : 9;
    EXPECT_EQ(state.SoftwareImage[other], c.otherSoftware);
    EXPECT_EQ(state.HardwareImage[other], 10);
    EXPECT_EQ(state.SharesOwned, 40);
    EXPECT_EQ(state.YearCash[1980], 3000000);
    EXPECT_EQ(state.Teams[7].Name.Str(), "Team 7");
    EXPECT_EQ(state.Teams[7].StudyTime, 10);
    EXPECT_EQ(state.AntiPiracy[3].Level, -1);
    EXPECT_EQ(state.PublishingLines[2].WeeksLeft, -1);
    EXPECT_EQ(state.CompanyMilestones[1980][1].Str(), "Week 1: Company Brightforge formed");
    EXPECT_EQ(state.NewsBoard[1][1].Headline.Str(), "New company");
    for (int r = 1; r <= RegionCount; ++r) {
        EXPECT_GE(state.RegionMarket[r], 67);
        EXPECT_LE(state.RegionMarket[r], 82);
    }
    for (int w : {1, 1300, 2600}) {
        // The base grows by 500 for each full 40 weeks. Week 1 gives 2500 to 4499, week 1300 gives
        // 500 * 37 = 18500 and up, and week 2600 gives 500 * 70 = 35000 and up.
        EXPECT_GE(state.WeeklyMarketBase[w], 500 * (w / 40 + 5));
        EXPECT_LT(state.WeeklyMarketBase[w], 500 * (w / 40 + 5) + 2000);
    }
}

// Location 5 expects 95 as software image at home, while locations 1 and 2 expect the same as
// elsewhere. Location 1 also has no higher hardware image at home.
INSTANTIATE_TEST_SUITE_P(LevelsAndLocations, CompanyValues,
                         ::testing::Values(CompanyCase{3, 5, 50, 95, 58, 50, 600000},
                                           CompanyCase{1, 5, 30, 95, 66, 50, 200000},
                                           CompanyCase{1, 1, 30, 66, 66, 10, 200000},
                                           CompanyCase{2, 2, 40, 62, 62, 50, 400000}));

// The generator's status line and progress bar go to the observer it was
// given, in the order of its steps, and to no one once it has returned.
TEST_F(WorldFixture, GenerationReportsToItsObserver)
{
    // A copy, so that nothing done to it here reaches the shipped database that other tests read.
    TGameDatabase db = ShippedDatabase();
    world->Random.SetSeed(3);
    RecordingSetup statuses;
    InitGameData(*world, db, 1980, statuses);
    ASSERT_FALSE(statuses.lines.empty());
    EXPECT_EQ(statuses.lines.front(), " Initializing... ");
    EXPECT_EQ(statuses.lines.back(), " Ready ");
    // Gives the position of a line, or the number of lines if it was not reported. The last step
    // is compared with that number below, so the chain of comparisons also proves that each named
    // line was there.
    const auto at = [&](const std::string& line) {
        return std::find(statuses.lines.begin(), statuses.lines.end(), line) -
               statuses.lines.begin();
    };
    const auto count = static_cast<std::ptrdiff_t>(statuses.lines.size());
    EXPECT_LT(at(" Populating Platforms Database.... "), at("Game DB finished "));
    EXPECT_LT(at("Game DB finished "), at("Building Future Games..."));
    EXPECT_LT(at("Building Future Games..."), at("Choose Skill and knowledge..."));
    EXPECT_LT(at("Choose Skill and knowledge..."), count);
    EXPECT_EQ(statuses.maxima.count(FutureGamePasses), 1u);
}

// ------------------------------------------------------------- loading

// A load sets up what the saved record does not hold and leaves the company
// record and the tables to it: nothing is generated or reset.
TEST_F(WorldFixture, ALoadSetsUpOnlyWhatTheRecordDoesNotHold)
{
    world->Run.Phase = TGamePhase::Loading;
    // These values are marks: the knowledge and the coding must survive the set-up, while the
    // building price of 1 must be replaced.
    world->GameState.Knowledge[4].TextMode = 7;
    world->GameState.Teams[1].Coding = 99;
    world->Run.BuildingBasePrice = 1;
    RecordingSetup statuses;
    SetUpForSavedGame(*world, {2, "Start Screen Games"}, statuses);
    EXPECT_EQ(world->GameState.Knowledge[4].TextMode, 7);
    EXPECT_EQ(world->GameState.Teams[1].Coding, 99);
    // The price follows from the level 2 passed in, at 200000 for each level, and not from the
    // record.
    EXPECT_EQ(world->Run.BuildingBasePrice, 400000);
    // Only the first status line appears, as none of the generator's later steps run.
    EXPECT_EQ(statuses.lines, (std::vector<std::string>{" Initializing... "}));
    EXPECT_FALSE(world->BaseGenres[1].Name.Empty());
    // The base genres are filled, but platforms and releases stay as they were, because the saved
    // tables supply them.
    EXPECT_TRUE(world->Platforms[1].Name.Empty());
    EXPECT_EQ(world->ReleaseCount[1990], 0);
    EXPECT_EQ(player.Count("PlayerBonus"), 0);
    EXPECT_EQ(statuses.preparedForPlay, 1);
    EXPECT_EQ(world->Run.Inbox.Cell(2, 1), "Good Luck");
    EXPECT_EQ(world->Run.Inbox.Cell(2, 2), "Stock Exchange");
    EXPECT_TRUE(world->Run.Inbox.Cell(3, 2).ends_with("40% of Start Screen Games"))
        << world->Run.Inbox.Cell(3, 2);
}

// The play-time file is read where the turn writes it, at every set-up (a
// load here, the cheaper of the two): a new session starts from the total
// the file holds, and a missing file counts as none.
TEST_F(WorldFixture, EachSetUpReadsThePlayTimeTheTurnWrote)
{
    // The turn writes the file of the world it plays; the set-up reads it
    // back into the same world.
    vxtest::TempDir folder;
    world->Program.PlayTimeFolder = folder.path();
    const auto setUp = [&] {
        // A value no set-up would give, so the 0 below shows that the session's time was really
        // reset.
        world->Program.SessionPlayTime = 999;
        SetUpForSavedGame(*world, {}, setup);
        EXPECT_EQ(world->Program.SessionPlayTime, 0);
    };

    world->Program.SessionPlayTime = 300;
    WritePlayTimeFile(world->Program);
    setUp();
    // Nothing was stored before, so the file holds the 300 of this session alone.
    EXPECT_EQ(world->Program.StoredPlayTime, 300);

    world->Program.SessionPlayTime = 50;
    WritePlayTimeFile(world->Program);
    // The turn writes the stored time plus the session's: 300 + 50.
    ASSERT_EQ(vxtest::ReadTextFile(folder.file("Vx3.tid")), "350\r\n");
    setUp();
    EXPECT_EQ(world->Program.StoredPlayTime, 350);

    std::filesystem::remove(folder.file("Vx3.tid"));
    setUp();
    // The world still held 350 from the last set-up, so a missing file must set the total to 0 and
    // not leave it alone.
    EXPECT_EQ(world->Program.StoredPlayTime, 0);
}

} // namespace
