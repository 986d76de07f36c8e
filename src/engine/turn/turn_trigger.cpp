/*
 * Plays one requested turn through NextWeek, with the cash-flow update before or after it
 * depending on the trigger.
 */
#include "engine/turn/turn_trigger.h"

#include "engine/turn/cash_flow_figures.h"
#include "engine/turn/turn_driver.h"
#include "model/world.h"

namespace {

void CountDownEngineSaleWait(TProgramRun& program)
{
    // Stops at 0, and a refused request never gets here, so only played turns shorten the wait.
    if (program.EngineSaleWaitTurns > 0)
        --program.EngineSaleWaitTurns;
}

} // namespace

bool PlayTurnFromTurnBar(TWorld& world, TTurnTrigger trigger)
{
    if (world.Program.TurnInProgress || world.Run.TerminateRequested)
        return false;
    if (trigger == TTurnTrigger::NextWeek) {
        UpdateCashFlowFigures(world);
        world.Program.LastBestCandidate = -1;
        NextWeek(world, true);
    } else {
        NextWeek(world, true);
        UpdateCashFlowFigures(world, trigger == TTurnTrigger::CatchUp);
    }
    CountDownEngineSaleWait(world.Program);
    return true;
}
