#pragma once
// Carries out a step of the active player through the player's commands,
// in the order the screens call them. The first refusal stops the step and
// is returned; what the commands did before it stays done, as on the
// screens (an interview that ends without a deal, a wizard closed).

#include "engine/active_player/play_step.h"
#include "model/command_result.h"

struct TWorld;

TCommandResult ApplyPlayStep(TWorld& world, const TPlayStep& step);
