#include "engine/commands/turn_commands.h"

#include "model/world.h"

void StartFastForward(TWorld& world)
{
    if (world.Run.CatchingUp())
        return;
    world.Run.FastForward = 1;
    // A stop asked for before the run (Escape on the turn window between
    // turns) must not end the run the player starts now.
    world.Run.StopFastForward = 0;
}
