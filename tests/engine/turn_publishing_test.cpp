// The publishing department's lines and offers, the publisher building's
// upkeep, team spirit and the company achievements.

#include <string>

#include "engine/turn/publishing_step.h"
#include "model/rules/warehouse_rules.h"
#include "turn_step_fixture.h"

namespace {

// The offers depend on these values together: a line must be free, the 14,000 units set the length
// of a deal, and the 20 % tax applies to its sum. Cash starts at 0, so later figures are the
// deal's own.
class PublishingStep : public TurnStepWorld {
protected:
    void SetUp() override
    {
        TurnStepWorld::SetUp();
        S().PublisherBuilding = 1;
        S().OpenLines = 2;
        S().PublisherMaxOutput = 14000;
        S().Location = 1; // 20 % tax
        S().Cash = 0;
        // A publishing team skilled enough that every offer roll of 0 passes.
        W().Employees[1].Publishing = 100;
        S().PublisherStaff[1] = 1;
    }

    // A rival game released two weeks from now.
    TGameEntry& Upcoming(const std::string& title, int32_t score)
    {
        TGameEntry& game = AddGame(W().Run.CurrentYear, title, 1, score);
        game.Released = 0;
        game.ReleaseWeek = static_cast<uint8_t>(W().Run.CurrentWeek + 2);
        return game;
    }
};

TEST_F(PublishingStep, TheUnitsADealNeedsDecideWhetherItIsOffered)
{
    struct Case {
        int32_t score, maxOutput;
        bool offered;
    };
    // 90 needs 9,000 + 1,000 + 1,000 + 2,000 = 13,000 units a week.
    const Case cases[] = {{90, 12000, false}, {90, 13000, false}, {90, 14000, true},
                          {96, 17000, false}, {96, 17601, true},  {10, 1001, false}};
    // The output must exceed the need: 13,000 for a need of 13,000 is refused. In the last row
    // 1001 div 2000 is 0, which cannot serve as the divisor for the weeks, so no offer may come.
    for (const Case& c : cases) {
        SetUp();
        S().PublisherMaxOutput = c.maxOutput;
        Upcoming("Rival Hit", c.score);
        OfferPublishingDeals(W());
        EXPECT_EQ(ui.Count("PublishingOffer"), c.offered ? 1 : 0) << c.score << "/" << c.maxOutput;
        TearDown();
    }
    SetUp();
}

TEST_F(PublishingStep, TheOfferNamesWeeksWorthAndShare)
{
    Upcoming("Rival Hit", 90);
    // The draws are used in order: 0 passes the offer roll, 5,000 is added to the weekly worth of
    // 30,000, and 7 to the base share of 20.
    draws = {0, 5000, 7};
    OfferPublishingDeals(W());
    ASSERT_EQ(ui.Count("PublishingOffer"), 1);
    // weeks 90 div (14000 div 2000) = 12; worth (30000 + 5000) x 12; share 27.
    EXPECT_EQ(ui.Events()[0].text, "1990,1,12,420000,27");
    // No choice was queued, so the offer ends as declined and the line stays free.
    EXPECT_EQ(S().PublishingLines[1].Running, 0);
}

TEST_F(PublishingStep, TheFixedSumDealPaysAndBooksTheIncome)
{
    for (const bool mailBox : {true, false}) {
        SetUp();
        W().Program.DesktopCheckBoxes.chk_box_publisher_deals = mailBox;
        TGameEntry& game = Upcoming("Rival Hit", 90);
        ui.publishingOfferChoices = {1};
        OfferPublishingDeals(W());
        // With draws of 0 the worth is 30,000 x 12 = 360,000. The 20 % tax on it is owed, not
        // taken from the cash.
        EXPECT_EQ(S().Cash, 360000);
        EXPECT_EQ(S().UnpaidTax, 72000);
        EXPECT_EQ(S().YearIncome[1990], 360000);
        EXPECT_EQ(S().YearPublisherIncome[1990], 360000);
        EXPECT_EQ(game.PublishedByPlayer, 1);
        EXPECT_EQ(game.PlayerPublishingShare, 0);
        const TPublishingLine& line = S().PublishingLines[1];
        EXPECT_EQ(line.Running, 1);
        EXPECT_EQ(line.WeeksLeft, 12);
        EXPECT_EQ(line.Year, 1990);
        EXPECT_EQ(line.Game, 1);
        EXPECT_EQ(MailCount("Publishing deal"), mailBox ? 1 : 0);
        TearDown();
    }
    SetUp();
}

TEST_F(PublishingStep, TheShareDealPaysAThirdAndAlwaysMails)
{
    W().Program.DesktopCheckBoxes.chk_box_publisher_deals = false;
    TGameEntry& game = Upcoming("Rival Hit", 90);
    draws = {0, 0, 5};
    ui.publishingOfferChoices = {2};
    OfferPublishingDeals(W());
    // A third of 360,000 is paid at once, with 24,000 tax owed. Unlike the fixed sum it does not
    // show in the year's income, and the game records the share of 20 + 5 percent.
    EXPECT_EQ(S().Cash, 120000);
    EXPECT_EQ(S().UnpaidTax, 24000);
    EXPECT_EQ(S().YearIncome[1990], 0);
    EXPECT_EQ(game.PlayerPublishingShare, 25);
    EXPECT_EQ(MailCount("Publishing deal"), 1);
    EXPECT_NE(MailBody("Publishing deal").find("The deal is : $120000 + 25% of sales"),
              std::string::npos);
}

TEST_F(PublishingStep, DeclinedOffersLetTheWalkGoOnAndOneDealEndsIt)
{
    Upcoming("First", 90);
    Upcoming("Second", 90);
    Upcoming("Third", 90);
    // The answers are used in turn: the first offer is declined, the second taken, and the third
    // game is not offered because a deal ends the walk.
    ui.publishingOfferChoices = {0, 1};
    OfferPublishingDeals(W());
    EXPECT_EQ(ui.Count("PublishingOffer"), 2);
    EXPECT_EQ(S().PublishingLines[1].Game, 2);
    EXPECT_EQ(W().Games[1990][1].PublishedByPlayer, 0);
    EXPECT_EQ(W().Games[1990][3].PublishedByPlayer, 0);
}

TEST_F(PublishingStep, NoOffersWithoutBuildingFreeLineOrInTheLastWeeks)
{
    struct Case {
        const char* what;
        void (*setup)(TGameState&);
        int32_t week;
    };
    const Case cases[] = {
        {"no building", [](TGameState& s) { s.PublisherBuilding = 0; }, 10},
        {"lines busy",
         [](TGameState& s) {
             s.PublishingLines[1].Running = 1;
             // A line kept for in-house work counts as taken although it is not running.
             s.PublishingLines[2].InhouseOnly = 1;
         },
         10},
        {"week 51", [](TGameState&) {}, 51},
        {"too small for any deal", [](TGameState& s) { s.PublisherMaxOutput = 1999; }, 10},
    };
    for (const Case& c : cases) {
        SetUp();
        W().Run.CurrentWeek = c.week;
        c.setup(S());
        Upcoming("Rival Hit", 10);
        OfferPublishingDeals(W());
        EXPECT_EQ(ui.Count("PublishingOffer"), 0) << c.what;
        TearDown();
    }
    SetUp();
}

TEST_F(PublishingStep, AGameTooWeakForAWeekOfPublishingIsNotOffered)
{
    S().PublisherMaxOutput = 60000; // weeks = score div 30
    // 60,000 div 2,000 is 30, and 20 div 30 gives 0 weeks, so there is no deal to offer.
    Upcoming("Weak", 20);
    OfferPublishingDeals(W());
    EXPECT_EQ(ui.Count("PublishingOffer"), 0);
    EXPECT_EQ(S().PublishingLines[1].Running, 0);
}

TEST_F(PublishingStep, OutsideDealsCountDownAndFreeTheirLine)
{
    TPublishingLine& line = S().PublishingLines[2];
    line.Running = 1;
    line.WeeksLeft = 2;
    line.Year = 1990;
    line.Game = 4;
    RunPublishingLines(W());
    EXPECT_EQ(line.WeeksLeft, 1);
    EXPECT_EQ(line.Running, 1);
    EXPECT_EQ(MailCount("Publishing finished"), 0);
    // The second week brings the count to 0, which clears the line's product as well as its
    // running flag and sends the mail.
    RunPublishingLines(W());
    EXPECT_EQ(line.Running, 0);
    EXPECT_EQ(line.Year, 0);
    EXPECT_EQ(line.Game, 0);
    EXPECT_EQ(MailBody("Publishing finished"),
              "Publishing on production line 2 finished and the line is available");
}

TEST_F(PublishingStep, InHouseLinesProduceWhileTheWarehouseIsNotOverfull)
{
    S().WarehouseLevel = 1; // 70,000 units of space
    TPublishingLine& line = S().PublishingLines[1];
    line.Running = 1;
    line.Year = 1978;
    line.Game = 3;
    RunPublishingLines(W());
    EXPECT_EQ(WarehouseStock(W(), 1978, 3, ptGame), 14000);
    // Five batches of 14,000 fill the 70,000; the sixth finds the space at exactly 0 and still
    // runs, giving 84,000. The seventh, last in this loop, makes nothing.
    for (int week = 0; week < 6; ++week)
        RunPublishingLines(W());
    // Exactly full (70,000) still produces; overfull stops.
    EXPECT_EQ(WarehouseStock(W(), 1978, 3, ptGame), 84000);
    RunPublishingLines(W());
    EXPECT_EQ(WarehouseStock(W(), 1978, 3, ptGame), 84000);
    EXPECT_EQ(line.Running, 1);

    line.Year = 0; // running without a product: no stock record is taken
    // Space is raised so that a full warehouse cannot be what stops the batch; the second record
    // has to stay untouched.
    S().WarehouseLevel = 10;
    RunPublishingLines(W());
    EXPECT_EQ(S().Warehouse[2].Kind, 0);
    EXPECT_EQ(S().Warehouse[2].Units, 0);
}

TEST_F(PublishingStep, PublisherBuildingUpkeep)
{
    S().PublisherBuilding = 3;
    PayPublisherBuilding(W());
    EXPECT_EQ(S().Cash, -2503);
    EXPECT_EQ(S().YearBuildingCost[1990], 2503);
    S().PublisherBuilding = 0;
    PayPublisherBuilding(W());
    EXPECT_EQ(S().Cash, -2503);
}

TEST_F(PublishingStep, TeamSpiritDriftsEveryFifthWeek)
{
    auto makeTeam = [&](int32_t team, int32_t task, int32_t spirit) {
        S().Teams[team].Members[1] = team * 2;
        S().Teams[team].Members[2] = team * 2 + 1;
        S().Teams[team].Task = task;
        S().Teams[team].Spirit = spirit;
    };
    makeTeam(1, 0, 50); // idle: -1 with a draw below 3
    makeTeam(2, 7, 50); // busy: + rand(3) when two draws pass its spirit
    W().Run.CurrentWeek = 10;
    // The first draw, 2, is the idle team's and costs it 1. The busy team takes the rest: 99 and
    // 99 pass its spirit of 50, and the last 2 is its gain.
    draws = {2, 99, 99, 2};
    DriftTeamSpirit(W());
    EXPECT_EQ(S().Teams[1].Spirit, 49);
    EXPECT_EQ(S().Teams[2].Spirit, 52);

    // Week 11 is not a multiple of five, so the idle team loses nothing more.
    W().Run.CurrentWeek = 11;
    DriftTeamSpirit(W());
    EXPECT_EQ(S().Teams[1].Spirit, 49);

    S().Teams[2].Spirit = 98;
    W().Run.CurrentWeek = 15;
    // A 9 spares the idle team; the busy one goes from 98 to 100.
    draws = {9, 99, 99, 2};
    DriftTeamSpirit(W());
    EXPECT_EQ(S().Teams[2].Spirit, 100);
}

TEST_F(PublishingStep, PlatformSalesAchievementsAreSetOnce)
{
    TPlatform& mine = AddPlatform(3, "Own Box");
    mine.PlayerMade = 1;
    mine.UnitsSold = 5500000;
    // One call can set several sales marks at once: 5,500,000 units reach entries 5 to 7 but not
    // 8.
    RecordCompanyAchievements(W(), 1991, 7);
    for (int32_t entry : {5, 6, 7}) {
        EXPECT_EQ(S().Achievements[entry].Reached, 1) << entry;
        EXPECT_EQ(S().Achievements[entry].Year, 1991);
        EXPECT_EQ(S().Achievements[entry].Week, 7);
        EXPECT_EQ(S().Achievements[entry].Product.Str(), "Own Box");
        EXPECT_EQ(S().Achievements[entry].Value, 5500000);
    }
    EXPECT_EQ(S().Achievements[8].Reached, 0);
    mine.UnitsSold = 25000000;
    RecordCompanyAchievements(W(), 1992, 1);
    // A mark once set keeps its first date, though the later call sees higher sales.
    EXPECT_EQ(S().Achievements[5].Year, 1991);
    EXPECT_EQ(S().Achievements[9].Value, 25000000);
    EXPECT_EQ(S().Achievements[10].Reached, 0);

    AddPlatform(4, "Second Box").PlayerMade = 1;
    W().Platforms[4].UnitsSold = 2000000000;
    mine.UnitsSold = 2000000000;
    // Entry 10 goes by the sum over the player's platforms. 4,000,000,000 does not fit in 32 bits,
    // so the text gives it in full while the value is held at INT32_MAX.
    RecordCompanyAchievements(W(), 1993, 2);
    EXPECT_EQ(S().Achievements[10].Reached, 1);
    EXPECT_EQ(S().Achievements[10].Product.Str(), "4000000000");
    EXPECT_EQ(S().Achievements[10].Value, INT32_MAX);
}

TEST_F(PublishingStep, CashAndProfitRecordsAreBeatenAgain)
{
    W().Program.CashChange = 5000;
    RecordCompanyAchievements(W(), 1990, 4);
    EXPECT_EQ(S().Achievements[12].Value, 5000);
    // A smaller change leaves the record as it was, still dated week 4; a larger one replaces it.
    W().Program.CashChange = 4000;
    RecordCompanyAchievements(W(), 1990, 5);
    EXPECT_EQ(S().Achievements[12].Week, 4);
    W().Program.CashChange = 9000;
    RecordCompanyAchievements(W(), 1990, 6);
    EXPECT_EQ(S().Achievements[12].Value, 9000);
    EXPECT_EQ(S().Achievements[12].Product.Str(), "9000");

    S().YearIncome[1990] = 1000000;
    S().YearWages[1990] = 300000;
    S().YearLoanCost[1990] = 100000;
    // Profit is judged in week 1 for the year just ended: 1,000,000 - 300,000 - 100,000 = 600,000.
    // The same figures in week 2 set nothing.
    RecordCompanyAchievements(W(), 1991, 2);
    EXPECT_EQ(S().Achievements[11].Reached, 0);
    RecordCompanyAchievements(W(), 1991, 1);
    EXPECT_EQ(S().Achievements[11].Value, 600000);
    EXPECT_EQ(S().Achievements[11].Year, 1991);
    RecordCompanyAchievements(W(), 1980, 1); // no year before 1980 is kept
    EXPECT_EQ(S().Achievements[11].Year, 1991);
}

} // namespace
