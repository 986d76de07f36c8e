/*
 * Drives the update of public interest in genres with scripted random draws. For each named genre
 * the update sums the good games into Activity, derives Popularity from that and the old trend,
 * moves the trend by a draw of 0..9, and then draws for a sudden drop or rise. The fixture feeds
 * the numbers in draws and notes the requested ranges in asked, so the order of draws is part of
 * what is tested.
 */
#include "model/rules/genre_rules.h"

#include "rules_world_fixture.h"

namespace {

class GenreRules : public RulesWorld {
protected:
    // A name is needed because the update skips unnamed genres. The returned reference lets a test
    // read the results after the update.
    TGenre& Genre(int32_t index, int32_t trend)
    {
        TGenre& genre = W().Genres[index];
        genre.Name = "Genre" + std::to_string(index);
        genre.Trend = trend;
        return genre;
    }
};

TEST_F(GenreRules, TrendMovesByThePopularityBand)
{
    struct Case {
        int32_t trend;      // popularity without games = 50 + trend x 8
        int32_t r;          // the 0..9 draw
        int32_t popularity; // after the clamp to 50..100
        int32_t newTrend;
    };
    // The band is picked from the popularity before the clamp. Trend -2 gives 34 and rises at r 8,
    // while the clamped 50 would fall.
    const Case cases[] = {
        {0, 7, 50, 1},                    // 40..50 rises for r <= 7
        {0, 8, 50, -1},  {-2, 8, 50, -1}, // 34: below 40 rises for r <= 8
        {-2, 9, 50, -3}, {1, 4, 58, 2},   // 51..64 rises for r <= 4
        {1, 5, 58, 0},   {2, 2, 66, 3},   // 65..89 rises for r <= 2
        {2, 3, 66, 1},   {4, 2, 82, 4},   // capped at 4
        {-4, 9, 50, -4},                  // 18, falls, capped at -4
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("trend " + std::to_string(c.trend) + " r " + std::to_string(c.r));
        ResetWorld();
        TGenre& genre = Genre(1, c.trend);
        draws = {c.r, 500, 500}; // no sudden change
        UpdateGenreInterest(W());
        EXPECT_EQ(genre.Popularity, c.popularity);
        EXPECT_EQ(genre.Trend, c.newTrend);
        EXPECT_EQ(genre.Activity, 0);
    }
}

TEST_F(GenreRules, GoodGamesOfTheComingYearsRaisePopularity)
{
    TGenre& genre = Genre(3, 0);
    // Points above 80 count, each game adding (points - 70) div 10. A game with 80 would also
    // yield 1, so it is the threshold that drops it.
    AddGame(1990, "Great", 1, 3, 0, 100, 20);    // (100 - 70) div 10 = 3
    AddGame(1991, "Fine", 1, 3, 0, 95, 1);       // 2
    AddGame(1992, "Ok", 1, 3, 0, 81, 1);         // 1
    AddGame(1992, "Too weak", 1, 3, 0, 80, 1);   // skipped
    AddGame(1990, "Long gone", 1, 3, 0, 120, 4); // 4 + 5 < 10: skipped
    AddGame(1990, "Recent", 1, 3, 0, 90, 5);     // 5 + 5 = 10: counted, 2
    AddGame(1993, "Too far", 1, 3, 0, 150, 1);
    AddGame(1990, "Other genre", 1, 4, 0, 150, 20);
    draws = {0, 500, 500};
    UpdateGenreInterest(W());
    EXPECT_EQ(genre.Activity, 8);
    // Popularity gains Activity div 5, so 8 adds 1 to the basic 50.
    EXPECT_EQ(genre.Popularity, 51);
    EXPECT_EQ(genre.Trend, 1);
}

TEST_F(GenreRules, PopularityIsCappedAndClamped)
{
    TGenre& genre = Genre(2, 4);
    for (int32_t i = 0; i < 100; ++i)
        AddGame(1990, "Hit " + std::to_string(i), 1, 2, 0, 250, 20); // 18 each
    draws = {1, 500, 500};
    UpdateGenreInterest(W());
    EXPECT_EQ(genre.Activity, 1800);
    // The cap of 110 applies to 50 + 1800 div 5 = 410 before the trend's 4 x 8 is added.
    EXPECT_EQ(genre.Popularity, 100); // min(410, 110) + 32 = 142, clamped
    EXPECT_EQ(genre.Trend, 4);        // 90..200 band, r 1 rises, capped
}

TEST_F(GenreRules, SuddenDropAndRiseArePostedAsSoftwareNews)
{
    TGenre& dropping = Genre(1, 2); // 66: r 0 rises to 3
    TGenre& rising = Genre(2, -1);  // 42: r 9 falls to -2
    // Genre 1 takes 0 and 981, and its drop from 3 to 0 leaves out the draw for a rise. Genre 2
    // takes 9, 980 and 19, and goes from -2 to 1.
    draws = {0, 981, 9, 980, 19};
    UpdateGenreInterest(W());
    EXPECT_EQ(dropping.Trend, 0);
    EXPECT_EQ(rising.Trend, 1);
    const auto& news = W().GameState.NewsBoard[2];
    EXPECT_EQ(news[1].Headline.Str(), "Software_news");
    EXPECT_EQ(news[1].Text.Str(),
              "Public interest of games in the genre Genre1 seems to be dropping rapidly");
    EXPECT_EQ(news[2].Text.Str(),
              "Interrest of games in the genre Genre2 seems to be increasing at the moment");
    EXPECT_EQ(asked, (std::vector<int32_t>{10, 1000, 10, 1000, 1000}));
}

TEST_F(GenreRules, NoSuddenChangeAgainstTheTrendsDirection)
{
    TGenre& flat = Genre(1, 0);    // 50: r 8 falls to -1; a drop needs a positive trend
    TGenre& growing = Genre(2, 1); // 58: r 0 rises to 2; a rise needs a negative trend
    // The 999 ends the first genre's draws even though no drop follows, so the second genre gets
    // 0, 500 and 0.
    draws = {8, 999, 0, 500, 0};
    UpdateGenreInterest(W());
    EXPECT_EQ(flat.Trend, -1);
    EXPECT_EQ(growing.Trend, 2);
    EXPECT_TRUE(W().GameState.NewsBoard[2][1].Headline.Empty());
}

TEST_F(GenreRules, UnnamedGenresAndTheLastYearAreSafe)
{
    // A name made of blanks counts as unnamed: the genre keeps its popularity and uses no draws.
    W().Genres[5].Name = "   ";
    W().Genres[5].Popularity = 7;
    W().Run.CurrentYear = LastGameYear;
    TGenre& genre = Genre(6, 0);
    AddGame(LastGameYear, "Final", 1, 6, 0, 100, 52);
    UpdateGenreInterest(W());
    EXPECT_EQ(W().Genres[5].Popularity, 7);
    // The look ahead must stop at the last year; the game of that year still counts once, (100 -
    // 70) div 10 = 3.
    EXPECT_EQ(genre.Activity, 3);
    EXPECT_EQ(asked.size(), 3u);
}

TEST_F(GenreRules, InterestBonusIsEightPerTrendStep)
{
    Genre(4, -3);
    EXPECT_EQ(GenreInterestBonus(W(), 4), -24);
    // Index 0 and index 31 give no bonus.
    EXPECT_EQ(GenreInterestBonus(W(), 0), 0);
    EXPECT_EQ(GenreInterestBonus(W(), 31), 0);
}

} // namespace
