// The release calendar's view: the rating bands, which platforms and genres
// the filters offer, and what one week lists under each filter.

#include "engine/views/release_calendar_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/world.h"

// GoogleTest finds this by argument-dependent lookup, so it has to stay outside the unnamed
// namespace, next to the type it prints. A failed comparison then shows the text and the font's
// number.
void PrintTo(const TCalendarRun& run, std::ostream* out)
{
    *out << "\"" << run.Text << "\"/" << static_cast<int>(run.Font);
}

namespace {

using F = TCalendarFont;

constexpr int32_t CalendarOrion = 12;
constexpr int32_t CalendarNova = 30;
constexpr int32_t CalendarAction = 2;
constexpr int32_t Puzzle = 5;

class ReleaseCalendarViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        world = TWorld::Create();
        world->Run.CurrentYear = 1990;
        world->Run.CurrentWeek = 30;
        world->Platforms[CalendarOrion].Name = "Orion 64";
        world->Platforms[CalendarOrion].ReleaseYear = 1985;
        world->Platforms[CalendarOrion].ReleaseWeek = 10;
        world->Platforms[CalendarNova].Name = "Nova";
        world->Platforms[CalendarNova].ReleaseYear = 1991;
        world->Platforms[CalendarNova].ReleaseWeek = 8;
        // Appears in brackets after the name in the platform's own release line, as in "Nova (3)".
        world->Platforms[CalendarNova].TechLevel = 3;
    }

    // Adds a game to the next row of its year, counting from 1. The calendar judges games by
    // ReviewScore, so that is the field set here, not the Rating that the release analysis uses.
    void AddGame(int32_t year, const std::string& title, int32_t genre, int32_t platform,
                 int32_t week, int32_t score)
    {
        const int32_t row = ++world->ReleaseCount[year];
        TGameEntry& game = world->Games[year][row];
        game.Title = title;
        game.Genre = static_cast<uint8_t>(genre);
        game.Platform = static_cast<uint8_t>(platform);
        game.ReleaseWeek = static_cast<uint8_t>(week);
        game.ReviewScore = static_cast<uint8_t>(score);
    }
    // The titles the week lists, in order.
    std::vector<std::string> Titles(int32_t year, int32_t week, const TCalendarChoice& choice)
    {
        std::vector<std::string> titles;
        const std::vector<TCalendarRun> runs = CalendarWeek(*world, year, week, choice);
        // A title is the run just before a "/" in the Mediocre font. Comparing i + 1 with the
        // size, and not i with size - 1, keeps the unsigned arithmetic from wrapping on an empty
        // list.
        for (size_t i = 0; i + 1 < runs.size(); ++i)
            if (runs[i + 1].Text == "/" && runs[i + 1].Font == F::Mediocre)
                titles.push_back(runs[i].Text);
        return titles;
    }
    std::unique_ptr<TWorld> world;
};

// Scores up to 54 are never listed, 55 to 80 need the mediocre box, 81 to 105 need the average
// box, and 106 and up are listed whatever the boxes say.
TEST_F(ReleaseCalendarViewTest, RatingBandsAndTheirTickBoxes)
{
    struct Case {
        int32_t score;
        bool average;
        bool mediocre;
        bool listed;
        F font;
    };
    const Case cases[] = {
        {54, true, true, false, F::Mediocre}, {55, true, false, false, F::Mediocre},
        {55, false, true, true, F::Mediocre}, {80, false, true, true, F::Mediocre},
        {81, true, false, true, F::Average},  {81, false, true, false, F::Average},
        {105, true, false, true, F::Average}, {106, false, false, true, F::Good},
        {255, false, false, true, F::Good},   {0, true, true, false, F::Mediocre},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        TCalendarChoice choice;
        choice.ShowAverage = c.average;
        choice.ShowMediocre = c.mediocre;
        // No band uses the Week font, so a listed row passes only if CalendarBand has set the font
        // itself. For a row that is not listed the font is left unchecked.
        TCalendarFont font = F::Week;
        EXPECT_EQ(CalendarBand(c.score, choice, font), c.listed);
        if (c.listed) {
            EXPECT_EQ(font, c.font);
        }
    }
}

// With the date at week 30 of 1990, the year 1992 counts from week 30 on, so 29 is out and 30 is
// in. Years before 1992 are in at the weeks tried here, and later years are out.
TEST_F(ReleaseCalendarViewTest, PlatformWindowReachesTheCurrentWeekTwoYearsOn)
{
    const struct {
        int32_t year;
        int32_t week;
        bool offered;
    } cases[] = {
        {1992, 20, false}, {1992, 29, false}, {1992, 30, true}, {1992, 40, true},
        {1991, 52, true},  {1980, 1, true},   {1993, 1, false}, {2999, 1, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlatformInCalendarWindow(*world, c.year, c.week), c.offered)
            << c.year << " week " << c.week;
}

TEST_F(ReleaseCalendarViewTest, FiltersOfferPlatformsInTheWindowAndGenresAvailableNow)
{
    world->Platforms[40].Name = "Late";
    world->Platforms[40].ReleaseYear = 1992;
    world->Platforms[40].ReleaseWeek = 20;
    world->Platforms[41].Name = "Due";
    world->Platforms[41].ReleaseYear = 1992;
    world->Platforms[41].ReleaseWeek = 40;
    world->Platforms[42].Name = "   "; // blank
    // The name ends like a key, and 41 is also the index of another platform. The item must keep
    // its own key of 30, so keys cannot be read out of the text.
    world->Platforms[CalendarNova].Name = "Nova;41";
    world->Genres[CalendarAction].Name = "Action";
    world->Genres[CalendarAction].YearAvailable = 1980;
    world->Genres[Puzzle].Name = "Puzzle";
    // A genre is offered from its year on: 1990 itself is in, while 1991 is still out although the
    // calendar can show that year.
    world->Genres[Puzzle].YearAvailable = 1991;
    world->Genres[7].Name = "Now";
    world->Genres[7].YearAvailable = 1990;

    const TCalendarFilters filters = CalendarFilters(*world);
    // Names as they read, keyed by their table index (the years by their
    // offset), whatever the name holds.
    EXPECT_EQ(filters.ComboBox3, (std::vector<TKeyedItem>{
                                     {"All", 0}, {"Orion 64", 12}, {"Nova;41", 30}, {"Due", 41}}));
    EXPECT_EQ(filters.ComboBox4,
              (std::vector<TKeyedItem>{{"All", 0}, {"Action", CalendarAction}, {"Now", 7}}));
    EXPECT_EQ(filters.ComboBox1,
              (std::vector<TKeyedItem>{{"1990", 0}, {"1991", 1}, {"1992", 2}}));
    EXPECT_EQ(filters.dxContainer1, "Current date : Week 30, 1990");
}

// Platform releases come before the games, and games keep the order of their rows. The game of
// week 9 is left out by its week, and the one scored 50 because it is below the lowest listed
// band.
TEST_F(ReleaseCalendarViewTest, AWeekListsHeadingPlatformsGamesAndClosingLine)
{
    AddGame(1991, "Star Miner", CalendarAction, CalendarOrion, 8, 110);
    AddGame(1991, "Other Week", CalendarAction, CalendarOrion, 9, 110);
    AddGame(1991, "Box Drop", Puzzle, CalendarNova, 8, 90);
    AddGame(1991, "Too Weak", Puzzle, CalendarNova, 8, 50);
    const std::vector<TCalendarRun> runs = CalendarWeek(*world, 1991, 8, TCalendarChoice{});
    const std::vector<TCalendarRun> expected = {
        {"[ Week 8, 1991 ]\r\n", F::Week},
        {"Nova (3)\r\n", F::PlatformBold},
        {"Star Miner", F::Good},
        {"/", F::Mediocre},
        {"Orion 64\r\n", F::PlatformName},
        {"Box Drop", F::Average},
        {"/", F::Mediocre},
        {"Nova\r\n", F::PlatformName},
        {" \r\n", F::Week},
    };
    EXPECT_EQ(runs, expected);
}

// Zero in a filter means no restriction, and two filters must both match. Each game scores 110,
// above the bands the tick boxes control, so only the filters decide what is listed.
TEST_F(ReleaseCalendarViewTest, FiltersNarrowGamesButNotPlatformReleases)
{
    AddGame(1991, "Star Miner", CalendarAction, CalendarOrion, 8, 110);
    AddGame(1991, "Box Drop", Puzzle, CalendarNova, 8, 110);
    AddGame(1991, "Rock Fall", Puzzle, CalendarOrion, 8, 110);
    const struct {
        const char* name;
        int32_t platform;
        int32_t genre;
        std::vector<std::string> titles;
    } cases[] = {
        {"all", 0, 0, {"Star Miner", "Box Drop", "Rock Fall"}},
        {"Orion only", CalendarOrion, 0, {"Star Miner", "Rock Fall"}},
        {"puzzles only", 0, Puzzle, {"Box Drop", "Rock Fall"}},
        {"Orion puzzles", CalendarOrion, Puzzle, {"Rock Fall"}},
        {"a platform with no games", 99, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TCalendarChoice choice;
        choice.Platform = c.platform;
        choice.Genre = c.genre;
        EXPECT_EQ(Titles(1991, 8, choice), c.titles);
        // Nova's own release is listed whatever the filters say.
        EXPECT_EQ(CalendarWeek(*world, 1991, 8, choice).at(1).Text, "Nova (3)\r\n");
    }
}

TEST_F(ReleaseCalendarViewTest, TickBoxesHideConsolesOrGames)
{
    AddGame(1991, "Star Miner", CalendarAction, CalendarOrion, 8, 110);
    TCalendarChoice noConsoles;
    noConsoles.ShowConsoles = false;
    const std::vector<TCalendarRun> games = CalendarWeek(*world, 1991, 8, noConsoles);
    // The heading, the three runs of one game (title, slash, platform) and the closing line.
    // Nova's release in the same week is gone.
    ASSERT_EQ(games.size(), 5u);
    EXPECT_EQ(games[1].Text, "Star Miner");
    TCalendarChoice noGames;
    noGames.ShowGames = false;
    const std::vector<TCalendarRun> consoles = CalendarWeek(*world, 1991, 8, noGames);
    ASSERT_EQ(consoles.size(), 3u);
    EXPECT_EQ(consoles[1].Text, "Nova (3)\r\n");
}

// Up to 24 characters a title stays whole. From 25 on it becomes 23 characters and two dots, so a
// title of 25 is changed but ends up no shorter.
TEST_F(ReleaseCalendarViewTest, LongTitlesAreCutTo23CharactersAndTwoDots)
{
    const struct {
        std::string title;
        std::string shown;
    } cases[] = {
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ1234", "ABCDEFGHIJKLMNOPQRSTUVW.."},
        {"ABCDEFGHIJKLMNOPQRSTUVWXY", "ABCDEFGHIJKLMNOPQRSTUVW.."},
        {"ABCDEFGHIJKLMNOPQRSTUVWX", "ABCDEFGHIJKLMNOPQRSTUVWX"},
    };
    for (const auto& c : cases) {
        // Setting the count back makes AddGame write row 1 again, so each pass lists only its own
        // title.
        world->ReleaseCount[1991] = 0;
        AddGame(1991, c.title, CalendarAction, CalendarOrion, 8, 110);
        EXPECT_EQ(Titles(1991, 8, TCalendarChoice{}), std::vector<std::string>{c.shown});
    }
}

TEST_F(ReleaseCalendarViewTest, YearsWithoutGamesShowHeadingsAndPlatformsOnly)
{
    // A year with no releases, and a year past the games table (two years
    // after 2029).
    world->Platforms[CalendarNova].ReleaseYear = 2031;
    for (int32_t year : {1991, 2031}) {
        SCOPED_TRACE(year);
        const std::vector<TCalendarRun> runs = CalendarWeek(*world, year, 8, TCalendarChoice{});
        // Nova now comes out in week 8 of 2031, so that year has its line between the heading and
        // the closing line, while 1991 has only those two.
        ASSERT_EQ(runs.size(), year == 2031 ? 3u : 2u);
        EXPECT_EQ(runs.front().Text, "[ Week 8, " + std::to_string(year) + " ]\r\n");
        EXPECT_EQ(runs.back().Text, " \r\n");
    }
}

} // namespace
