/*
 * Checks the storage that the game rules stand on: strings with a length byte, tables with their
 * own first index, the byte layout of the world, its start values and the constant tables. Some
 * tests create a world of their own, while others use the shared one behind World(), which keeps
 * changes until Reset is called. Offsets and zero bytes are tested on raw memory, because stored
 * data depends on where each field lies.
 */
#include "app/program_world.h"
#include "model/world.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

#include "model/code_sets.h"
#include "model/game_constants.h"
#include "model/week_count.h"
#include "support/world_bytes.h"

namespace {

// Gives the distance in bytes. The field must not lie before the base, or the negative difference
// would turn into a huge size_t.
size_t OffsetIn(const void* base, const void* field)
{
    return static_cast<size_t>(static_cast<const char*>(field) - static_cast<const char*>(base));
}

bool AllZero(const void* data, size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i)
        if (bytes[i] != 0)
            return false;
    return true;
}

} // namespace

TEST(ShortString, AssignKeepsAtMostCapacityAndTheBytesPastTheLength)
{
    ShortString<5> text;
    // Fills the length byte and all five characters, so the text cannot look right merely because
    // the memory was zero.
    std::memset(&text, 'x', sizeof text);
    text.Assign("abcdefgh");
    EXPECT_EQ(text.Length, 5);
    EXPECT_EQ(text.Str(), "abcde");
    text.Assign("ab");
    // Assign wrote two characters and the length 2; c, d and e remain from the longer text. Clear,
    // in contrast, zeroes the characters too.
    EXPECT_EQ(text.Str(), "ab");
    // The characters beyond the length are stored as they were.
    EXPECT_EQ(std::string(text.Chars, 5), "abcde");
    text.Clear();
    EXPECT_TRUE(text.Empty());
    EXPECT_EQ(std::string(text.Chars, 5), std::string(5, '\0'));
}

TEST(ShortString, DamagedLengthByteNeverReadsPastTheField)
{
    ShortString<3> text;
    // The length byte claims 9 characters where 3 fit, so View must cut it to 3. The literal is
    // split because a, b and c are hex digits and would otherwise be read as part of the \x09
    // escape.
    std::memcpy(&text,
                "\x09"
                "abc",
                4);
    EXPECT_FALSE(text.LengthValid());
    EXPECT_EQ(text.View(), "abc");
}

TEST(IndexedArray, IndexesFromItsFirstIndexAndAtRefusesOthers)
{
    IndexedArray<int, 1977, 2030> perYear{};
    perYear[1977] = 1;
    perYear[2030] = 2;
    EXPECT_EQ(perYear.Items[0], 1);
    // The first index is subtracted: 2030 - 1977 = 53, the last of 54 items.
    EXPECT_EQ(perYear.Items[53], 2);
    EXPECT_EQ(perYear.At(2030), 2);
    EXPECT_THROW(perYear.At(1976), std::out_of_range);
    EXPECT_THROW(perYear.At(2031), std::out_of_range);
    EXPECT_THROW(World().Genres.At(0), std::out_of_range);
}

// The test build checks every subscript, so a bad index fails the test that
// reaches it instead of reading a neighbour's bytes.
TEST(IndexedArrayDeathTest, SubscriptOutsideTheRangeStopsTheTestBuild)
{
    IndexedArray<int, 1, 3> items{};
    // Binding to a const reference keeps the temporary alive until the test ends and makes the
    // checks below use the const subscript.
    const IndexedArray<int, 1977, 2030>& perYear = IndexedArray<int, 1977, 2030>{};
    // Subscripts come from variables, as in the program; constants would be
    // flagged by the compiler before the check could run.
    volatile long long below = 0, above = 4, yearBelow = 1976, yearAbove = 2031;
    // The statement runs in a child process, so its end does not stop this test. The text is a
    // pattern matched against the error output.
    EXPECT_DEATH(items[above] = 1, "table index out of range: 4 outside 1..3");
    EXPECT_DEATH(items[below] = 1, "table index out of range: 0 outside 1..3");
    EXPECT_DEATH((void)perYear[yearBelow], "1976 outside 1977..2030");
    EXPECT_DEATH((void)perYear[yearAbove], "2031 outside 1977..2030");
    EXPECT_DEATH((void)World().Genres[below], "table index out of range: 0 outside");
}

TEST(WorldTables, NestedTablesLieWhereTheStoredLayoutPutsThem)
{
    auto world = TWorld::Create();
    const TGameState& state = world->GameState;
    // Engine cell [platform 3][genre 7].
    EXPECT_EQ(OffsetIn(&state.Engines, &state.Engines[3][7]), ((3 - 1) * 150 + (7 - 1)) * 44u);
    // Milestone line 17 of 1995.
    EXPECT_EQ(OffsetIn(&state.CompanyMilestones, &state.CompanyMilestones[1995][17]),
              ((1995 - 1980) * 100 + (17 - 1)) * 81u);
    EXPECT_EQ(OffsetIn(&state.NewsBoard, &state.NewsBoard[2][3]), ((2 - 1) * 4 + 2) * 318u);
    // Games starts at 1977, so one full year of 2500 records with 160 bytes each lies before the
    // first game of 1978.
    EXPECT_EQ(OffsetIn(&world->Games, &world->Games[1978][1]), 2500u * 160u);
    EXPECT_EQ(OffsetIn(&state, &state.YearHired[2030]), 2641148u + 50 * 4);
    EXPECT_EQ(OffsetIn(&world->Projects[1], &world->Projects[1].ExtraPlatforms[5]), 880u + 20);
}

TEST(WorldTables, AliasedFieldsShareTheirStoredBytes)
{
    auto world = TWorld::Create();
    TPlatform& platform = world->Platforms[1];
    // A new world is zero, so the values read back below under the other names can come only from
    // shared bytes.
    platform.BundleGameYear = 1994;
    platform.BundleGameRow = 12;
    EXPECT_EQ(platform.Extra1Value, 1994);
    EXPECT_EQ(platform.Extra2Value, 12);
    TEngine& engine = world->GameState.Engines[1][1];
    engine.UpdateLevel = 40;
    EXPECT_EQ(engine.BaseValue, 40);
    world->GameState.AssemblyLines[2].Row = 7;
    EXPECT_EQ(world->GameState.AssemblyLines[2].SecondKey, 7);
}

TEST(World, StartsZeroAndResetClearsEveryTableAndRunValue)
{
    auto world = TWorld::Create();
    // The size covers the tables alone. Run and Program hold start values other than zero, such as
    // the year 1980, and would fail this check.
    ASSERT_TRUE(AllZero(world.get(), vxtest::WorldTableBytes(*world)));
    EXPECT_EQ(world->Run.CurrentYear, 1980);
    EXPECT_EQ(world->Program.UiLanguage, "English");
    EXPECT_EQ(world->Run.Inbox.RowCount(), 2); // the header and the empty row
    world->GameState.Cash = 3'000'000'000LL;   // beyond 32 bits
    // The last game of the last year and the last table are changed, so a reset that stops short
    // of the end is noticed.
    world->Games[2030][2500].Title.Assign("Last row");
    world->Projects[500].Finished = 1;
    world->Desktop.TurnWeek = 9; // in the last table
    world->Run.CurrentYear = 1999;
    world->Run.Inbox.SetCell(0, 1, "mail");
    world->Program.LastBestCandidate = 12;
    EXPECT_EQ(world->GameState.Cash, 3'000'000'000LL);
    world->Reset();
    EXPECT_TRUE(AllZero(world.get(), vxtest::WorldTableBytes(*world)));
    EXPECT_EQ(world->Run.CurrentYear, 1980);
    EXPECT_EQ(world->Run.Inbox.Cell(0, 1), "");
    EXPECT_EQ(world->Program.LastBestCandidate, 0);
}

TEST(GameConstants, BaseGenresAreSetFromTheirConstants)
{
    struct Expected {
        int index;
        const char* name;
        int workFactor;
        int share[3];
        int level[3];
    };
    const Expected table[] = {
        {1, "Action", 8, {40, 20, 40}, {40, 10, 50}},
        {2, "Simulation", 9, {40, 10, 50}, {20, 55, 25}},
        {3, "Adventure", 6, {20, 30, 50}, {50, 45, 5}},
        {4, "Sports", 7, {35, 30, 35}, {20, 20, 60}},
        {5, "Strategy", 8, {35, 35, 30}, {20, 40, 40}},
        {6, "Role-Playing (RPG)", 7, {20, 35, 45}, {25, 25, 50}},
        {7, "Puzzle/Solving", 4, {40, 40, 20}, {33, 33, 34}},
        {8, "Racing / Driving", 8, {40, 20, 40}, {20, 40, 40}},
        {9, "Educational", 4, {50, 40, 10}, {30, 40, 30}},
    };
    TBaseGenreTable genres;
    // A filler other than zero exposes each checked field that SetBaseGenres fails to write,
    // including the pad checked at the end of the loop.
    std::memset(&genres, 0x5A, sizeof genres);
    SetBaseGenres(genres);
    for (const Expected& e : table) {
        SCOPED_TRACE(e.name);
        const TBaseGenre& genre = genres[e.index];
        EXPECT_EQ(genre.Name.Str(), e.name);
        EXPECT_EQ(genre.WorkFactor, e.workFactor);
        int shareSum = 0;
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(genre.WorkShare[k], e.share[k - 1]);
            EXPECT_EQ(genre.ExpectedLevel[k], e.level[k - 1]);
            shareSum += genre.WorkShare[k];
        }
        // The three shares divide the whole work of a genre, so a changed share needs a matching
        // change in another.
        EXPECT_EQ(shareSum, 100);
        EXPECT_EQ(genre.Pad34[0], 0); // a new record has its pads zero
    }
}

TEST(GameConstants, TablesHoldTheirTexts)
{
    // Row 0 holds the column headings and data starts at row 1. Numbers in these tables are kept
    // as text, so they are compared as strings.
    EXPECT_EQ(LocationTable[0][5], "available from year");
    EXPECT_EQ(LocationTable[8][0], "E. Europe");
    EXPECT_EQ(LocationTable[8][5], "1990");
    EXPECT_EQ(LocationTable[3][2], "25");
    EXPECT_EQ(RegionTable[1][1], "200");
    EXPECT_EQ(RegionDemandTable[9][3], "5");
    EXPECT_EQ(RegionConsumerShare[1][1], "80");
    EXPECT_EQ(RegionShortNames[7], "S.Europe");
    EXPECT_EQ(RegionShortNames[10], "None");
    EXPECT_EQ(RegionNames[0], "Region");
    EXPECT_EQ(ExperienceLevelTexts[10], "God like    (10)");
    EXPECT_EQ(ExperienceLevelNames[2], "Beginner     (2)");
    EXPECT_EQ(WorkAreaNames[6], "Leader");
    EXPECT_EQ(SeasonFactor[12], 100);
    EXPECT_EQ(SeasonFactor[13], 30);
    EXPECT_EQ(AdvertisingMediumCaptions[7], "Advertise on TV");
    EXPECT_EQ(AdvertisingMediumHype[7], 7);
    EXPECT_EQ(AdvertisingMediumHype[2] + AdvertisingMediumHype[3], 4);
}

TEST(GameClock, WeekCountOrdersDatesAcrossTheYearEnd)
{
    // The count is year * 52 + week: 1990 * 52 + 52 = 103532. Week 1 of 1991 follows directly, so
    // differences are right across a year end.
    EXPECT_EQ(WeekCount(1990, 52), 103532);
    EXPECT_EQ(WeekCount(1991, 1), 103533);
    EXPECT_LT(WeekCount(1990, 52), WeekCount(1991, 1));
    EXPECT_EQ(WeekCount(1995, 10) - WeekCount(1994, 50), 12);
}

TEST(World, AResetRestoresTheRunsStartValues)
{
    World().Run.CurrentYear = 2011;
    World().Run.CurrentWeek = 40;
    World().Run.Phase = TGamePhase::Playing;
    World().Program.MusicOn = 0;
    World().Run.BuildingBasePrice = 5;
    World().Program.SaveGameName = "x.sav";
    World().Run.TurnEndCash = 1234;
    World().Run.PlatformStockShortage = 1;
    // The fields set above differ from their start values, so each one shows whether the reset
    // reached it.
    World().Reset();
    EXPECT_EQ(World().Run.CurrentYear, 1980);
    EXPECT_EQ(World().Run.CurrentWeek, 1);
    EXPECT_EQ(World().Program.EndYear, 2030);
    EXPECT_EQ(World().Run.CatchUpTargetYear, 1980);
    EXPECT_EQ(World().Run.Phase, TGamePhase::Starting);
    EXPECT_EQ(World().Program.MusicOn, 1);
    EXPECT_EQ(World().Program.DonationReminder, 1);
    EXPECT_EQ(World().Run.BuildingBasePrice, 200000);
    EXPECT_TRUE(World().Program.SaveGameName.empty());
    EXPECT_EQ(World().Run.TurnEndCash, 0);
    EXPECT_EQ(World().Run.PlatformStockShortage, 0);
    // The world is shared with other tests in this process, so it is left in its start state.
    World().Reset();
}

TEST(CodeSets, ProductTypeIsTheSpaceOfOneUnit)
{
    // These codes double as the space of one unit, so renumbering them would change how full a
    // warehouse is.
    EXPECT_EQ(ptGame, 1);
    EXPECT_EQ(ptPlatform, 4);
    TProject project{};
    project.Kind = pkResearch;
    project.SubKind = ps3DChip;
    EXPECT_EQ(project.Kind, 10);
    // The chip kinds are tested as a range, so their codes must stay together between these two
    // ends.
    EXPECT_TRUE(project.SubKind >= psChipSize && project.SubKind <= psFloatChip);
    // The mask has as many low bits set as the value of rgRussia; a value of 3, for example, would
    // give binary 111. A region code added above it would need a wider mask.
    EXPECT_EQ(AllRegions, (1 << rgRussia) - 1);
}
