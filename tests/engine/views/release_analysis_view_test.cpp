// The release analysis: the competition score of a 21-week window, the two
// text bands and their shared edges, the demand adjustment of both panes,
// the windows across the turn of the year, and the panes' text.

#include "engine/views/release_analysis_view.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/world.h"

namespace {

constexpr int32_t AnalysisOrion = 3;
// SetUp gives this platform no name, because the tests use it only as a platform other than the
// one analysed.
constexpr int32_t Lynx = 4;
constexpr int32_t Action = 1;
constexpr int32_t Sports = 7;

class ReleaseAnalysis : public ::testing::Test {
protected:
    // The member initializer below has already made the world when this runs, so only the names
    // are added. A test that replaces the world loses them, which does no harm where only scores
    // are read.
    void SetUp() override
    {
        world->Platforms[AnalysisOrion].Name = "Orion 64";
        world->Genres[Action].Name = "Action";
        world->Genres[Sports].Name = "Sports";
    }

    // Adds a game due in the week of the year; the year's count grows.
    void AddGame(int32_t year, int32_t week, int32_t platform, int32_t genre, int32_t rating)
    {
        // Counting up first makes rows start at 1 and keeps the year's count equal to its last
        // filled row. Row 0 is never written.
        const int32_t row = ++world->ReleaseCount[year];
        TGameEntry& game = world->Games[year][row];
        game.Title = "Rival " + std::to_string(row);
        game.Platform = static_cast<uint8_t>(platform);
        game.Genre = static_cast<uint8_t>(genre);
        game.Rating = static_cast<uint8_t>(rating);
        game.ReleaseWeek = static_cast<uint8_t>(week);
    }
    // Joins the pieces into the text as it reads and drops their fonts, which therefore need
    // checks of their own.
    static std::string TextOf(const TReleaseAnalysisPane& pane)
    {
        std::string text;
        for (const TAnalysisPiece& piece : pane.Text)
            text += piece.Text;
        return text;
    }

    std::unique_ptr<TWorld> world = TWorld::Create();
};

// Another genre adds 1 from a rating of 76, however high it goes. The same genre adds 2 from 71, 1
// more from 76 and 2 more from 101, so 101 gives 2 + 1 + 2 = 5, and only that last step counts as
// high rated. Offsets 0 and 20 are both inside, which makes 21 weeks.
TEST_F(ReleaseAnalysis, EachGameDueInTheWindowScoresByRatingAndGenre)
{
    struct Case {
        const char* name;
        int32_t platform;
        int32_t genre;
        int32_t rating;
        int32_t weekOffset; // from the window's start, week 10 of 1990
        int32_t score;
        int32_t highRated;
    };
    const Case cases[] = {
        {"other genre rated 76", AnalysisOrion, Sports, 76, 0, 1, 0},
        {"other genre rated 75", AnalysisOrion, Sports, 75, 0, 0, 0},
        {"other genre rated 101", AnalysisOrion, Sports, 101, 0, 1, 0},
        {"same genre rated 70", AnalysisOrion, Action, 70, 0, 0, 0},
        {"same genre rated 71", AnalysisOrion, Action, 71, 0, 2, 0},
        {"same genre rated 76", AnalysisOrion, Action, 76, 0, 3, 0},
        {"same genre rated 100", AnalysisOrion, Action, 100, 0, 3, 0},
        {"same genre rated 101", AnalysisOrion, Action, 101, 0, 5, 1},
        {"other platform", Lynx, Action, 150, 0, 0, 0},
        {"last week of the window", AnalysisOrion, Action, 101, 20, 5, 1},
        {"the week after the window", AnalysisOrion, Action, 101, 21, 0, 0},
        {"the week before the window", AnalysisOrion, Action, 101, -1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case keeps the scores from adding up across the table.
        world = TWorld::Create();
        AddGame(1990, 10 + c.weekOffset, c.platform, c.genre, c.rating);
        const TCompetition competition = CompetitionScore(*world, {1990, 10}, AnalysisOrion, Action);
        EXPECT_EQ(competition.Score, c.score);
        EXPECT_EQ(competition.HighRated, c.highRated);
    }
}

// The window covers weeks 35 to 52 of 1990 and 1 to 3 of 1991, 18 + 3 = 21 weeks. Two of the five
// games fall inside, each worth 5. The game in week 3 of 1990 shows that the year has to match as
// well as the week.
TEST_F(ReleaseAnalysis, AWindowRunsOnIntoTheNextYear)
{
    AddGame(1990, 52, AnalysisOrion, Action, 101); // in the window
    AddGame(1991, 15, AnalysisOrion, Action, 101); // week 35 + 20 = week 3 of 1991 ends it
    AddGame(1991, 3, AnalysisOrion, Action, 101);  // last week of the window
    AddGame(1991, 4, AnalysisOrion, Action, 101);  // past it
    AddGame(1990, 3, AnalysisOrion, Action, 101);  // week 3 of the wrong year
    const TCompetition competition = CompetitionScore(*world, {1990, 35}, AnalysisOrion, Action);
    EXPECT_EQ(competition.Score, 10);
    EXPECT_EQ(competition.HighRated, 2);
}

TEST_F(ReleaseAnalysis, AWindowPastTheLastYearOfTheTableCountsNothing)
{
    // The window from week 45 runs on into 2031, which has no games table. The part inside 2030
    // must still count, so this game gives its 5, while a window that opens in 2031 gives 0.
    AddGame(2030, 50, AnalysisOrion, Action, 101);
    const TCompetition competition = CompetitionScore(*world, {2030, 45}, AnalysisOrion, Action);
    EXPECT_EQ(competition.Score, 5);
    EXPECT_EQ(CompetitionScore(*world, {2031, 1}, AnalysisOrion, Action).Score, 0);
}

TEST_F(ReleaseAnalysis, RowsPastTheYearsCountAreNotRead)
{
    AddGame(1990, 12, AnalysisOrion, Action, 101);
    // The count stays at 1, so this copy must be ignored; reading it would make the score 10.
    world->Games[1990][2] = world->Games[1990][1]; // a stale row past the count
    EXPECT_EQ(CompetitionScore(*world, {1990, 10}, AnalysisOrion, Action).Score, 5);
}

// Each band includes its upper edge: up to 6, 15, 25 and 50, with the last band from 51. Demand
// can push a score below zero, and such scores belong to the first band.
TEST_F(ReleaseAnalysis, BothLinesShareTheirBandEdges)
{
    struct Case {
        int32_t score;
        const char* competitors;
        const char* verdict;
    };
    const Case cases[] = {
        {-32, "No problem at all", "Perfect Timing"},
        {6, "No problem at all", "Perfect Timing"},
        {7, "Properly no problem", "Good Timing"},
        {15, "Properly no problem", "Good Timing"},
        {16, "Could be an issue", "Fair Timing"},
        {25, "Could be an issue", "Fair Timing"},
        {26, "Issue of concern", "Bad Timing"},
        {50, "Issue of concern", "Bad Timing"},
        {51, "Grounds for great concern", "Do not release!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        EXPECT_EQ(CompetitorText(c.score), c.competitors);
        EXPECT_EQ(ReleaseTimingVerdict(c.score), c.verdict);
    }
}

// No games are added, so the competition is 0 and each score is the demand adjustment alone with
// its sign turned: strong demand lowers the score and so improves the verdict. The later window
// opens 13 weeks on, so week 45 leads to 58 - 52 = 6 of the next year.
TEST_F(ReleaseAnalysis, BothPanesAdjustTheScoreByTheSeasonsDemand)
{
    struct Case {
        int32_t week;
        TAnalysisWeek nowStart;
        int32_t nowDemand;
        // D0 and D1 are the demand less the neutral 60, now and five weeks later. For week 40 that
        // is 25 + 40 = 65, and 65 div 2 = 32.
        int32_t nowAdjustment; // (D0 + D1) div 2
        TAnalysisWeek laterStart;
        int32_t laterDemand;
    };
    const Case cases[] = {
        // Week 40: period 10 (85) and week 45 period 12 (100).
        {40, {1990, 40}, 85, 32, {1991, 1}, 30},
        // Week 45: (40 - 30) div 2; in three months week 6 of the next year.
        {45, {1990, 45}, 100, 5, {1991, 6}, 35},
        // Week 52: the window opens in week 1 of the next year; week 57 is
        // past the year, so week 1's demand counts for D1.
        {52, {1991, 1}, 30, -30, {1991, 13}, 60},
        // Week 1: (30 + 35) rounds toward zero: -55 div 2 = -27.
        {1, {1990, 1}, 30, -27, {1990, 14}, 60},
        // Week 39: the three-month window starts in week 52.
        {39, {1990, 39}, 85, 30, {1990, 52}, 30},
    };
    world->Run.CurrentYear = 1990;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.week);
        world->Run.CurrentWeek = c.week;
        const TReleaseAnalysisView view = ReleaseAnalysisView(*world, "Star Miner", AnalysisOrion, Action);
        EXPECT_EQ(view.RichEdit1.WindowStart.Year, c.nowStart.Year);
        EXPECT_EQ(view.RichEdit1.WindowStart.Week, c.nowStart.Week);
        EXPECT_EQ(view.RichEdit1.Demand, c.nowDemand);
        EXPECT_EQ(view.RichEdit1.Score, -c.nowAdjustment);
        EXPECT_EQ(view.RichEdit2.WindowStart.Year, c.laterStart.Year);
        EXPECT_EQ(view.RichEdit2.WindowStart.Week, c.laterStart.Week);
        EXPECT_EQ(view.RichEdit2.Demand, c.laterDemand);
        // The later pane uses the demand of its opening week alone, with no averaging: for week 45
        // that is 35 - 60 = -25, so the score is 25.
        EXPECT_EQ(view.RichEdit2.Score, -(c.laterDemand - NeutralDemand));
    }
}

// The competitors line is chosen from the games alone, the recommendation from the score after
// demand. That is how the later pane, with no games and a score of 30, can read "No problem at
// all" and still recommend "Bad Timing".
TEST_F(ReleaseAnalysis, QuietWeekFortyReadsPerfectTiming)
{
    world->Run.CurrentYear = 1990;
    world->Run.CurrentWeek = 40;
    AddGame(1990, 45, Lynx, Action, 150); // another platform never counts
    const TReleaseAnalysisView view = ReleaseAnalysisView(*world, "Star Miner", AnalysisOrion, Action);
    EXPECT_EQ(view.Label4, "Star Miner");
    EXPECT_EQ(view.Label5, "Orion 64");
    EXPECT_EQ(view.Label6, "Action");
    EXPECT_EQ(view.RichEdit1.Score, -32);
    EXPECT_EQ(TextOf(view.RichEdit1), "Consumer Demand :HIGH(5)\r\n\r\n"
                                      "Number of Competitor games :\r\n"
                                      "No problem at all\r\n"
                                      "High rated games releasing :0\r\n\r\n"
                                      "Recommendation :Perfect Timing\r\n");
    // The joined text hides which font each piece has, so the pieces are looked at one by one. The
    // size comes first because the indexes below rely on it.
    ASSERT_EQ(view.RichEdit1.Text.size(), 7u);
    EXPECT_EQ(view.RichEdit1.Text[0].Font, TAnalysisFont::Caption);
    EXPECT_EQ(view.RichEdit1.Text[1].Font, TAnalysisFont::Value);
    EXPECT_EQ(view.RichEdit1.Text[2].Font, TAnalysisFont::Caption);
    EXPECT_EQ(view.RichEdit1.Text[5].Font, TAnalysisFont::Value);
    // Week 53 = week 1 of 1991: LOW demand, 30 - 60 raises the score by 30.
    EXPECT_EQ(TextOf(view.RichEdit2), "Consumer Demand :LOW(1)\r\n\r\n"
                                      "Number of Competitor games :\r\n"
                                      "No problem at all\r\n"
                                      "High rated games releasing :0\r\n\r\n"
                                      "Recommendation :Bad Timing\r\n");
}

TEST_F(ReleaseAnalysis, ThreeStrongGamesOfTheGenreAreNamedInTheNowPane)
{
    world->Run.CurrentYear = 1990;
    // Period 5 (65) and week 25 period 7 (50): (5 - 10) div 2 rounds toward
    // zero, so the score rises by 2, not 3.
    world->Run.CurrentWeek = 20;
    // Week 40 is 20 + 20, the last week of the window, so all three games count in the pane for
    // now.
    for (int32_t week : {20, 28, 40})
        AddGame(1990, week, AnalysisOrion, Action, 101);
    const TReleaseAnalysisView view = ReleaseAnalysisView(*world, "Star Miner", AnalysisOrion, Action);
    EXPECT_EQ(view.RichEdit1.Competition.Score, 15);
    EXPECT_EQ(view.RichEdit1.Competition.HighRated, 3);
    // 15 from the games plus 2 from the weak demand. The two lines part here: 15 is still in the
    // second competitor band, while 17 is in the third timing band.
    EXPECT_EQ(view.RichEdit1.Score, 17);
    const std::string now = TextOf(view.RichEdit1);
    EXPECT_NE(now.find("Properly no problem\r\n"), std::string::npos) << now;
    EXPECT_NE(now.find("High rated games releasing :3\r\n"), std::string::npos) << now;
    EXPECT_NE(now.find("Recommendation :Fair Timing"), std::string::npos) << now;
    // Three months on (week 33..53) only the week-40 game is left; period 9 (60).
    EXPECT_EQ(view.RichEdit2.Competition.Score, 5);
    // A demand of 60 is neutral, so the competition's 5 passes through unchanged.
    EXPECT_EQ(view.RichEdit2.Score, 5);
}

// Both windows open in 2031, in weeks 1 and 13, where there is no games table to read. The view
// must still report the year it reached and count no competition.
TEST_F(ReleaseAnalysis, TheLastWeekOfTheLastYearLooksPastTheTableSafely)
{
    world->Run.CurrentYear = 2030;
    world->Run.CurrentWeek = 52;
    const TReleaseAnalysisView view = ReleaseAnalysisView(*world, "Star Miner", AnalysisOrion, Action);
    EXPECT_EQ(view.RichEdit1.WindowStart.Year, 2031);
    EXPECT_EQ(view.RichEdit1.Competition.Score, 0);
    EXPECT_EQ(view.RichEdit2.Competition.Score, 0);
}

} // namespace
