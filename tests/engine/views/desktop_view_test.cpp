// The desktop view after weeks played headless on a small hand-made world:
// the turn bar's cash-change line with its month total, the Christmas
// label, and what the view shows before anything was recorded.

#include <string>

#include "engine/turn/cash_flow_figures.h"
#include "engine/turn/market_step.h"
#include "engine/turn/turn_driver.h"
#include "engine/turn_world_fixture.h"
#include "engine/views/desktop_status_view.h"
#include "engine/views/desktop_view.h"

namespace {

// Small enough for the 32-bit fields that the tests store it in, also after the changes added to
// it.
constexpr int64_t StartCash = 1000000;

// Restates the expected colour rule from the sign alone, with zero as a case of its own. Tests use
// it where the amount comes out of a played turn and cannot be written down beforehand.
uint32_t ColourOf(int64_t value)
{
    if (value == 0)
        return CashChangeZeroColour;
    return value < 0 ? CashChangeLossColour : CashChangeGainColour;
}

// Adds a named player and company on top of the shared turn fixture. The base SetUp has to run
// first, since W() and S() are used right after it, and the phase must be Playing because catch-up
// weeks do not record everything the view shows.
class DesktopViewTest : public TurnWorld {
protected:
    void SetUp() override
    {
        TurnWorld::SetUp();
        S().SharesOwned = 100;
        S().Cash = StartCash;
        S().PlayerName = "Max";
        S().CompanyName = "Acme";
        S().Location = 1;
        W().Run.Phase = TGamePhase::Playing;
    }

    // What the turn bar's "Next Week" does: the cash-flow rule, then the turn.
    void ClickNextWeek()
    {
        // The figures are taken before the turn changes the cash, so a click shows what happened
        // since the click before it. In the other order the turn just played would already be
        // included.
        UpdateCashFlowFigures(W());
        NextWeek(W(), true);
    }
};

TEST_F(DesktopViewTest, AFreshWorldShowsNothingRecorded)
{
    const TDesktopView view = DesktopView(W());
    // No turn has recorded a cash movement: the turn bar reads 0.
    const TTurnBarView bar = DesktopStatusView(W()).TurnBar;
    EXPECT_EQ(bar.LBL_fin_change_1.Caption, "0");
    EXPECT_EQ(bar.LBL_fin_change_3.Caption, "0");
    EXPECT_FALSE(view.Label_christmas.Visible);
    EXPECT_EQ(view.Label23, "");
    EXPECT_EQ(view.LBL_world_state_USA, "");
    // Without recorded entries the list items hold just their "#" mark.
    for (const std::string& item : view.ListBox3)
        EXPECT_EQ(item, "#");
}

TEST_F(DesktopViewTest, CashChangeLabelsCarryTheirSignInTheirColour)
{
    const int64_t changes[] = {-250, 0, 4000};
    for (const int64_t change : changes) {
        // CashChange holds the cash seen at the last update, not a difference. For -250 it is set
        // to 1,000,250, and 1,000,000 minus that gives -250. The running total starts at 0, so the
        // second label shows the same amount. The third compares the cash with the year's stored
        // figure, which is set higher by the same change, and so has the opposite sign.
        W().Program.CashChange = static_cast<int32_t>(StartCash - change);
        W().Program.CashChangeTotal = 0;
        SetClock(W().Run.CurrentYear, 10);
        S().YearCash[W().Run.CurrentYear] = static_cast<int32_t>(StartCash + change);
        UpdateCashFlowFigures(W());
        const TTurnBarView view = DesktopStatusView(W()).TurnBar;
        EXPECT_EQ(view.LBL_fin_change_1.Caption, std::to_string(change));
        EXPECT_EQ(view.LBL_fin_change_1.FontColour, ColourOf(change)) << change;
        EXPECT_EQ(view.LBL_fin_change_2.Caption, std::to_string(change));
        EXPECT_EQ(view.LBL_fin_change_2.FontColour, ColourOf(change)) << change;
        EXPECT_EQ(view.LBL_fin_change_3.Caption, std::to_string(-change));
        EXPECT_EQ(view.LBL_fin_change_3.FontColour, ColourOf(-change)) << change;
    }
}

TEST_F(DesktopViewTest, WeeksPlayedFillTheTurnBarAndTheChristmasLabel)
{
    struct Case {
        int32_t week;
        bool monthRestarts;
        const char* christmas; // nullptr: hidden
    };
    // The month total starts again after a click in weeks 1, 4, 8, 44, 48 and 52 of those tried.
    // The Christmas label is read after the turn has moved the clock on: a click in week 38 leads
    // to week 39 and shows 49 - 39 = 10 weeks left, and one in week 47 leads to week 48 and shows
    // 1.
    const Case cases[] = {
        {1, true, nullptr},
        {2, false, nullptr},
        {3, false, nullptr},
        {4, true, nullptr},
        {5, false, nullptr},
        {8, true, nullptr},
        {37, false, nullptr},
        {38, false, "Christmas sales\r\n10 weeks left"},
        {44, true, "Christmas sales\r\n4 weeks left"},
        {47, false, "Christmas sales\r\n1 weeks left"},
        {48, true, nullptr},
        {52, true, nullptr},
    };
    for (const Case& c : cases) {
        // The test framework has already called SetUp once, and will call TearDown once after the
        // body. Each pass makes and removes a world of its own in between.
        SetUp();
        SetClock(W().Run.CurrentYear, c.week);
        // the last click saw 10,000 less
        W().Program.CashChange = static_cast<int32_t>(StartCash - 10000);
        W().Program.CashChangeTotal = 5000;

        ClickNextWeek();
        TTurnBarView bar = DesktopStatusView(W()).TurnBar;
        EXPECT_EQ(bar.LBL_fin_change_1.Caption, "10000") << c.week;
        // The 5,000 already in the month plus the 10,000 of this click. A restart due in this week
        // does not show yet; it takes effect on the figures of the next click.
        EXPECT_EQ(bar.LBL_fin_change_2.Caption, "15000") << c.week;
        // No cash figure was stored for the year, so the third label is the full cash.
        EXPECT_EQ(bar.LBL_fin_change_3.Caption, std::to_string(StartCash)) << c.week;
        const TDesktopView view = DesktopView(W());
        EXPECT_EQ(view.Label_christmas.Visible, c.christmas != nullptr) << c.week;
        EXPECT_EQ(view.Label_christmas.Caption, c.christmas ? c.christmas : "") << c.week;

        // The next click shows the turn's own change and the month so far.
        const int64_t turnChange = S().Cash - StartCash;
        UpdateCashFlowFigures(W());
        bar = DesktopStatusView(W()).TurnBar;
        // Where the month restarts, the 15,000 shown by the first click is dropped and only the
        // turn's own change remains.
        const int64_t month = (c.monthRestarts ? 0 : 15000) + turnChange;
        EXPECT_EQ(bar.LBL_fin_change_1.Caption, std::to_string(turnChange)) << c.week;
        EXPECT_EQ(bar.LBL_fin_change_1.FontColour, ColourOf(turnChange)) << c.week;
        EXPECT_EQ(bar.LBL_fin_change_2.Caption, std::to_string(month)) << c.week;
        EXPECT_EQ(bar.LBL_fin_change_2.FontColour, ColourOf(month)) << c.week;
        TearDown();
    }
    // The last pass removed its world, so a new one is made for the framework's own TearDown.
    SetUp();
}

TEST_F(DesktopViewTest, FastForwardWithNoChangeSinceTheLastFiguresShowsGreyZero)
{
    // The last figures are made equal to the cash, so neither update finds a change. The second
    // one checks that repeating the update without a turn in between does not bring an amount
    // back.
    W().Program.CashChange = static_cast<int32_t>(StartCash);
    UpdateCashFlowFigures(W());
    UpdateCashFlowFigures(W());
    const TTurnBarView bar = DesktopStatusView(W()).TurnBar;
    EXPECT_EQ(bar.LBL_fin_change_1.Caption, "0");
    EXPECT_EQ(bar.LBL_fin_change_1.FontColour, CashChangeZeroColour);
}

TEST_F(DesktopViewTest, TheDemandShownIsTheOneTheTrendStepSaw)
{
    S().ReplacementDemand = 82000;
    UpdateReplacementTrend(W());
    // Halving the demand after the trend step must not move the label: it shows the 20% recorded
    // from 82,000. The same 20% after the catch-up step shows that this phase does not record the
    // new value either.
    S().ReplacementDemand = 41000; // the platform market takes from it later in the turn
    EXPECT_EQ(DesktopView(W()).Label23, "20%");
    W().Run.Phase = TGamePhase::CatchUp; // catch-up weeks leave the label as it was
    UpdateReplacementTrend(W());
    EXPECT_EQ(DesktopView(W()).Label23, "20%");
}

TEST_F(DesktopViewTest, ATurnRecordsTheRegionsStatusForTheView)
{
    S().RegionMarket[1] = 95;
    S().RegionTrend[1] = 9;
    S().RegionMarket[8] = 50;
    SetClock(W().Run.CurrentYear, 10);
    // The status texts come from what the turn records; in a fresh world the USA label is empty.
    // Setting the market figures alone would therefore not be enough, and they have to be in place
    // before the turn runs.
    NextWeek(W(), true);
    const TDesktopView view = DesktopView(W());
    EXPECT_EQ(view.LBL_world_state_USA, "Very good");
    EXPECT_EQ(view.Label269, "Very good");
    EXPECT_EQ(view.Label150.Caption, "Very Bad");
    EXPECT_TRUE(view.Label150.Visible); // 1990
}

} // namespace
