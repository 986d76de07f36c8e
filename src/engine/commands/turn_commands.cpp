#include "engine/commands/turn_commands.h"

#include "engine/turn/cash_flow_figures.h"
#include "engine/turn/turn_driver.h"
#include "model/game_globals.h"
#include "model/program_run.h"

namespace {

void CountDownEngineSaleWait()
{
    if (EngineSaleWaitTurns > 0)
        --EngineSaleWaitTurns;
}

} // namespace

void StartFastForward()
{
    if (!CatchUpMode)
        FastForward = 1;
}

bool PlayTurnFromTurnBar(TWorld& world, TTurnTrigger trigger)
{
    if (TurnInProgress || TerminateRequested)
        return false;
    if (trigger == TTurnTrigger::NextWeek) {
        UpdateCashFlowFigures(world);
        LastBestCandidate = -1;
        NextWeek(world, true);
    } else {
        NextWeek(world, true);
        UpdateCashFlowFigures(world, trigger == TTurnTrigger::CatchUp);
    }
    CountDownEngineSaleWait();
    return true;
}
