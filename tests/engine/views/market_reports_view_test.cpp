// The genre demand and market analysis reports' rules: the prognosis word,
// the demand rows without gaps, the analysis score's steps, the ranking and
// the effect and score words.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/views/market_reports_view.h"
#include "model/world.h"

namespace {

// Checks two reports built from a hand-made world: the demand rows of the genres and the ranking
// of the platforms. The word and score functions are tested directly on single genres and
// platforms, with values on both sides of each step. The view tests then fill the world through
// the Genre and Platform helpers and check selection, order and row contents. Both helpers return
// a reference, so a test can change one field after the defaults are set.
class MarketReportsViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        world = TWorld::Create();
        // The year decides which genres are listed, and week and year together form the analysis
        // heading, so both are fixed here.
        world->Run.CurrentYear = 1990;
        world->Run.CurrentWeek = 14;
    }

    TGenre& Genre(int32_t index, const std::string& name, int32_t year, int32_t popularity)
    {
        TGenre& genre = world->Genres[index];
        genre.Name = name;
        genre.YearAvailable = year;
        genre.Popularity = popularity;
        return genre;
    }

    // A platform on the market with the score 400 before piracy, use and
    // small-sales steps: tech 2000 gives 200, a million units in 50 weeks
    // another 200.
    TPlatform& Platform(int32_t index, const std::string& name)
    {
        TPlatform& platform = world->Platforms[index];
        platform.Name = name;
        platform.OnMarket = 1;
        platform.TechLevel = 2000;
        platform.UnitsSold = 1000000;
        platform.WeeksOnMarket = 50;
        // At 99 the use step leaves the score unchanged, so the platforms of the ranking tests
        // differ only by what a test sets itself.
        platform.StillInUse = 99;
        // Appeal 40, price 400 and 50 weeks lie between the limits for a strength and a weakness,
        // so only the tech level can add an effect word.
        platform.Appeal = 40;
        platform.Price = 400;
        return platform;
    }

    std::unique_ptr<TWorld> world;
};

TEST_F(MarketReportsViewTest, PrognosisComesFromTrendAndActivity)
{
    struct Case {
        int32_t trend, activity, value;
        const char* word;
    };
    // The value is a base taken from the trend plus a quarter of the activity, held between 0 and
    // 100. With trend 2 the base is 0, so activity 115 gives 28 and 116 gives 29, the step from
    // "Fair sales" to "OK sales". With trend -3 the base is 35, and activity 900 would add 225, so
    // the result stops at 100.
    const Case cases[] = {
        {-3, 0, 35, "OK sales"},
        {-4, 0, 35, "OK sales"},
        {2, 0, 0, "Low Sales"},
        {4, 400, 100, "Superb sales"},
        {-3, 900, 100, "Superb sales"},
        {-2, 0, 15, "Uncertain"},
        {-1, 12, 18, "Fair sales"},
        {0, 0, 9, "Low Sales"},
        {1, 8, 11, "Uncertain"},
        {2, 40, 10, "Low Sales"},
        {2, 68, 17, "Uncertain"},
        {2, 115, 28, "Fair sales"},
        {2, 116, 29, "OK sales"},
        {2, 183, 45, "OK sales"},
        {2, 184, 46, "Good sales"},
        {2, 263, 65, "Good sales"},
        {2, 264, 66, "Superb sales"},
        // Division truncates toward zero: -7 / 4 is -1, not -2.
        {-2, -7, 14, "Uncertain"},
        {2, -100, 0, "Low Sales"},
    };
    for (const Case& c : cases) {
        TGenre genre{};
        genre.Trend = c.trend;
        genre.Activity = c.activity;
        EXPECT_EQ(GenreSalesValue(genre), c.value) << c.trend << "/" << c.activity;
        EXPECT_EQ(GenreSalesText(genre), c.word) << c.trend << "/" << c.activity;
    }
}

TEST_F(MarketReportsViewTest, DemandRowsSkipUnavailableGenresWithoutGaps)
{
    Genre(1, "Action", 1980, 40);
    Genre(2, "Future", 1995, 80); // not yet available
    Genre(3, "   ", 1980, 80);    // blank name
    Genre(4, "No year", 0, 80);   // never available
    // A genre whose first year is the current year already counts as available.
    Genre(5, "Racing", 1990, 100);
    // Index 9 is the last one the report reads. The trend of -3 gives this row its "OK sales"
    // prognosis, while the meter follows the popularity.
    Genre(9, "Puzzle", 1985, 72).Trend = -3;
    Genre(10, "Tenth", 1980, 90); // past the first nine
    const std::vector<TGenreDemandRow> rows = GenreDemandView(*world);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].Name, "Action");
    EXPECT_EQ(rows[0].MeterPosition, 0);
    EXPECT_EQ(rows[0].MeterCaption, "Low");
    EXPECT_EQ(rows[1].Name, "Racing");
    // The row keeps the genre's own index, since skipped genres make it differ from the row's
    // position: genre 5 is in the second row.
    EXPECT_EQ(rows[1].Genre, 5);
    EXPECT_EQ(rows[1].MeterPosition, GenreMeterMaximum);
    EXPECT_EQ(rows[1].MeterCaption, "Superb");
    EXPECT_EQ(rows[2].Name, "Puzzle");
    EXPECT_EQ(rows[2].Prognosis, "OK sales");
    EXPECT_EQ(rows[2].MeterCaption, "High");
}

TEST_F(MarketReportsViewTest, ScoreStepsFollowUseSalesAndPiracy)
{
    struct Case {
        int32_t stillInUse, piracy, unitsSold, weeks, tech, score;
    };
    // Percentages are cut to whole numbers before they are taken off: 5 % of 230 is 11, which
    // leaves 219. Use 100 with piracy 10 gives 357 in either order, as 396 - 39 or 360 - 3. The
    // row with zero weeks also shows that a platform without any sales time still gets a score.
    const Case cases[] = {
        {99, 0, 1000000, 50, 2000, 400},  // keeps its score
        {100, 0, 1000000, 50, 2000, 396}, // loses s div 100
        {97, 0, 1000000, 50, 2000, 408},  // gains (s div 100) x 2
        {100, 10, 1000000, 50, 2000, 357},
        {99, 0, 150000, 50, 2000, 219}, // below 200,000: 5 % off 230
        {99, 0, 50000, 4, 1000, 103},   // new: 120, less 5 % (114), less 10 % (103)
        {99, 0, 0, 0, 0, 1},            // never below 1
        {99, 100, 1000000, 50, 2000, 1},
    };
    for (const Case& c : cases) {
        TPlatform platform{};
        platform.StillInUse = static_cast<uint8_t>(c.stillInUse);
        platform.Piracy = static_cast<uint8_t>(c.piracy);
        platform.UnitsSold = c.unitsSold;
        platform.WeeksOnMarket = c.weeks;
        platform.TechLevel = c.tech;
        EXPECT_EQ(PlatformAnalysisScore(platform), c.score)
            << c.stillInUse << "/" << c.piracy << "/" << c.unitsSold;
    }
}

TEST_F(MarketReportsViewTest, EffectsAndScoreWords)
{
    struct EffectCase {
        int32_t tech, appeal, price, weeks;
        const char* strengths;
        const char* weaknesses;
    };
    // The first two rows lie just past the limits and the next two just inside them. Tech 1000 is
    // high and 749 low, appeal 51 is good and 34 bad, a price of 299 is low and 501 high, 19 weeks
    // is new and 209 old. The words keep this order and are joined by commas without spaces.
    const EffectCase effects[] = {
        {1000, 51, 299, 19, "High specs,Public opinion,Low Price,New", ""},
        {749, 34, 501, 209, "", "Low specs,Public opinion,High Price,Old"},
        {750, 35, 300, 20, "", ""},
        {999, 50, 500, 208, "", ""},
        {1200, 20, 600, 10, "High specs,New", "Public opinion,High Price"},
    };
    for (const EffectCase& c : effects) {
        TPlatform platform{};
        platform.TechLevel = c.tech;
        platform.Appeal = c.appeal;
        platform.Price = c.price;
        platform.WeeksOnMarket = c.weeks;
        EXPECT_EQ(PlatformStrengthsText(platform), c.strengths) << c.tech;
        EXPECT_EQ(PlatformWeaknessesText(platform), c.weaknesses) << c.tech;
    }
    struct ScoreCase {
        int32_t score;
        const char* word;
    };
    // Each pair of neighbours marks the last score of one word and the first of the next. Scores
    // above 10000 have no word and read "NA".
    const ScoreCase words[] = {
        {1, "Very Bad"},    {80, "Very Bad"},     {81, "Bad"},  {96, "Bad"},   {97, "fair"},
        {120, "fair"},      {121, "OK"},          {141, "OK"},  {142, "Good"}, {162, "Good"},
        {163, "Very good"}, {10000, "Very good"}, {10001, "NA"}};
    for (const ScoreCase& c : words)
        EXPECT_EQ(AnalysisScoreText(c.score), c.word) << c.score;
}

TEST_F(MarketReportsViewTest, RankingPutsHigherScoresFirstAndEqualScoresByIndex)
{
    // The later index is filled first, so the order of the equal scores must come from the index
    // and not from the order of filling.
    Platform(8, "Tie Late");
    Platform(3, "Tie Early");
    // Tech 3000 gives 300 and the sales 200, which makes the 500 expected below.
    Platform(5, "Best").TechLevel = 3000;
    Platform(6, "Off market").OnMarket = 0;
    TPlatform& weak = Platform(1, "Weak");
    weak.TechLevel = 100;
    weak.UnitsSold = 0;
    const TPlatformAnalysisView view = PlatformAnalysisView(*world);
    EXPECT_EQ(view.Label2, "Week 14, 1990");
    EXPECT_EQ(view.PlatformsOnMarket, 4);
    EXPECT_EQ(view.Rows[0].Name, "Best");
    EXPECT_EQ(view.Rows[0].Score, 500);
    EXPECT_EQ(view.Rows[0].ScoreText, "Very good");
    EXPECT_EQ(view.Rows[0].Strengths, "High specs");
    EXPECT_EQ(view.Rows[1].Name, "Tie Early");
    EXPECT_EQ(view.Rows[2].Name, "Tie Late");
    EXPECT_EQ(view.Rows[3].Name, "Weak");
    EXPECT_EQ(view.Rows[3].Weaknesses, "Low specs");
    // Only four platforms are on the market, so the fifth row exists but stays blank.
    EXPECT_EQ(view.Rows[4].Name, "");
}

TEST_F(MarketReportsViewTest, OnlyTheTenBestRatedShow)
{
    // Ten more tech points add one to the score, so P14 rates highest with 314 and P1 lowest with
    // 301. Filling in rising order means the view has to reverse them.
    for (int32_t index = 1; index <= 14; ++index)
        Platform(index, "P" + std::to_string(index)).TechLevel = 1000 + 10 * index;
    const TPlatformAnalysisView view = PlatformAnalysisView(*world);
    // The count covers all platforms on the market, not just the rows shown.
    EXPECT_EQ(view.PlatformsOnMarket, 14);
    // Rank 1 is P14 and rank 10 is P5; P1 to P4 drop out.
    for (int32_t rank = 1; rank <= AnalysisRows; ++rank)
        EXPECT_EQ(view.Rows[static_cast<size_t>(rank - 1)].Name, "P" + std::to_string(15 - rank));
}

} // namespace
