// The release table made from a small database: games move after their
// platform's launch, sports titles get their licences, the MOD's
// exclusions park games, and new titles are made for future games.

#include "world_test_support.h"

#include "engine/new_game/future_games.h"
#include "engine/new_game/game_history.h"
#include "engine/new_game/platform_setup.h"
#include "model/game_state.h"

namespace {

using worldtest::SmallDatabase;
using worldtest::WorldFixture;

// The result is ordered by year and then by row. The pointers lead into the world's own table, so
// they must not be used after the world is replaced. Titles must match in full: "Summer Games"
// does not find "Winter Summer Games".
std::vector<const TGameEntry*> EntriesTitled(const TWorld& world, const std::string& title)
{
    std::vector<const TGameEntry*> found;
    // Rows start at 1 and the count is one past the last used row, so a count of 3 means rows 1
    // and 2.
    for (int year = FirstGameYear; year <= LastGameYear; ++year)
        for (int row = 1; row < world.ReleaseCount[year]; ++row)
            if (world.Games[year][row].Title.Str() == title)
                found.push_back(&world.Games[year][row]);
    return found;
}

class SmallWorld : public WorldFixture {
protected:
    void Make(uint64_t seed)
    {
        db = SmallDatabase();
        // Seeding comes right before the set-up, so the seed alone decides what is drawn in it.
        world->Random.SetSeed(seed);
        InitGameData(*world, db, 1980, setup);
    }
    TGameDatabase db;
};

TEST_F(SmallWorld, GamesComeOutOnlyOnceTheirPlatformIsLaunched)
{
    for (uint64_t seed : {1u, 2u, 3u, 4u}) {
        // A new world for each seed keeps the releases of the previous round out of the search.
        // The choices are stored in the world, so they have to be made again.
        world = TWorld::Create();
        SetChoices(*world, 1, 3);
        Make(seed);
        const auto early = EntriesTitled(*world, "Early Bird");
        ASSERT_EQ(early.size(), 2u);
        for (const TGameEntry* entry : early) {
            const int launch = world->Platforms[entry->Platform].ReleaseYear;
            // On platform 3 the game keeps its own year. On the other it has to wait: a launch in
            // 1983 would allow 1984 to 1986.
            if (entry->Platform == 3) {
                EXPECT_EQ(entry->ReleaseYear, 1978);
            } else {
                // A real platform launched after the game's year: 1..3 years
                // after the launch.
                EXPECT_GE(entry->ReleaseYear, launch + 1);
                EXPECT_LE(entry->ReleaseYear, launch + 3);
            }
        }
    }
}

TEST_F(SmallWorld, SportsTitlesGetTheirLicencesInTheEventYears)
{
    Make(8);
    const auto summer = EntriesTitled(*world, "Summer Games");
    ASSERT_EQ(summer.size(), 1u);
    EXPECT_EQ(summer[0]->OlympicsLicence, 1); // 1983, the year before an Olympic year
    const auto winter = EntriesTitled(*world, "Winter Summer Games");
    ASSERT_EQ(winter.size(), 1u);
    // The title contains "Summer Games" as well, so this shows that the match is not made on those
    // words alone.
    EXPECT_EQ(winter[0]->OlympicsLicence, 0);
    const auto nfl = EntriesTitled(*world, "NFL Soccer");
    ASSERT_EQ(nfl.size(), 1u);
    // A title with "Soccer" in it gets no World Cup licence when it also says "NFL".
    EXPECT_EQ(nfl[0]->WorldCupLicence, 0);
}

TEST_F(WorldFixture, AnActionGameUnderAWorldCupLicenceBecomesASportsGame)
{
    TGameDatabase db = SmallDatabase();
    // The changes must come before the set-up reads the table. 1986 was a World Cup year, and
    // platform 3 is the one on which a game keeps its own year in the test above, so the game
    // stays in 1986.
    db.List_games.SetCell(1, 3, "1986");
    db.List_games.SetCell(4, 3, "3");
    world->Random.SetSeed(2);
    InitGameData(*world, db, 1980, setup);
    const auto soccer = EntriesTitled(*world, "Soccer Stars");
    ASSERT_EQ(soccer.size(), 1u);
    EXPECT_EQ(soccer[0]->WorldCupLicence, 1);
    EXPECT_EQ(soccer[0]->Genre, 2); // "Sports"
}

TEST_F(WorldFixture, TheModParksExcludedPlatformsAndGenres)
{
    // The names stand between semicolons, and case does not matter: "nes" excludes the NES. An
    // excluded platform, genre or game is given the year 2999, beyond any year of play.
    world->Program.ModExcludedPlatforms = ";nes;";
    world->Program.ModExcludedGenres = ";STRATEGY;";
    TGameDatabase db = SmallDatabase();
    world->Random.SetSeed(4);
    InitGameData(*world, db, 1980, setup);
    EXPECT_EQ(world->Platforms[2].ReleaseYear, 2999);
    EXPECT_EQ(world->Platforms[1].ReleaseYear < 2999, true);
    EXPECT_EQ(world->Genres[3].YearAvailable, 2999);
    for (const TGameEntry* entry : EntriesTitled(*world, "Early Bird"))
        EXPECT_EQ(entry->ReleaseYear, 2999); // genre 3
    for (const TGameEntry* entry : EntriesTitled(*world, "Space Duel"))
        EXPECT_EQ(entry->ReleaseYear, 2999); // on the NES
    // Neither its platform nor its genre is excluded, so this game shows that the others are left
    // alone.
    for (const TGameEntry* entry : EntriesTitled(*world, "Summer Games"))
        EXPECT_EQ(entry->ReleaseYear, 1983);
}

TEST(GameRating, BonusColumnsRaiseTheRating)
{
    StringTable games(9, 3);
    games.SetCell(5, 1, "1");
    for (int col = 6; col <= 8; ++col)
        games.SetCell(col, 1, "1");
    games.SetCell(7, 2, "1");
    struct Case {
        int row;
        int draw;
        int rating;
    };
    // The unmarked row 0 gives 60 plus the draw. Column 7 alone adds 10, so row 2 gives 70 to 109,
    // and all four columns add 50, so row 1 reaches 149 without being cut at 100.
    for (const Case& c :
         {Case{1, 0, 110}, Case{1, 39, 149}, Case{2, 0, 70}, Case{2, 39, 109}, Case{0, 5, 65}}) {
        TRandom random;
        random.SetScript([&](int32_t) { return c.draw; });
        EXPECT_EQ(GameRatingFromBonuses(random, games, c.row), c.rating) << c.row << " " << c.draw;
    }
}

TEST(ReleaseRegions, ComputersHandheldsConsolesAndTopGames)
{
    struct Case {
        const char* platform;
        int rating;
        int year;
        int regions;
    };
    // The regions are bits added together. The computer lacks bit 2 in both years, and by 1991 it
    // has gained 128 and 256. A rating of 95 keeps the NES in two regions, while 96 opens the
    // first seven and, by 1995, all nine.
    const Case cases[] = {
        {"Commodore 64", 60, 1980, 1 | 4 | 8 | 16 | 32 | 64},
        {"Commodore 64", 60, 1991, 511 - 2},
        {"NES", 95, 1980, 1 | 2},
        {"NES", 96, 1980, 127},
        {"NES", 96, 1995, 511},
        {"Game Boy", 70, 1980, 127},
        {"Unknown Box", 70, 1980, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReleaseRegionsFor(c.platform, c.rating, c.year), c.regions)
            << c.platform << c.rating << c.year;
}

TEST(PlatformKinds, WholeNameSearchedInTheLists)
{
    struct Case {
        const char* name;
        int kind;
    };
    // "Neo Geo" and "Neo Geo Pocket" must not be taken for each other, although one begins with
    // the other. Case is ignored, and a name in none of the lists gives 0.
    for (const Case& c : {Case{"Amiga", 1}, Case{"Neo Geo", 1}, Case{"Neo Geo Pocket", 2},
                          Case{"PC", 1}, Case{"Commodore 64", 0}, Case{"game boy", 2},
                          Case{"ZX Spectrum", 0}, Case{"Holodeck", 0}})
        EXPECT_EQ(PlatformKindOf(c.name), c.kind) << c.name;
}

// ----------------------------------------------------------- new titles

class NewNames : public WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        // Rows 1 and 2 are in use, so a row draw of 0 picks "The Thing" and 1 picks "Moon Patrol".
        world->ReleaseCount[1981] = 3;
        world->Games[1981][1].Title = "The Thing";
        world->Games[1981][2].Title = "Moon Patrol";
    }
};

TEST_F(NewNames, NumbersAndSequelMarksAndExtraWords)
{
    struct Case {
        const char* title;
        std::vector<int> draws; // ey, row, join ...
        const char* result;
    };
    // A number alone becomes the new year and needs no draw. Otherwise three draws make one try:
    // {0, 1, 0} takes row 2 and joins with a colon. In the case with six draws the first three
    // pick "The Thing", which is refused, and the next three succeed.
    const Case cases[] = {
        {"Racer 98", {}, "Racer 2016"},
        {"Galaxy 2001 Odyssey", {}, "Galaxy 2016"},
        {"Super Racer 98", {0, 1, 0}, "Super Racer : Moon"},
        {"Dragon Quest: Legends", {0, 1, 15}, "Dragon Quest Moon"},
        {"Blaster II", {0, 1, 0}, "Blaster : Moon Patrol"},
        {"Blaster II", {0, 0, 0, 0, 1, 0}, "Blaster : Moon Patrol"}, // "The Thing" is refused
        {"Lords of II", {0, 1, 0}, "Lords of Moon"},
    };
    for (const Case& c : cases) {
        dbtest::ScriptedRandom random(c.draws, &world->Random);
        EXPECT_EQ(MakeNewGameName(*world, c.title, 2016), c.result) << c.title;
    }
}

TEST_F(NewNames, AnUnsuitableNameEveryTimeStillEnds)
{
    // Each try can only find the title that is otherwise refused, so the search must give up after
    // a while and take it.
    world->ReleaseCount[1981] = 2; // only "The Thing"
    dbtest::ScriptedRandom random({}, &world->Random);
    EXPECT_EQ(MakeNewGameName(*world, "Blaster", 2016), "Blaster : The Thing");
}

TEST_F(WorldFixture, FutureGamesLieWithinFiveYearsOfTheirFantasyPlatformsLaunch)
{
    TGameDatabase db = worldtest::ShippedDatabase();
    world->Random.SetSeed(31);
    InitGameData(*world, db, 1980, setup);
    int first = 0;
    for (int p = 1; p <= MaxPlatforms && first == 0; ++p)
        if (world->Platforms[p].Name.Str() == "Windows 8")
            first = p;
    // With 0 every platform would pass the filter below and ordinary games would be held to the
    // limits for fantasy platforms.
    ASSERT_GT(first, 0);
    int copies = 0;
    for (int year = 2012; year <= LastGameYear; ++year)
        for (int row = 1; row < world->ReleaseCount[year]; ++row) {
            const TGameEntry& entry = world->Games[year][row];
            if (entry.Platform < first)
                continue;
            const TPlatform& platform = world->Platforms[entry.Platform];
            EXPECT_GE(year, platform.ReleaseYear);
            EXPECT_LE(year, platform.ReleaseYear + 5);
            // The week matters only in the launch year: a launch in week 20 allows weeks 21 to 23.
            if (year == platform.ReleaseYear) {
                EXPECT_GE(entry.ReleaseWeek, platform.ReleaseWeek + 1);
                EXPECT_LE(entry.ReleaseWeek, platform.ReleaseWeek + 3);
            }
            EXPECT_LE(entry.Title.Length, 30);
            ++copies;
        }
    // Without a minimum the loop could find no such game and still pass.
    EXPECT_GT(copies, 2000);
}

} // namespace
