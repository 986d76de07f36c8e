#pragma once
// The weeks the player starts from the desktop's turn bar. Each trigger
// plays its turn (engine/turn/turn_trigger.h); the screens do the rest (the
// cover, the turn window, the pauses). The headless player starts its weeks
// here too.

#include "engine/turn/turn_trigger.h"

struct TWorld;

// "Fast forward" asks the turn driver to go on week after week; in catch-up
// mode it does not.
void StartFastForward(TWorld& world);
