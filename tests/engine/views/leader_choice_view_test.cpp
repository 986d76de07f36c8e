// The leader choice dialog's rules: the leader's maximum, the spin edit's
// start value and line, and the three answers.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "engine/views/leader_choice_view.h"
#include "model/world.h"

namespace {

// Checks what the leader choice dialog offers and stores. ViewFor writes a leadership value into
// employee 4 of a new world and builds the view from it; the answer tests then pass such a view to
// BeginLeaderChoice and apply each answer to the same TTeamDialogState. Later answers therefore
// build on the maximum stored at the start.
class LeaderChoiceViewTest : public ::testing::Test {
protected:
    void SetUp() override { world = TWorld::Create(); }

    TLeaderChoiceView ViewFor(int32_t leadership)
    {
        world->Employees[4].Leadership = static_cast<uint8_t>(leadership);
        return LeaderChoiceView(*world, 4);
    }

    std::unique_ptr<TWorld> world;
};

TEST_F(LeaderChoiceViewTest, SpinStartsAtHalfTheLeadersMaximum)
{
    struct Case {
        int32_t leadership, maximum, spin;
    };
    // The spin value is half the maximum, rounded down: 5 opens at 2 and 71 at 35. A leadership of
    // 0 still gives a maximum of 2.
    const Case cases[] = {
        {38, 5, 2}, // a leader for five opens at two
        {0, 2, 1},
        {45, 12, 6},
        {100, 71, 35},
    };
    for (const Case& c : cases) {
        const TLeaderChoiceView view = ViewFor(c.leadership);
        EXPECT_EQ(view.LeaderMaxChoice, c.maximum) << c.leadership;
        EXPECT_EQ(view.KxSpinEdit1Value, c.spin) << c.leadership;
    }
    EXPECT_EQ(ViewFor(38).Label2, "Teamleader can manage a maximum of 5 employee(s)");
}

TEST_F(LeaderChoiceViewTest, NoPersonNoEmployees)
{
    // Zero, a negative index and one past the last employee must all give a maximum of 0 without
    // naming an employee.
    for (int32_t leader : {0, -3, MaxEmployees + 1}) {
        const TLeaderChoiceView view = LeaderChoiceView(*world, leader);
        EXPECT_EQ(view.LeaderMaxChoice, 0) << leader;
        EXPECT_EQ(view.KxSpinEdit1Value, 0) << leader;
    }
}

TEST_F(LeaderChoiceViewTest, AnswersStayWithinTheLeadersMaximum)
{
    TTeamDialogState state;
    state.LeaderChosenCount = 4; // left from an earlier use
    BeginLeaderChoice(state, ViewFor(38));
    EXPECT_EQ(state.LeaderMaxChoice, 5);
    EXPECT_EQ(state.LeaderChosenCount, 4) << "a window closed without a button keeps the last answer";

    // Answers are rounded, then held between 0 and the maximum: 2.6 becomes 3, 9 becomes 5 and -1
    // becomes 0.
    const std::pair<long double, int32_t> asked[] = {{2, 2}, {2.6L, 3}, {0, 0}, {9, 5}, {-1, 0}};
    for (const auto& [count, taken] : asked) {
        LetLeaderChoose(state, count);
        EXPECT_EQ(state.LeaderChosenCount, taken) << static_cast<double>(count);
    }
    LetLeaderChooseMaximum(state);
    EXPECT_EQ(state.LeaderChosenCount, 5);
    ChooseEmployeesMyself(state);
    EXPECT_EQ(state.LeaderChosenCount, 0);
}

} // namespace
