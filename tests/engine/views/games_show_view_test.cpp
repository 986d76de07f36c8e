// The games show's award steps: who is ranked where, which platforms and
// genres are ranked, and what the labels say.

#include "engine/views/games_show_view.h"

#include "engine/games_show_fixture.h"
#include "engine/rules/award_rankings.h"

namespace {

using GamesShowView = GamesShowWorld;

// Cuts each caption down to its rank and game name, so "1. Mine -  (Gamma 16)" becomes "1. Mine"
// and the order tests do not depend on company or platform text.
std::vector<std::string> Captions(const TAwardRankingView& ranking)
{
    std::vector<std::string> captions;
    // An unfilled place has an empty caption. There find returns npos and substr takes the whole
    // string, so the place stays in the list as an empty entry.
    for (const TAwardPlaceView& place : ranking.lbl_pos)
        captions.push_back(place.Caption.substr(0, place.Caption.find(" - ")));
    return captions;
}

// The first five rows fill the places with 50, 60, 50, 70 and 80. Row 6 with 90 and row 7 with 55
// each push out one of the 50s, so rows 1 and 3 are both gone and the five left are sorted from
// high to low.
TEST_F(GamesShowView, LaterBetterGamesTakeTheFirstSlotWithTheLowestScore)
{
    // Rows 1..7; rows 1 and 3 tie for the lowest score of the first five.
    for (const int review : {50, 60, 50, 70, 80, 90, 55})
        AddGame("G" + std::to_string(review) + "r" +
                    std::to_string(world->ReleaseCount[LastYear] + 1),
                review);
    const TAwardStepView view = AwardStepView(*world, show);
    // The size is asserted, not just expected, because the next check indexes the first ranking.
    ASSERT_EQ(view.Rankings.size(), 1u);
    EXPECT_EQ(
        Captions(view.Rankings[0]),
        (std::vector<std::string>{"1. G90r6", "2. G80r5", "3. G70r4", "4. G60r2", "5. G55r7"}));
    EXPECT_EQ(view.KxLabel2, "Best game of 1985");
}

// The two games with 80 points are rows 2 and 3 and come out in that order, ahead of row 1 with
// 70. Four games cannot fill five places, so the fifth caption stays empty.
TEST_F(GamesShowView, EqualScoresArePlacedByRowAndMissingPlacesStayEmpty)
{
    for (const int review : {70, 80, 80, 60})
        AddGame("G" + std::to_string(world->ReleaseCount[LastYear] + 1), review);
    const TAwardStepView view = AwardStepView(*world, show);
    EXPECT_EQ(Captions(view.Rankings[0]),
              (std::vector<std::string>{"1. G2", "2. G3", "3. G1", "4. G4", ""}));
}

TEST_F(GamesShowView, PlaceLabelsNameGameCompanyAndPlatformAndMarkThePlayersGame)
{
    // After the name come the review score, the platform, the genre and whether the game is the
    // player's. Platform 1 is Alpha 8 and platform 3 is Gamma 16, as the captions below show.
    AddGame("Rival", 50, 1);
    AddGame("Mine", 60, 3, 1, true);
    const TAwardStepView view = AwardStepView(*world, show);
    // The companies come from the database's grids, empty here.
    EXPECT_EQ(view.lbl_pos[0].Caption, "1. Mine -  (Gamma 16)");
    EXPECT_TRUE(view.lbl_pos[0].PlayerEntry);
    EXPECT_EQ(view.lbl_pos[1].Caption, "2. Rival -  (Alpha 8)");
    EXPECT_FALSE(view.lbl_pos[1].PlayerEntry);
    // The player's list is the heading followed by one line per game, with the line break in front
    // of the game, so a list without games is the bare heading.
    EXPECT_EQ(view.Label_players_items, std::string(PlayerItemsHeading) + "\r\nMine Gamma 16");
    // The rankings behind the view are asked for the same step. Rival holds second place but is no
    // winner here: Winners holds the player's games, and Mine was added as row 2.
    const std::vector<TAwardRanking> rankings = AwardRankings(*world, show.AwardStep);
    ASSERT_EQ(rankings.size(), 1u);
    ASSERT_EQ(rankings[0].Winners.size(), 1u);
    EXPECT_EQ(rankings[0].Winners[0].Row, 2);
    EXPECT_EQ(rankings[0].Winners[0].Place, 1);
}

// Both conditions are tested at their edge on platform 2: five releases are too few and six are
// enough, but six without a game of the player's are not ranked either.
TEST_F(GamesShowView, APlatformIsRankedOnlyWithMoreThanFiveReleasesAndAPlayersGame)
{
    struct Case {
        int releases; // on platform 2, one of them the player's
        bool playerOnIt;
        bool ranked;
    };
    const Case cases[] = {{5, true, false}, {6, true, true}, {6, false, false}, {9, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.releases) + (c.playerOnIt ? " with" : " without"));
        // The world is set up again for each case. Otherwise the games of earlier cases would
        // still count, and the third case would find the player's game of the second on platform
        // 2.
        SetUp();
        // The loop stops one short of the wanted number. Either Mine or "Rival last" makes up the
        // difference, so platform 2 gets exactly c.releases games.
        for (int rival = 1; rival < c.releases; ++rival)
            AddGame("Rival " + std::to_string(rival), 40 + rival, 2);
        // The score of 30 is below every rival's, so with six or nine releases Mine misses the
        // five places. It must still appear in the player's list, which does not depend on being
        // placed.
        AddGame("Mine", 30, c.playerOnIt ? 2 : 1, 1, true);
        if (!c.playerOnIt)
            AddGame("Rival last", 70, 2);
        show.AwardStep = asPerPlatform;
        const TAwardStepView view = AwardStepView(*world, show);
        // The player has a release in every case, on platform 1 if not on 2, so the step is not
        // changed to best selling.
        EXPECT_EQ(view.Step, asPerPlatform);
        ASSERT_EQ(view.Rankings.size(), c.ranked ? 1u : 0u);
        if (c.ranked) {
            EXPECT_EQ(view.KxLabel2, "Best games on Beta Box");
            EXPECT_EQ(view.Label_players_items,
                      std::string(PlayerItemsHeading) + "\r\nMine Beta Box");
        } else {
            EXPECT_EQ(view.KxLabel2, "");
            EXPECT_EQ(view.lbl_pos[0].Caption, "");
        }
    }
}

// Platforms 1 and 2 have seven releases each with one of the player's, platform 3 has six without
// any. That gives two rankings, although three platforms are examined.
TEST_F(GamesShowView, ThePlatformStepRanksEachPlatformAndShowsTheLastOneExamined)
{
    for (int platform = 1; platform <= 3; ++platform)
        for (int rival = 1; rival <= 6; ++rival)
            AddGame("P" + std::to_string(platform) + " rival " + std::to_string(rival), 50,
                    platform);
    AddGame("Mine one", 60, 1, 1, true);
    AddGame("Mine two", 60, 2, 1, true);
    show.AwardStep = asPerPlatform;
    const TAwardStepView view = AwardStepView(*world, show);
    ASSERT_EQ(view.Rankings.size(), 2u);
    EXPECT_EQ(view.Rankings[0].KxLabel2, "Best games on Alpha 8");
    EXPECT_EQ(view.Rankings[1].KxLabel2, "Best games on Beta Box");
    // The caption and places stay with the last platform ranked; the
    // player's list with platform 3, examined last, where he has nothing.
    EXPECT_EQ(view.KxLabel2, "Best games on Beta Box");
    // Eleven characters are just the length of "1. Mine two"; company and platform are left out of
    // the comparison.
    EXPECT_EQ(view.lbl_pos[0].Caption.substr(0, 11), "1. Mine two");
    EXPECT_EQ(view.Label_players_items, PlayerItemsHeading);
}

// Platform 3 would qualify by itself with seven releases, one of them the player's. It is not
// reached because the blank name of platform 2 ends the search.
TEST_F(GamesShowView, PlatformsAfterTheFirstNamelessOneAreNotExamined)
{
    world->Platforms[2].Name = "";
    for (int rival = 1; rival <= 6; ++rival)
        AddGame("Rival " + std::to_string(rival), 50, 3);
    AddGame("Mine", 60, 3, 1, true);
    show.AwardStep = asPerPlatform;
    EXPECT_TRUE(AwardStepView(*world, show).Rankings.empty());
}

// The year must be strictly earlier than the show's: a genre that became available in the show
// year itself is not ranked.
TEST_F(GamesShowView, AGenreIsRankedOnlyWhenItWasAvailableBeforeThisYear)
{
    struct Case {
        int32_t yearAvailable;
        bool ranked;
    };
    const Case cases[] = {{ShowYear - 1, true}, {ShowYear, false}, {ShowYear + 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yearAvailable);
        SetUp();
        world->Genres[2].YearAvailable = c.yearAvailable;
        // Nine games of genre 2 with one of the player's leave the year of availability as the one
        // thing that differs between the cases.
        for (int rival = 1; rival <= 8; ++rival)
            AddGame("Rival " + std::to_string(rival), 50, 1, 2);
        AddGame("Mine", 60, 1, 2, true);
        show.AwardStep = asPerGenre;
        const TAwardStepView view = AwardStepView(*world, show);
        ASSERT_EQ(view.Rankings.size(), c.ranked ? 1u : 0u);
        if (c.ranked) {
            EXPECT_EQ(view.KxLabel2, "Best Adventure games of the year");
            const std::vector<TAwardRanking> rankings = AwardRankings(*world, show.AwardStep);
            ASSERT_EQ(rankings.size(), 1u);
            ASSERT_EQ(rankings[0].Winners.size(), 1u);
            EXPECT_TRUE(rankings[0].Winners[0].GenreRanking);
        }
    }
}

TEST_F(GamesShowView, ThePlatformStepBecomesBestSellingWithoutAPlayersRelease)
{
    AddGame("Rival", 50, 1, 1, false, 300);
    // The player's only game is not released, so it neither counts as a release of his nor appears
    // in his list, in spite of its score of 90.
    AddGame("Unreleased mine", 90, 1, 1, true).Released = 0;
    show.AwardStep = asPerPlatform;
    const TAwardStepView view = AwardStepView(*world, show);
    EXPECT_EQ(view.Step, asBestSelling);
    EXPECT_EQ(view.KxLabel2, "Best selling games of 1985");
    EXPECT_EQ(view.Label_players_items, PlayerItemsHeading);
}

TEST_F(GamesShowView, TheSummaryShowsTheReportAndNothingIsRanked)
{
    // A released game is present, so the empty rankings below come from the summary step and not
    // from an empty year.
    AddGame("Rival", 50);
    show.AwardStep = asSummary;
    struct Case {
        const char* report;
        std::string shown;
    };
    // A report with text is passed on unchanged, including line breaks at its start or end; an
    // empty one is replaced by a fixed sentence.
    const Case cases[] = {
        {"Quest got some positive publicity\r\n", "Quest got some positive publicity\r\n"},
        {"\r\nHit got a top 5 spot in one of the award shows. This could increase the sales",
         "\r\nHit got a top 5 spot in one of the award shows. This could increase the sales"},
        // No booth and no award: the panel is not left empty.
        {"", "Nothing of yours was noticed at this year's show: you had no booth showing a new "
             "game or platform, and none of your games won a top 5 spot."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.report);
        show.AwardReport = c.report;
        const TAwardStepView view = AwardStepView(*world, show);
        EXPECT_TRUE(view.SummaryVisible);
        EXPECT_EQ(view.SummaryReport, c.shown);
        EXPECT_TRUE(view.Rankings.empty());
    }
}

} // namespace
