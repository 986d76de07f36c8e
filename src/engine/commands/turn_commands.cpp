#include "engine/commands/turn_commands.h"

#include "model/world.h"

void StartFastForward(TWorld& world)
{
    if (!world.Run.CatchingUp())
        world.Run.FastForward = 1;
}
