#include "model/program_run.h"

#include "model/world.h"

void ResetGameRun()
{
    World().Run = TGameRun{};
}

void ResetProgramRun()
{
    World().Run = TGameRun{};
    World().Program = TProgramRun{};
}
