// The conversion of the raw games list, case by case: developer lists, the
// platform lists, the genre split, the big-company threshold, bonus flags,
// platform first years and the extra people.

#include "database_test_support.h"

#include "engine/database/bonus_titles.h"
#include "engine/database/game_data_conversion.h"
#include "engine/database/game_database_build.h"

namespace {

using dbtest::ScriptedRandom;

// One raw row as text. The fields stand in the order of columns 0 to 4 of List_games, and the
// cases fill them by position, so a reordering here would shift the test data.
struct RawGame {
    std::string title, year, developers, genres, platforms;
};

// Puts game i in row i + 1, because row 0 is the header row; the row count is therefore one more
// than the number of games.
TGameDatabase RawDatabase(const std::vector<RawGame>& games)
{
    TGameDatabase db;
    db.List_games.SetRowCount(static_cast<int>(games.size()) + 1);
    for (size_t i = 0; i < games.size(); ++i) {
        const RawGame& g = games[i];
        db.List_games.SetRow(static_cast<int>(i) + 1,
                             {g.title, g.year, g.developers, g.genres, g.platforms});
    }
    return db;
}

// Converts db in place, so the same cells of List_games hold raw text before the call and mostly
// row numbers of other tables after it. Draws are taken from random in a fixed order, which the
// scripted answers in the cases rely on.
void Convert(TRandom& random, TGameDatabase& db, const TBonusLists& bonus = {})
{
    ConvertGameData(db, bonus, {}, random);
}

const std::string& Cell(const StringTable& grid, int col, int row)
{
    return grid.Cell(col, row);
}

TEST(ConversionTest, PlatformListsBecomeRowListsOfThePlatformTable)
{
    struct Case {
        std::string cell;
        std::string rows;
        std::vector<std::string> names;
    };
    // Blanks around a name and empty parts between commas are dropped: " Zeta ,, Omicron" yields
    // two platforms and the row list "1,2", while a lone comma yields none.
    const Case cases[] = {
        {"Zeta", "1", {"Zeta"}},
        {"Zeta,Omicron", "1,2", {"Zeta", "Omicron"}},
        {"Zeta,Omicron,", "1,2", {"Zeta", "Omicron"}},
        {" Zeta ,, Omicron", "1,2", {"Zeta", "Omicron"}},
        {",", "", {}},
        {"", "", {}},
    };
    for (const Case& c : cases) {
        // With an empty script each draw answers 0, so the conversion is repeatable where the case
        // doesn't care about chance.
        ScriptedRandom random({});
        TGameDatabase db = RawDatabase({{"Game", "1990", "Dev", "Action", c.cell}});
        Convert(random, db);
        EXPECT_EQ(Cell(db.List_games, 4, 1), c.rows) << "\"" << c.cell << "\"";
        // Besides the platforms the table has the header and one further row at the end, hence the
        // 2: two platforms make four rows.
        ASSERT_EQ(db.list_platforms.RowCount() - 2, static_cast<int>(c.names.size())) << c.cell;
        for (size_t i = 0; i < c.names.size(); ++i) {
            int row = static_cast<int>(i) + 1;
            EXPECT_EQ(Cell(db.list_platforms, 0, row), c.names[i]);
            EXPECT_EQ(Cell(db.list_platforms, 1, row), "1") << c.cell;
        }
    }
}

TEST(ConversionTest, APlatformIsFoundAgainWhateverItsCaseAndBlanks)
{
    ScriptedRandom random({});
    TGameDatabase db = RawDatabase({{"One", "1990", "Dev", "Action", "Zeta"},
                                    {"Two", "1985", "Dev", "Action", " ZETA ,Omicron"},
                                    {"Three", "1993", "Dev", "Action", "zeta"}});
    Convert(random, db);
    EXPECT_EQ(Cell(db.List_games, 4, 2), "1,2");
    EXPECT_EQ(Cell(db.List_games, 4, 3), "1");
    // Columns are name, number of games, first year and last year. The 1985 comes from the second
    // game, so the first year is the minimum over the games and not the year of the game that
    // introduced the platform.
    EXPECT_EQ(db.list_platforms.Row(1),
              (std::vector<std::string>{"Zeta", "3", "1985", "1993", ""}));
    EXPECT_EQ(db.list_platforms.Row(2),
              (std::vector<std::string>{"Omicron", "1", "1985", "1985", ""}));
}

TEST(ConversionTest, GenreCellsPickOneGenreAsTheSplitAndTheDrawsSay)
{
    struct Case {
        std::string cell;
        std::vector<int> draws;
        int genre;
        std::vector<int> asked; // the ranges drawn from
    };
    // With two parts, a draw from 10 picks the first for 0 to 5 and the second for 6 to 9. If the
    // chosen part is empty or unknown, a draw from 7 plus one gives the genre: "Action," with 6
    // then 3 ends at genre 4. Names match by exact case after trimming, so "action" also falls
    // back to the draw. Genres 8 and 9 are outside the fallback's range and are reached by name.
    const Case cases[] = {
        {"Action,Adventure", {5}, 1, {10}},
        {"Action,Adventure", {0}, 1, {10}},
        {"Action,Adventure", {6}, 2, {10}},
        {"Action,Adventure", {9}, 2, {10}},
        {"Action,", {5}, 1, {10}},
        {"Action,", {6, 3}, 4, {10, 7}},
        {"Strategy,Sports", {7}, 7, {10}},
        {"Strategy, Sports", {7}, 7, {10}},
        {"", {2}, 3, {7}},
        {"Unknown", {6}, 7, {7}},
        {"action", {0}, 1, {7}},
        {"Strategy", {}, 8, {}},
        {" Sports ", {}, 7, {}},
        {"Puzzle/solving", {}, 9, {}},
    };
    for (const Case& c : cases) {
        ScriptedRandom random(c.draws);
        TGameDatabase db = RawDatabase({{"Game", "1990", "Dev", c.cell, ""}});
        Convert(random, db);
        // The game's genre cell is a row of list_genre, not the genre number; the number is in
        // column 0 of that row.
        int row = std::stoi(Cell(db.List_games, 3, 1));
        EXPECT_EQ(Cell(db.list_genre, 0, row), std::to_string(c.genre)) << "\"" << c.cell << "\"";
        EXPECT_EQ(Cell(db.list_genre, 2, row), GenreNameTable[static_cast<size_t>(c.genre)]);
        // Comparing the ranges also catches a surplus draw, which the script would otherwise
        // quietly answer with 0.
        EXPECT_EQ(random.Asked(), c.asked) << "\"" << c.cell << "\"";
    }
}

TEST(ConversionTest, TheGenreTableCountsGamesAndKeepsTheEarliestYear)
{
    ScriptedRandom random({});
    TGameDatabase db = RawDatabase({{"A", "1990", "Dev", "Sports", ""},
                                    {"B", "1984", "Dev", "Action", ""},
                                    {"C", "1982", "Dev", "Sports", ""}});
    Convert(random, db);
    // Rows follow the order in which genres first turn up, so Sports, number 7, takes row 1. Its
    // year drops from 1990 to 1982 when the third game is read.
    EXPECT_EQ(db.list_genre.Row(1), (std::vector<std::string>{"7", "2", "Sports", "1982", ""}));
    EXPECT_EQ(db.list_genre.Row(2), (std::vector<std::string>{"1", "1", "Action", "1984", ""}));
    EXPECT_EQ(db.list_genre.Row(0)[2], "Friendlyname");
}

TEST(ConversionTest, OnlyTheFirstDeveloperCountsAndAMissingOneIsTheStandIn)
{
    struct Case {
        std::string cell;
        std::string company;
    };
    const Case cases[] = {
        {"Foo", "Foo"},     {"Foo,Bar", "Foo"},  {"Foo,Bar,", "Foo"}, {"", "Tolvane"},
        {"   ", "Tolvane"}, {",Bar", "Tolvane"}, {" Foo", " Foo"},
    };
    for (const Case& c : cases) {
        ScriptedRandom random({});
        TGameDatabase db = RawDatabase({{"Game", "1990", c.cell, "Action", ""}});
        Convert(random, db);
        EXPECT_EQ(Cell(db.List_games, 2, 1), "1") << "\"" << c.cell << "\"";
        EXPECT_EQ(Cell(db.List_Company, 0, 1), c.company) << "\"" << c.cell << "\"";
    }
}

TEST(ConversionTest, ARowWithoutTitleIsPassedOver)
{
    ScriptedRandom random({});
    TGameDatabase db = RawDatabase(
        {{"  ", "1990", "", "Action", "Zeta"}, {"Real", "1991", "Dev", "Action", "Zeta"}});
    Convert(random, db);
    EXPECT_EQ(Cell(db.List_games, 2, 1), "Tolvane");
    EXPECT_EQ(Cell(db.List_games, 4, 1), "Zeta");
    // Header, one company and the further row at the end: the untitled game adds no company, and
    // its Zeta is not counted in the platform table either.
    EXPECT_EQ(db.List_Company.RowCount(), 3);
    EXPECT_EQ(Cell(db.list_platforms, 1, 1), "1");
    EXPECT_EQ(db.DebugLog, (std::vector<std::string>{"Genre init...", "find company init..."}));
}

TEST(ConversionTest, BigCompaniesNeedMoreThan75GamesOverMoreThanFiveYears)
{
    struct Case {
        int games, first, last;
        bool big;
    };
    // The limits are strict on both sides. 1980 to 1986 is a span of 6 and passes with 76 games,
    // while a span of 5 fails with 76 and a count of 75 fails with a span of 10.
    const Case cases[] = {{76, 1980, 1986, true},
                          {76, 1980, 1985, false},
                          {75, 1980, 1990, false},
                          {300, 1990, 1990, false},
                          {120, 1977, 2011, true}};
    std::vector<RawGame> games;
    for (size_t c = 0; c < std::size(cases); ++c)
        for (int i = 0; i < cases[c].games; ++i) {
            // The second game alone carries the last year; the others stay at the first, so the
            // span comes from the extremes and not from how the games are spread.
            int year = i == 0 ? cases[c].first : i == 1 ? cases[c].last : cases[c].first;
            games.push_back({"G" + std::to_string(c) + "_" + std::to_string(i),
                             std::to_string(year), "Dev" + std::to_string(c), "Action", ""});
        }
    ScriptedRandom random({});
    TGameDatabase db = RawDatabase(games);
    Convert(random, db);
    // Counts the big companies met so far, since List_LTDs numbers them in company order: Dev0
    // gets row 1 and Dev4 row 2. The two tables point at each other, through column 4 of
    // List_Company and column 1 of List_LTDs.
    int ltdRow = 0;
    for (size_t c = 0; c < std::size(cases); ++c) {
        int row = static_cast<int>(c) + 1;
        ASSERT_EQ(Cell(db.List_Company, 0, row), "Dev" + std::to_string(c));
        EXPECT_EQ(Cell(db.List_Company, 1, row), std::to_string(cases[c].games));
        if (cases[c].big) {
            ++ltdRow;
            EXPECT_EQ(Cell(db.List_Company, 4, row), std::to_string(ltdRow)) << c;
            EXPECT_EQ(db.List_LTDs.Row(ltdRow)[0], "Dev" + std::to_string(c));
            EXPECT_EQ(db.List_LTDs.Row(ltdRow)[1], std::to_string(row));
        } else {
            EXPECT_EQ(Cell(db.List_Company, 4, row), "") << c;
        }
    }
    EXPECT_EQ(db.List_LTDs.RowCount(), ltdRow + 2);
    EXPECT_EQ(db.List_LTDs.Row(0)[0], "company Name");
}

TEST(ConversionTest, GamesPerYearLeaveOutEachDevelopersFirstGame)
{
    ScriptedRandom random({});
    TGameDatabase db = RawDatabase({{"A", "1980", "One", "Action", ""},
                                    {"B", "1980", "One", "Action", ""},
                                    {"C", "1981", "Two", "Action", ""},
                                    {"D", "1981", "One", "Action", ""},
                                    {"E", "1983", "Two", "Action", ""}});
    db.GamesPerYear[1999] = 42; // a count of an earlier conversion
    Convert(random, db);
    // A and C are the first games of One and Two and are left out, so B, D and E remain, one for
    // each year. The company's own count still includes the first game, which is why One has 3.
    EXPECT_EQ(db.GamesPerYear[1980], 1);
    EXPECT_EQ(db.GamesPerYear[1981], 1);
    EXPECT_EQ(db.GamesPerYear[1983], 1);
    EXPECT_EQ(db.GamesPerYear[1999], 0);
    EXPECT_EQ(db.YearReleases, (std::vector<std::string>{"1980 : 1", "1981 : 1", "1983 : 1"}));
    EXPECT_EQ(db.List_Company.Row(1), (std::vector<std::string>{"One", "3", "1980", "1981", ""}));
}

TEST(ConversionTest, BonusFlagsMarkTitlesFoundInEachListIgnoringCase)
{
    TBonusLists bonus;
    // The title is looked for inside the line, so "Fury" matches although the entry has more words
    // and other tab-separated fields around it.
    bonus.Top25Memo = {"1\tGleloran FURY x\t9.85\t"};
    bonus.Top10All_memo = {"Silent Hevar\t"};
    bonus.GenreBest_memo = {"Other\t"};
    bonus.Yearbest_memo = {"1\tsilent hevar\t"};
    ScriptedRandom random({});
    TGameDatabase db = RawDatabase({{"Fury", "1990", "Dev", "Action", ""},
                                    {"Silent Hevar", "1990", "Dev", "Action", ""},
                                    {"Nowhere", "1990", "Dev", "Action", ""}});
    Convert(random, db, bonus);
    auto flags = [&](int row) {
        return std::vector<std::string>{Cell(db.List_games, 5, row), Cell(db.List_games, 6, row),
                                        Cell(db.List_games, 7, row), Cell(db.List_games, 8, row)};
    };
    // The flags stand in columns 5 to 8 in the order of the lists above; a title in no list leaves
    // its cells empty rather than "0".
    EXPECT_EQ(flags(1), (std::vector<std::string>{"1", "", "", ""}));
    EXPECT_EQ(flags(2), (std::vector<std::string>{"", "1", "", "1"}));
    EXPECT_EQ(flags(3), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_EQ(Cell(db.List_games, 5, 0), "All Bonus");
    EXPECT_EQ(Cell(db.List_games, 8, 0), "Year bonus");
}

TEST(ConversionTest, FirstYearsComeFromTheReleaseTableThenTheKnownPlatforms)
{
    TGameDatabase db = RawDatabase({{"A", "1995", "Dev", "Action", "Zeta,amiga,Omicron,Lynx"}});
    db.List_platforms_release.SetRow(1, {"Zeta", "Console", "1984", ""});
    db.List_platforms_release.SetRow(2, {"Lynx", "Handheld", "1970", ""});
    db.List_platforms_release.SetRow(3, {"Zeta", "Console", "1960", ""});
    // Zeta: release table (+1); amiga: known table only (-1); Omicron:
    // neither; Lynx: release table draw, then the known table wins (+0).
    ScriptedRandom random({2, 0, 2, 1});
    // Each draw from 3 shifts a year by the draw minus one, so Zeta becomes 1984 + 1 = 1985, from
    // the first of its two release rows. Lynx uses up two draws although the first result is
    // replaced, and Omicron uses none and keeps its game's 1995.
    Convert(random, db);
    EXPECT_EQ(Cell(db.list_platforms, 2, 1), "1985");
    EXPECT_EQ(Cell(db.list_platforms, 2, 2), "1986");
    EXPECT_EQ(Cell(db.list_platforms, 2, 3), "1995");
    EXPECT_EQ(Cell(db.list_platforms, 2, 4), "1988");
    EXPECT_EQ(random.Asked(), (std::vector<int>{3, 3, 3, 3}));
}

TEST(ConversionTest, ExtraPeoplePairFirstNamesWithTheNextPersonsSurname)
{
    StringTable people(6, 5);
    people.SetRow(0, {"Name", "Rank"});
    people.SetRow(1, {"A,Aa", "1"});
    people.SetRow(2, {"B,Bb", "2"});
    people.SetRow(3, {"C,Cc", "3"});
    people.SetRow(4, {"D,Dd", "4"});
    // n = 5 - 1 - 0 = 4: row 4's first name and the new row's (empty)
    // surname; n = 4 - 1 - 1 = 2; n = 2 - 1 - 0 = 1; n = 0 ends.
    ScriptedRandom random({0, 1, 1, 2, 0, 0, 0});
    AddExtraPeople(people, random);
    ASSERT_EQ(people.RowCount(), 8);
    EXPECT_EQ(people.Row(5)[0] + ";" + people.Row(5)[1], "D,;8");
    EXPECT_EQ(people.Row(6)[0] + ";" + people.Row(6)[1], "B,Cc;12");
    EXPECT_EQ(people.Row(7)[0] + ";" + people.Row(7)[1], "A,Bb;4");
    EXPECT_EQ(random.Asked(), (std::vector<int>{2, 3, 2, 3, 2, 3, 2}));
}

TEST(ConversionTest, ExtraPeopleStopAtTheCapacityOfThePeopleTable)
{
    // Leaves room for a single row. The zero draws step down one person at a time and would offer
    // many more, so the capacity ends the loop.
    StringTable people(6, MaxEmployees - 1);
    for (int row = 1; row < people.RowCount(); ++row)
        people.SetRow(row, {"P,Q" + std::to_string(row), "5"});
    ScriptedRandom random({});
    AddExtraPeople(people, random);
    EXPECT_EQ(people.RowCount(), MaxEmployees);
}

} // namespace
