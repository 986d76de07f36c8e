#pragma once
// What the team choice and leader choice dialogs keep between their uses:
// the call being answered, the team on show, and the answers the callers
// read after the dialogs close. Lives for the whole run and is not saved.

#include <cstdint>

// The parameters one ChooseTeam call passes, kept for the estimate.
struct TTeamChoiceCall {
    int32_t WorkTotal = 0;  // the work of a non-game task; 0 for games
    int32_t CodingWork = 0; // the three game disciplines' work
    int32_t GraphicsWork = 0;
    int32_t DesignWork = 0;
    int32_t Kind = 0;     // TProjectKind
    int32_t SubKind = 0;  // TProjectSubKind
    int32_t Platform = 0; // index into Platforms for the task-type text; 0 = none
    bool Wide = false;    // false: the narrow form of a team picked before the figures exist
    int32_t PreselectedTeam = 0;
};

struct TTeamDialogState {
    // The team confirmed with OK at the last use; 0 after Cancel.
    int32_t ChosenTeam = 0;
    // The last use was left with Escape back to the caller's window, where
    // Cancel would have thrown away what the player chose there: no team,
    // and nothing cancelled.
    bool SteppedBack = false;
    // The team (1..20) whose estimate is on show.
    int32_t ShownTeam = 0;
    TTeamChoiceCall Call;
    // Freelancers confirmed for the three game disciplines (0..10 each);
    // callers read them only after a team was chosen.
    int32_t ChosenFreelancersProgramming = 0;
    int32_t ChosenFreelancersDesign = 0;
    int32_t ChosenFreelancersGraphics = 0;
    // The external costs of the game being designed, added to a game's
    // expenses; the game wizard sets them before it confirms the team.
    int32_t GameExternalCosts = 0;

    // How many idle employees the leader takes himself; 0 = the player picks.
    int32_t LeaderChosenCount = 0;
    // The most the leader on show can take.
    int32_t LeaderMaxChoice = 0;
};
