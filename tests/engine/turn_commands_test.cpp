// The weeks the turn bar starts: when each trigger records the cash
// movement, the colours of the catch-up's gains, the recruiter's reset, the
// engine-sale wait and the refusal while a turn runs.

#include "engine/commands/turn_commands.h"

#include <string>
#include <vector>

#include "engine/views/desktop_view.h"
#include "model/code_sets.h"
#include "model/game_run.h"
#include "turn_world_fixture.h"

namespace {

class TurnCommands : public TurnWorld {
protected:
    void SetUp() override
    {
        TurnWorld::SetUp();
        S().SharesOwned = 100;
        S().Cash = 1000000;
        S().Location = 1;
        W().Run.Phase = TGamePhase::Playing;
        W().Program.CashChange = 900000; // the cash the last trigger recorded
        W().Program.CashChangeTotal = 0;
    }
};

// Next Week records the movement before its turn; the others after it.
TEST_F(TurnCommands, NextWeekShowsTheMovementUpToItsTurnTheOthersIncludeIt)
{
    ASSERT_TRUE(PlayTurnFromTurnBar(W(), TTurnTrigger::NextWeek));
    EXPECT_EQ(W().Desktop.WeekCashChange, 100000);
    EXPECT_EQ(W().Program.CashChange, 1000000);
    EXPECT_EQ(W().Program.LastBestCandidate, -1);

    W().Program.CashChange = 900000;
    S().Cash = 1000000;
    ASSERT_TRUE(PlayTurnFromTurnBar(W(), TTurnTrigger::FastForward));
    // Measured after the turn: what the week itself changed is included.
    EXPECT_EQ(W().Desktop.WeekCashChange, static_cast<int32_t>(S().Cash - 900000));
    EXPECT_EQ(W().Program.CashChange, static_cast<int32_t>(S().Cash));
}

// A fast-forward run gives each week it continues after the figures the
// turn bar would give that week: after the run the week figure is the last
// week's movement and the month figure the running month's, not the whole
// run's.
TEST_F(TurnCommands, AfterAFastForwardRunTheMonthFigureCoversItsMonthOnly)
{
    Hire(1, "Ann", epProgrammer, 40000); // 10,000 a week
    W().Program.CashChange = static_cast<int32_t>(S().Cash);
    std::vector<int64_t> cashAfter; // after each week of the run, from week 10
    player.onReport = [this, &cashAfter](const std::string& report) {
        if (report != "Pause" || player.pauses.back() != TTurnPause::BetweenFastForwardWeeks)
            return;
        cashAfter.push_back(S().Cash);
        if (cashAfter.size() == 9)
            W().Run.StopFastForward = 1;
    };
    StartFastForward(W());
    ASSERT_TRUE(PlayTurnFromTurnBar(W(), TTurnTrigger::FastForward));
    ASSERT_EQ(W().Run.CurrentWeek, 19); // weeks 10 to 18 were played
    ASSERT_EQ(cashAfter.size(), 9u);
    const auto after = [&cashAfter](int week) { return cashAfter[week - 10]; };
    EXPECT_EQ(W().Desktop.WeekCashChange, after(18) - after(17));
    // The month restarted with the figures taken as week 16 began.
    EXPECT_EQ(W().Desktop.MonthCashChange, after(18) - after(15));
    EXPECT_NE(W().Desktop.MonthCashChange, after(18) - 1000000);
    EXPECT_EQ(W().Desktop.YearCashChange, S().Cash - S().YearCash[1990]);
}

TEST_F(TurnCommands, CatchUpGainsAreWhiteTheOthersGreen)
{
    struct Case {
        TTurnTrigger trigger;
        uint32_t gainColour;
    };
    for (const Case c : {Case{TTurnTrigger::NextWeek, CashChangeGainColour},
                         Case{TTurnTrigger::FastForward, CashChangeGainColour},
                         Case{TTurnTrigger::CatchUp, CashChangeCatchUpGainColour}}) {
        W().Program.CashChange = -5000000; // far below the cash: every figure is a gain
        W().Program.CashChangeTotal = 0;
        ASSERT_TRUE(PlayTurnFromTurnBar(W(), c.trigger));
        EXPECT_EQ(TurnBarView(W()).LBL_fin_change_1.FontColour, c.gainColour);
    }
}

TEST_F(TurnCommands, RefusedWhileATurnRunsAndChangesNothing)
{
    W().Program.TurnInProgress = 1;
    W().Program.EngineSaleWaitTurns = 2;
    const int32_t week = W().Run.CurrentWeek;
    EXPECT_FALSE(PlayTurnFromTurnBar(W(), TTurnTrigger::NextWeek));
    EXPECT_EQ(W().Run.CurrentWeek, week);
    EXPECT_EQ(W().Program.CashChange, 900000);
    EXPECT_EQ(W().Program.EngineSaleWaitTurns, 2);
    W().Program.TurnInProgress = 0;
}

TEST_F(TurnCommands, FastForwardIsNotSetInCatchUp)
{
    W().Run.Phase = TGamePhase::CatchUp;
    StartFastForward(W());
    EXPECT_FALSE(W().Run.FastForward);
    W().Run.Phase = TGamePhase::Playing;
    StartFastForward(W());
    EXPECT_TRUE(W().Run.FastForward);
}

// Escape on the turn window between turns asks to stop a run that is not
// there; the run the player starts later is not ended by it.
TEST_F(TurnCommands, AStopAskedForBeforeFastForwardDoesNotEndTheRun)
{
    W().Run.StopFastForward = 1;
    int weeks = 0;
    player.onReport = [this, &weeks](const std::string& name) {
        if (name == "WeekStarted" && ++weeks == 3)
            W().Run.StopFastForward = 1; // the run's own stop, in its third week
    };
    StartFastForward(W()); // as the turn bar's "Fast forward" does
    ASSERT_TRUE(PlayTurnFromTurnBar(W(), TTurnTrigger::FastForward));
    EXPECT_EQ(weeks, 3);
    EXPECT_FALSE(W().Run.FastForward);
}

TEST_F(TurnCommands, EngineSaleWaitCountsDownToZero)
{
    W().Program.EngineSaleWaitTurns = 2;
    for (const int expected : {1, 0, 0}) {
        ASSERT_TRUE(PlayTurnFromTurnBar(W(), TTurnTrigger::NextWeek));
        EXPECT_EQ(W().Program.EngineSaleWaitTurns, expected);
    }
}

} // namespace
