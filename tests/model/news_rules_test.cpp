/*
 * Checks the dates, milestone lines, news board and ready-made texts of the news. IsoWeekMonday
 * turns a year and week into a date, NewsDateText writes it out, and AddNews stores that text with
 * the item. Milestones and news both take the first free place in a fixed list in world.GameState,
 * but a full milestone year drops the new line while a full news board drops its oldest item.
 * Random headlines draw from world.Random, so those tests call ScriptRandom first.
 */
#include "model/rules/news_rules.h"

#include <gtest/gtest.h>

#include <string>

#include "shared_rules_fixture.h"

namespace {

using NewsRulesTest = SharedRulesTest;

TEST(NewsDates, IsoWeekMondayCrossesYearsAsTheCalendarDoes)
{
    struct Case {
        int32_t year, week;
        TCalendarDate monday;
    };
    // ISO week 1 is the week that contains 4 January, so its Monday can fall in the December
    // before, as in 1980, 2004 and 2009. In 2010, 4 January is itself a Monday, and week 10 starts
    // 63 days later, on 8 March.
    const Case cases[] = {
        {1980, 1, {1979, 12, 31}},  {2004, 1, {2003, 12, 29}}, {2009, 1, {2008, 12, 29}},
        {2010, 1, {2010, 1, 4}},    {2010, 10, {2010, 3, 8}},  {2015, 52, {2015, 12, 21}},
        {2030, 52, {2030, 12, 23}}, {1977, 1, {1977, 1, 3}},
    };
    for (const Case& c : cases) {
        const TCalendarDate got = IsoWeekMonday(c.year, c.week);
        EXPECT_EQ(got.Year, c.monday.Year) << c.year << " week " << c.week;
        EXPECT_EQ(got.Month, c.monday.Month) << c.year << " week " << c.week;
        EXPECT_EQ(got.Day, c.monday.Day) << c.year << " week " << c.week;
    }
}

TEST(NewsDates, NewsDateUsesEnglishShortMonthAndTwoSpaces)
{
    // The year shown is that of the Monday, not the one passed in: week 1 of 1980 prints 1979. The
    // day is not padded.
    EXPECT_EQ(NewsDateText(1980, 1), "1979, Dec  31");
    EXPECT_EQ(NewsDateText(2010, 1), "2010, Jan  4");
    EXPECT_EQ(NewsDateText(2010, 10), "2010, Mar  8");
}

TEST_F(NewsRulesTest, MilestoneLineIsPrefixedAndCutTo80Characters)
{
    world.Run.CurrentYear = 1990;
    const std::string text(100, 'x');
    AddCompanyMilestone(world, 12, text);
    // "Week 12: " takes 9 of the 80 characters, which leaves 71 for the text.
    const std::string expected = "Week 12: " + std::string(80 - 9, 'x');
    EXPECT_EQ(world.GameState.CompanyMilestones[1990][1].Str(), expected);
    EXPECT_TRUE(world.GameState.WorldMilestones[1990][1].Empty());
}

TEST_F(NewsRulesTest, MilestoneTakesFirstFreeLineAndFullYearDropsTheLine)
{
    world.Run.CurrentYear = 2000;
    auto& lines = world.GameState.WorldMilestones[2000];
    lines[2].Assign("kept");
    AddWorldMilestone(world, 3, "first");
    AddWorldMilestone(world, 4, "second");
    EXPECT_EQ(lines[1].Str(), "Week 3: first");
    EXPECT_EQ(lines[2].Str(), "kept");
    EXPECT_EQ(lines[3].Str(), "Week 4: second");

    for (auto& line : lines)
        line.Assign("used");
    // With no line free, the new one is lost; it neither replaces an old line nor spills into the
    // next year.
    AddWorldMilestone(world, 5, "dropped");
    for (const auto& line : lines)
        EXPECT_EQ(line.Str(), "used");
    EXPECT_TRUE(world.GameState.WorldMilestones[2001][1].Empty());
}

TEST_F(NewsRulesTest, MilestoneOfAYearWithoutListIsNotStored)
{
    // The lists run from 1980 to 2030, and these are the years just outside them.
    for (int32_t year : {1979, 2031}) {
        world.Run.CurrentYear = year;
        AddCompanyMilestone(world, 1, "outside");
    }
    for (int32_t year = 1980; year <= 2030; ++year)
        EXPECT_TRUE(world.GameState.CompanyMilestones[year][1].Empty()) << year;
}

TEST_F(NewsRulesTest, FifthItemOfAKindDropsTheOldest)
{
    world.Run.CurrentYear = 2010;
    world.Run.CurrentWeek = 1;
    // A kind holds four items with the oldest in slot 1. The fifth moves the others down, so H1
    // goes and slots 1 to 4 hold H2 to H5.
    for (int i = 1; i <= 5; ++i)
        AddNews(world, nkSoftware, "H" + std::to_string(i), "T" + std::to_string(i));
    const auto& items = world.GameState.NewsBoard[nkSoftware];
    for (int slot = 1; slot <= 4; ++slot) {
        EXPECT_EQ(items[slot].Headline.Str(), "H" + std::to_string(slot + 1));
        EXPECT_EQ(items[slot].Text.Str(), "T" + std::to_string(slot + 1));
        EXPECT_EQ(items[slot].Date.Str(), "2010, Jan  4");
    }
    EXPECT_TRUE(world.GameState.NewsBoard[nkFinancial][1].Headline.Empty());
    EXPECT_TRUE(world.GameState.NewsBoard[nkHardware][1].Headline.Empty());
}

TEST_F(NewsRulesTest, NewsFillsFirstFreeSlotAndCutsLongTexts)
{
    auto& items = world.GameState.NewsBoard[nkHardware];
    // Only the headline is set here, and that alone marks the slot as taken.
    items[1].Headline.Assign("old");
    AddNews(world, nkHardware, std::string(50, 'h'), std::string(300, 't'));
    EXPECT_EQ(items[1].Headline.Str(), "old");
    // A headline holds 40 characters. This one has no blank to cut at, so 37 letters and three
    // dots are kept; the text is cut at 255 without dots.
    EXPECT_EQ(items[2].Headline.Str(), std::string(37, 'h') + "...");
    EXPECT_EQ(items[2].Text.Str(), std::string(255, 't'));
    EXPECT_TRUE(items[3].Headline.Empty());
}

TEST_F(NewsRulesTest, ALongHeadlineEndsWithAWholeWord)
{
    struct Case {
        std::string headline;
        std::string stored;
    };
    // Up to 40 characters are kept whole. The first headline has 41: its first 37 end inside
    // "police", so it is cut back to "by" before the dots. Blanks before the dots are dropped too,
    // as the last case shows. The accented literals are split before "code" because a hex escape
    // would otherwise take the "c" as another digit.
    const Case cases[] = {
        {"Vexbox 64 cracker groups caught by police", "Vexbox 64 cracker groups caught by..."},
        {"Zeta cracker groups caught by police", "Zeta cracker groups caught by police"},
        {std::string(40, 'x'), std::string(40, 'x')},
        {"Caf\xE9 R\xE4tsel: \xFCn\xEF"
         "code is the surprise hit of the year",
         "Caf\xE9 R\xE4tsel: \xFCn\xEF"
         "code is the surprise..."},
        {"A " + std::string(45, 'w'), "A..."},
        {std::string(36, 'y') + "   next word", std::string(36, 'y') + "..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.headline);
        // An empty headline frees slot 1, so that each case is stored there and not in the next
        // slot.
        world.GameState.NewsBoard[nkSoftware][1].Headline.Assign("");
        AddNews(world, nkSoftware, c.headline, "text");
        const std::string stored = world.GameState.NewsBoard[nkSoftware][1].Headline.Str();
        EXPECT_EQ(stored, c.stored);
        EXPECT_LE(stored.size(), 40u);
    }
}

TEST_F(NewsRulesTest, NewsOfUnknownKindIsIgnored)
{
    // The valid kinds are 1 to 3; 0 and 4 are their nearest neighbours and must not touch the
    // board.
    AddNews(world, 0, "x", "y");
    AddNews(world, 4, "x", "y");
    for (int kind = 1; kind <= 3; ++kind)
        EXPECT_TRUE(world.GameState.NewsBoard[kind][1].Headline.Empty());
}

TEST_F(NewsRulesTest, RandomHeadlinePicksTheLevelsTexts)
{
    struct Case {
        int32_t level, draw;
        const char* text;
    };
    const Case cases[] = {
        {0, 4, "Natural Disaster in ASIA"},
        {1, 2, "Major crisis between Superpowers"},
        {2, 0,
         "Minor crisis between Super powers. Hardware and software sales are declining a "
         "bit"},
        {3, 3, "Economic Crisis in Japan.  Hardware and software sales are declining a bit"},
        {4, 1, "World Economics are sable at the moment"},
        {6, 0, "World Economics are good. Hardware/software sales might even increase a bit"},
        {6, 4, "World Economics are good. Hardware/software sales might even increase a bit"},
        {7, 1, "World Economics are very good. Hardware and software sales is increasing"},
        {8, 4, "World Economics are very good. Hardware and software sales is increasing"},
        {9, 0, "World Economics are booming"},
        {10, 3, "World Economics are booming"},
        // Levels outside 0..10 take the nearest end instead of reading past the table.
        {-3, 4, "Natural Disaster in ASIA"},
        {15, 2, "World Economics are booming"},
    };
    for (const Case& c : cases) {
        // The draw is set anew for each case, so the text does not depend on the cases before it.
        ScriptRandom(c.draw);
        EXPECT_EQ(RandomHeadline(world.Random, c.level), c.text)
            << "level " << c.level << " draw " << c.draw;
    }
}

TEST_F(NewsRulesTest, TopStoryPrefixDependsOnTheDirection)
{
    // The prefix compares the two levels: a fall from 5 to 4 gives "Top Story :", while an equal
    // or higher second level gives "Top story : " with another spelling and a blank.
    ScriptRandom(0);
    EXPECT_EQ(TopStoryHeadline(world.Random, 5, 4),
              "Top Story :World Economics are good. Hardware/software "
              "sales might even increase a bit");
    EXPECT_EQ(TopStoryHeadline(world.Random, 9, 9), "Top story : World Economics are booming");
    EXPECT_EQ(TopStoryHeadline(world.Random, 8, 10), "Top story : World Economics are booming");
}

TEST_F(NewsRulesTest, CpuNewsTextBoundaries)
{
    world.GameState.TopCpuSpeed = 1000;
    struct Case {
        int32_t speed;
        const char* start;
    };
    // With the top speed at 1000, the bands start at 1050 for ultra fast, 1000 for very fast and
    // 900 for the plain text; anything lower is medium fast. The last speed is the smallest 32-bit
    // number, which must not overflow on its way to the lowest band.
    const Case cases[] = {
        {1000, "Very fast Cpu"},      {1049, "Very fast Cpu"},
        {1050, "Ultra fast Cpu"},     {99999, "Ultra fast Cpu"},
        {999, "New Cpu was"},         {900, "New Cpu was"},
        {899, "New medium fast Cpu"}, {-2147483647 - 1, "New medium fast Cpu"},
    };
    // Searching backwards from position 0 can match only at the start, so this tests how the text
    // begins.
    for (const Case& c : cases)
        EXPECT_EQ(CpuNewsText(world, c.speed).rfind(c.start, 0), 0u) << c.speed;
    EXPECT_EQ(CpuNewsText(world, 899), "New medium fast Cpu was released this week.\r\n");
    // Fast processors get a second line about platforms, which the medium text above does not
    // have.
    EXPECT_NE(CpuNewsText(world, 1000).find("week.\r\nPlatforms"), std::string::npos);
}

TEST(NewsTexts, GameReviewTextBands)
{
    struct Case {
        int32_t score;
        const char* text;
    };
    // The scores stand on both sides of each limit: above 140, 126 to 140, 111 to 125, and 110 or
    // less, which gives no text.
    const Case cases[] = {
        {141, "The game offers a lot of new exciting and wonderful features and is a must have "
              "for all gamers "},
        {140, "The game has some new and exciting features and will be a must have for nearly "
              "most gamers "},
        {126, "The game has some new and exciting features and will be a must have for nearly "
              "most gamers "},
        {125, "The game features some new and exciting features and is must have for all gamers "
              "that like the genre "},
        {111, "The game features some new and exciting features and is must have for all gamers "
              "that like the genre "},
        {110, ""},
        {0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameReviewText(c.score), c.text) << c.score;
}

TEST_F(NewsRulesTest, PlatformSpecTextAbove700IsHighSpec)
{
    world.Platforms[3].TechLevel = 701;
    world.Platforms[4].TechLevel = 700;
    const std::string high = "The platform is very fast and generally has high specification "
                             "hardware";
    const std::string plain = "The platform is nothing out of the ordinary when looking at the "
                              "hardware specs.";
    EXPECT_EQ(PlatformSpecText(world, 3), high);
    EXPECT_EQ(PlatformSpecText(world, 4), plain);
    // Numbers 0 and 501 get the plain text and do not fail.
    EXPECT_EQ(PlatformSpecText(world, 0), plain);
    EXPECT_EQ(PlatformSpecText(world, 501), plain);
}

} // namespace
