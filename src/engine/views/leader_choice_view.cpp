/*
 * Prepares the leader choice dialog and records its answer in TTeamDialogState. BeginLeaderChoice
 * must run before the two answers that use the stored maximum.
 */
#include "engine/views/leader_choice_view.h"

#include <algorithm>
#include <cmath>

#include "model/rules/team_rules.h"
#include "model/world.h"

TLeaderChoiceView LeaderChoiceView(const TWorld& world, int32_t leader)
{
    TLeaderChoiceView view;
    if (TEmployeeTable::InRange(leader))
        view.LeaderMaxChoice = MaxTeamSize(world.Employees[leader].Leadership);
    // Integer division rounds down: a maximum of 7 starts at 3.
    view.KxSpinEdit1Value = view.LeaderMaxChoice / 2;
    view.Label2 = "Teamleader can manage a maximum of " + std::to_string(view.LeaderMaxChoice) +
                  " employee(s)";
    return view;
}

void BeginLeaderChoice(TTeamDialogState& state, const TLeaderChoiceView& view)
{
    state.LeaderMaxChoice = view.LeaderMaxChoice;
}

void ChooseEmployeesMyself(TTeamDialogState& state)
{
    state.LeaderChosenCount = 0;
}

void LetLeaderChoose(TTeamDialogState& state, long double count)
{
    // std::clamp needs a maximum of at least 0. Halves then round away from zero, so 2.5 becomes
    // 3, still within the whole-number maximum.
    const long double kept =
        std::clamp(count, 0.0L, static_cast<long double>(state.LeaderMaxChoice));
    state.LeaderChosenCount = static_cast<int32_t>(std::lround(kept));
}

void LetLeaderChooseMaximum(TTeamDialogState& state)
{
    state.LeaderChosenCount = state.LeaderMaxChoice;
}
