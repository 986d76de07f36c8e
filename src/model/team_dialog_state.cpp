/*
 * Holds the shared dialog state and resets it to its defaults.
 */
#include "model/team_dialog_state.h"

TTeamDialogState TeamDialogs;

void ResetTeamDialogs()
{
    TeamDialogs = TTeamDialogState{};
}
