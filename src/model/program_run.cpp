/*
 * Replaces two members of World() with fresh values and touches no other member.
 */
#include "model/program_run.h"

#include "model/world.h"

void ResetProgramRun()
{
    World().Run = TGameRun{};
    World().Program = TProgramRun{};
}
