#include "model/game_wizard_state.h"

// GameWizard itself is defined with the other run state in program_run.cpp,
// whose start-up reset needs it constructed first.

void ResetGameWizardState()
{
    GameWizard = TGameWizardState{};
}
