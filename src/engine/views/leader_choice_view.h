#pragma once
// The leader choice dialog without its window: how many idle employees a
// team leader may gather himself, and the three answers the player can give.

#include <cstdint>
#include <string>

#include "model/team_dialog_state.h"

struct TWorld;

struct TLeaderChoiceView {
    int32_t LeaderMaxChoice = 0;  // the most the leader can manage
    int32_t KxSpinEdit1Value = 0; // half of it to start with
    std::string Label2;
};
// The dialog for the leader (an Employees index); a leader who is not a
// person of the table can take nobody.
TLeaderChoiceView LeaderChoiceView(const TWorld& world, int32_t leader);

// Opening the dialog for a leader: keeps his maximum for the answers. The
// last answer stays, so a window closed without a button leaves the answer
// of the dialog's previous use.
void BeginLeaderChoice(TTeamDialogState& state, const TLeaderChoiceView& view);
// "No. I will choose the employees": nobody.
void ChooseEmployeesMyself(TTeamDialogState& state);
// "Let teamleader choose": the count asked for, kept within 0..maximum.
void LetLeaderChoose(TTeamDialogState& state, long double count);
// "Let teamleader choose maximum of idle employees".
void LetLeaderChooseMaximum(TTeamDialogState& state);
