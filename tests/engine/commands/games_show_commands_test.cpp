// The games show's commands: the booth's price and effects, the award
// ratings and the show's report.

#include "engine/commands/games_show_commands.h"

#include "command_fixture.h"
#include "engine/games_show_fixture.h"
#include "engine/rules/award_rankings.h"
#include "engine/views/games_show_view.h"

namespace {

// Runs the yearly show through its commands and checks what it leaves in the world and in the show
// state. A test fills projects and games, fixes the random draws, calls StartShow with a booth,
// then calls NextAwardStep as often as it needs. StartShow clears the old report, takes the money,
// hands out the booth's bonuses and already holds the first award, so ratings can be checked right
// after it. Later steps work on the same report, which the summary finally displays. SetUp gives
// known cash and images, from which the expected results are counted.
class GamesShowCommands : public GamesShowWorld {
protected:
    void SetUp() override
    {
        GamesShowWorld::SetUp();
        TGameState& state = world->GameState;
        state.Cash = 2000000;
        // Regions are counted from 1. Hardware starts at 50 and software at 40, so a bonus put on
        // the wrong image shows even where both bonuses are equal. The highest bonus, 15, keeps
        // both below the cap of 100.
        for (int32_t region = 1; region <= RegionCount; ++region) {
            state.HardwareImage[region] = 50;
            state.SoftwareImage[region] = 40;
        }
    }
    // Returns the slot itself, so the caller can go on to set the title, hype or interest in the
    // part that fits the kind.
    TProject& AddProject(int32_t slot, const std::string& name, uint8_t kind, uint8_t subKind)
    {
        TProject& project = world->Projects[slot];
        project.Name = name;
        project.Kind = kind;
        project.SubKind = subKind;
        return project;
    }
};

TEST_F(GamesShowCommands, EachBoothCostsItsPriceAndRaisesImagesAndHypeWithinItsDraws)
{
    // A bonus is its base plus a draw from 0 to range - 1: the giant booth's software bonus runs
    // from 10 + 0 to 10 + 5.
    struct Case {
        int booth;
        int64_t price;
        int32_t softwareRange, softwareBase;
        int32_t hardwareRange, hardwareBase;
        int32_t hypeRange, hypeBase;
    };
    const Case cases[] = {
        {boothSmall, 100000, 3, 0, 3, 0, 5, 0},
        {boothMedium, 250000, 5, 1, 5, 1, 10, 5},
        {boothLarge, 500000, 5, 5, 5, 5, 10, 15},
        {boothGiant, 1000000, 6, 10, 6, 10, 10, 25},
    };
    for (const Case& c : cases)
        for (const bool highest : {false, true}) {
            SCOPED_TRACE(std::to_string(c.booth) + (highest ? " highest" : " lowest"));
            // Each round needs a fresh world, or the price and bonuses of the round before would
            // be added in.
            SetUp();
            AddProject(1, "Quest", pkGame, psNew).Game.Title = "Quest";
            AddProject(2, "Console", pkPlatform, psNew).Platform.Name = "Orbit";
            world->Projects[1].Game.Hype = 7;
            world->Projects[2].Platform.ShowInterest = 3;
            ScriptDraws([highest](int32_t n) { return highest ? n - 1 : 0; });

            ASSERT_TRUE(StartShow(*world, show, c.booth).Ok);

            // For the medium booth at its highest, images gain 1 + 4 = 5 and hype gains 5 + 9 =
            // 14, which takes Quest from 7 to 21.
            const auto bonus = [highest](int32_t range, int32_t base) {
                return base + (highest ? range - 1 : 0);
            };
            const TGameState& state = world->GameState;
            EXPECT_EQ(state.Cash, 2000000 - c.price);
            EXPECT_EQ(BoothPrice(c.booth), c.price);
            for (int32_t region = 1; region <= RegionCount; ++region) {
                EXPECT_EQ(state.HardwareImage[region], 50 + bonus(c.hardwareRange, c.hardwareBase));
                EXPECT_EQ(state.SoftwareImage[region], 40 + bonus(c.softwareRange, c.softwareBase));
            }
            EXPECT_EQ(world->Projects[1].Game.Hype, 7 + bonus(c.hypeRange, c.hypeBase));
            EXPECT_EQ(world->Projects[2].Platform.ShowInterest, 3 + bonus(c.hypeRange, c.hypeBase));
            // The software bonus is drawn once, then each region's hardware,
            // then each project's hype.
            std::vector<int32_t> expected{c.softwareRange};
            // The medium booth therefore asks for 5, then 5 once per region, then 10 and 10 for
            // the two projects. With another order, scripted draws would land on other bonuses.
            expected.insert(expected.end(), RegionCount, c.hardwareRange);
            expected.insert(expected.end(), 2, c.hypeRange);
            EXPECT_EQ(ranges, expected);
            // The second line says Orbit, the platform's name, and not Console, the name of its
            // project.
            EXPECT_EQ(show.AwardReport,
                      "Quest got some positive publicity\r\nOrbit got some positive publicity\r\n");
        }
}

TEST_F(GamesShowCommands, AVisitorPaysTenAndChangesNothingElse)
{
    AddProject(1, "Quest", pkGame, psNew);
    // Leftovers of an earlier show, set so that the checks below prove StartShow clears the report
    // and goes back to the first step.
    show.AwardReport = "last year's report";
    show.AwardStep = 4;
    ScriptDraws([](int32_t) { return 0; });
    const auto before = std::make_unique<TGameState>(world->GameState);

    ASSERT_TRUE(StartShow(*world, show, boothNone).Ok);

    EXPECT_EQ(world->GameState.Cash, before->Cash - 10);
    for (int32_t region = 1; region <= RegionCount; ++region) {
        EXPECT_EQ(world->GameState.HardwareImage[region], before->HardwareImage[region]);
        EXPECT_EQ(world->GameState.SoftwareImage[region], before->SoftwareImage[region]);
    }
    EXPECT_EQ(world->Projects[1].Game.Hype, 0);
    // A visit uses no random number at all, not even one whose result is thrown away.
    EXPECT_TRUE(ranges.empty());
    EXPECT_EQ(show.AwardReport, "");
    EXPECT_EQ(show.AwardStep, asBestGame);
}

TEST_F(GamesShowCommands, EachRegionDrawsItsOwnHardwareBonusAndAllShareOneSoftwareBonus)
{
    int32_t calls = 0;
    // Draws count upwards. Call 0 is the software bonus, 0 % 5 = 0, so every region gets 41. Call
    // number r belongs to region r: region 4 gets 50 + 1 + 4 = 55, region 5 gets 50 + 1 + 0 = 51.
    ScriptDraws([&calls](int32_t n) { return calls++ % n; });
    ASSERT_TRUE(StartShow(*world, show, boothMedium).Ok);
    for (int32_t region = 1; region <= RegionCount; ++region) {
        SCOPED_TRACE(region);
        EXPECT_EQ(world->GameState.HardwareImage[region], 50 + 1 + region % 5);
        EXPECT_EQ(world->GameState.SoftwareImage[region], 40 + 1);
    }
}

TEST_F(GamesShowCommands, ImagesStopAtOneHundred)
{
    world->GameState.SoftwareImage[3] = 99;
    world->GameState.HardwareImage[5] = 95;
    world->GameState.HardwareImage[6] = 100;
    // With draws of 0 the giant booth adds its base of 10: 99 and 95 would pass 100 and are held
    // there, while region 4 shows the plain sum, 40 + 10 = 50.
    ScriptDraws([](int32_t) { return 0; });
    ASSERT_TRUE(StartShow(*world, show, boothGiant).Ok);
    EXPECT_EQ(world->GameState.SoftwareImage[3], 100);
    EXPECT_EQ(world->GameState.SoftwareImage[4], 50);
    EXPECT_EQ(world->GameState.HardwareImage[5], 100);
    EXPECT_EQ(world->GameState.HardwareImage[6], 100);
}

// Slots 2 and 4 hold tasks that earn no publicity, and the walk goes on past them to slot 3. The
// blank name in slot 5 ends it, so slot 6 gains nothing although it holds a new game.
TEST_F(GamesShowCommands, PublicityStopsAtTheFirstFreeSlotAndSkipsOtherTasks)
{
    AddProject(1, "One", pkGame, psNew).Game.Title = "First Game";
    AddProject(2, "Cheap", pkPlatform, psLowerCost).Platform.Name = "Old Box";
    AddProject(3, "Two", pkGame, psNew).Game.Title = "Second Game";
    AddProject(4, "Engine", pkEngine, psNew);
    AddProject(5, "   ", pkGame, psNew); // a blank name is a free slot
    AddProject(6, "Late", pkGame, psNew).Game.Title = "Late Game";
    // 2 is a possible draw for both of the small booth's ranges, 3 and 5, and its hype base is 0,
    // so hype rises by exactly 2.
    ScriptDraws([](int32_t) { return 2; });

    ASSERT_TRUE(StartShow(*world, show, boothSmall).Ok);

    EXPECT_EQ(world->Projects[1].Game.Hype, 2);
    EXPECT_EQ(world->Projects[2].Platform.ShowInterest, 0);
    EXPECT_EQ(world->Projects[3].Game.Hype, 2);
    EXPECT_EQ(world->Projects[6].Game.Hype, 0);
    EXPECT_EQ(show.AwardReport, "First Game got some positive publicity\r\n"
                                "Second Game got some positive publicity\r\n");
}

TEST_F(GamesShowCommands, TheBoothIsPaidIntoDebt)
{
    // Cash is no condition for a booth: 50000 - 1000000 leaves -950000 and the command still
    // succeeds.
    world->GameState.Cash = 50000;
    ASSERT_TRUE(StartShow(*world, show, boothGiant).Ok);
    EXPECT_EQ(world->GameState.Cash, -950000);
}

TEST_F(GamesShowCommands, NoSuchBoothIsRefusedAndChangesNothing)
{
    AddGame("Mine", 90, 1, 1, true);
    for (const int booth : {-1, 5}) {
        SCOPED_TRACE(booth);
        show.AwardReport = "kept";
        show.AwardStep = 4;
        // Compares the whole game state, so a change in a field nobody thought of listing shows
        // too.
        const auto before = BytesOf(world->GameState);
        const TCommandResult result = StartShow(*world, show, booth);
        EXPECT_FALSE(result.Ok);
        EXPECT_EQ(result.Caption, "Yearly Computer and games show");
        EXPECT_EQ(BytesOf(world->GameState), before);
        EXPECT_EQ(show.AwardReport, "kept");
        EXPECT_EQ(show.AwardStep, 4);
        EXPECT_EQ(Row(1).Rating, 100);
    }
}

// The best game of last year: the player's game placed among four rivals by
// its review score.
TEST_F(GamesShowCommands, AnAwardRaisesTheRatingByFiveAndTheWinnerByTenMoreBelow120)
{
    struct Case {
        int rating;
        int review; // rivals score 90, 80, 70 and 60
        int place;
        int expected;
    };
    // Below 120 a top five place adds 5. First place adds 10 more if the rating is still below 120
    // after the 5: 112 becomes 117 and then 127, but 118 becomes 123 and stops. From 120 on
    // nothing is added.
    const Case cases[] = {
        {100, 75, 3, 105}, {100, 95, 1, 115}, {112, 95, 1, 127}, {118, 95, 1, 123},
        {119, 85, 2, 124}, {120, 95, 1, 120}, {125, 65, 4, 125}, {100, 50, 5, 105},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rating) + " at place " + std::to_string(c.place));
        SetUp();
        for (const int review : {90, 80, 70, 60})
            AddGame("Rival " + std::to_string(review), review);
        // The player's game is added after the four rivals, which makes it row 5.
        AddGame("Mine", c.review, 2, 1, true).Rating = static_cast<uint8_t>(c.rating);

        ASSERT_TRUE(StartShow(*world, show, boothNone).Ok);

        EXPECT_EQ(Row(5).Rating, c.expected);
        const TAwardStepView view = AwardStepView(*world, show);
        // Labels are counted from 0 and places from 1: a review of 75 falls between 80 and 70, so
        // it is place 3 and label 2.
        EXPECT_TRUE(view.lbl_pos[static_cast<size_t>(c.place - 1)].PlayerEntry);
        // The line depends on the place alone: it also appears for ratings 120 and 125, which do
        // not rise.
        EXPECT_EQ(show.AwardReport, "\r\nMine got a top 5 spot in one of the award shows. This "
                                    "could increase the sales");
        // The rivals fill the other places of the same list, yet their ratings stay as they were.
        for (int32_t rival = 1; rival <= 4; ++rival)
            EXPECT_EQ(Row(rival).Rating, 100);
    }
}

TEST_F(GamesShowCommands, AGameOutsideTheTopFiveGainsNothing)
{
    for (const int review : {90, 80, 70, 60, 55})
        AddGame("Rival " + std::to_string(review), review);
    // Five rivals score above 40, so this game is sixth, one place too low.
    AddGame("Mine", 40, 1, 1, true);
    ASSERT_TRUE(StartShow(*world, show, boothNone).Ok);
    EXPECT_EQ(Row(6).Rating, 100);
    EXPECT_EQ(show.AwardReport, "");
}

TEST_F(GamesShowCommands, StepsRunZeroOneTwoThreeFourWithAReleaseAndSkipToThreeWithout)
{
    struct Case {
        bool playerReleased;
        std::vector<int> steps;
    };
    // Steps 1 and 2 are the awards per platform and per genre. Without a released game of the
    // player's the show goes from best game straight to best selling, step 3.
    const Case cases[] = {{true, {0, 1, 2, 3, 4}}, {false, {0, 3, 4}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.playerReleased);
        SetUp();
        AddGame("Rival", 70);
        TGameEntry& mine = AddGame("Mine", 60, 1, 1, true);
        mine.Released = c.playerReleased ? 1 : 0;
        ASSERT_TRUE(StartShow(*world, show, boothNone).Ok);
        std::vector<int> steps{show.AwardStep};
        while (NextAwardStep(*world, show).Ok)
            steps.push_back(show.AwardStep);
        EXPECT_EQ(steps, c.steps);
        // The loop ended on a refusal. Asking once more is refused again and leaves the show on
        // its summary.
        const TCommandResult over = NextAwardStep(*world, show);
        EXPECT_FALSE(over.Ok);
        EXPECT_EQ(show.AwardStep, asSummary);
    }
}

TEST_F(GamesShowCommands, BestSellingMarksThePlayersGameButAwardsNothing)
{
    for (int rival = 1; rival <= 4; ++rival)
        AddGame("Rival " + std::to_string(rival), 99, 1, 1, false, rival * 1000);
    // Unreleased rivals never rank, however much they sold.
    AddGame("Unreleased", 99, 1, 1, false, 999999).Released = 0;
    // The lowest review but the highest sales among released games, 500000 against at most 4000,
    // so only a ranking by sales puts it first.
    AddGame("Mine", 10, 1, 1, false, 500000).IsPlayerGame = 1;
    // Starts at a chosen step without StartShow, so no earlier award touches the rating and the
    // report keeps its text.
    show.AwardStep = asPerGenre;
    show.AwardReport = "before";
    ASSERT_TRUE(NextAwardStep(*world, show).Ok);
    ASSERT_EQ(show.AwardStep, asBestSelling);
    EXPECT_EQ(Row(6).Rating, 100);
    EXPECT_EQ(show.AwardReport, "before");
    const TAwardStepView view = AwardStepView(*world, show);
    EXPECT_EQ(view.KxLabel2, "Best selling games of 1985");
    EXPECT_TRUE(view.lbl_pos[0].PlayerEntry);
    EXPECT_EQ(view.lbl_pos[0].Caption.substr(0, 8), "1. Mine ");
    EXPECT_FALSE(view.lbl_pos[1].PlayerEntry);
}

TEST_F(GamesShowCommands, GenreAwardsUseTheirOwnReportLine)
{
    for (int rival = 1; rival <= 5; ++rival)
        AddGame("Puzzler " + std::to_string(rival), 50 + rival, 1, 3);
    // First in its genre with 90 against 51 to 55: 110 + 5 = 115 is still below 120, so 10 more
    // make 125.
    AddGame("Mine", 90, 2, 3, true).Rating = 110;
    show.AwardStep = asPerPlatform;
    ASSERT_TRUE(NextAwardStep(*world, show).Ok);
    ASSERT_EQ(show.AwardStep, asPerGenre);
    EXPECT_EQ(Row(6).Rating, 125);
    EXPECT_EQ(show.AwardReport, "\r\nMine got a top 5 spot in one of the award shows, this could "
                                "increase sales.");
}

TEST_F(GamesShowCommands, TheReportListsPublicityBeforeAwards)
{
    TProject& project = world->Projects[1];
    project.Name = "Sequel";
    project.Kind = pkGame;
    project.SubKind = psNew;
    project.Game.Title = "Sequel";
    AddGame("Rival", 50);
    AddGame("Hit", 90, 1, 1, true);
    ScriptDraws([](int32_t) { return 0; });
    ASSERT_TRUE(StartShow(*world, show, boothMedium).Ok);
    // The publicity line ends with a line break and the award line begins with one, which gives
    // the empty line between them.
    EXPECT_EQ(show.AwardReport, "Sequel got some positive publicity\r\n\r\nHit got a top 5 spot in "
                                "one of the award shows. This could increase the sales");
    ASSERT_TRUE(NextAwardStep(*world, show).Ok); // per platform: one release, nothing ranked
    ASSERT_TRUE(NextAwardStep(*world, show).Ok);
    ASSERT_TRUE(NextAwardStep(*world, show).Ok);
    ASSERT_TRUE(NextAwardStep(*world, show).Ok);
    // Four steps after StartShow the show has reached step 4, the summary.
    const TAwardStepView summary = AwardStepView(*world, show);
    EXPECT_TRUE(summary.SummaryVisible);
    EXPECT_EQ(summary.SummaryReport, show.AwardReport);
}

} // namespace
