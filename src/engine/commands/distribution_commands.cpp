/*
 * Pays for a finished game's release and fixes its terms. The checks run from the task slot to the
 * publisher to the regions, and the cost is worked out before the game or the cash changes. A
 * non-zero region set marks the release as paid, which stops a second payment.
 */
#include "engine/commands/distribution_commands.h"

#include "engine/rules/distribution_costs.h"
#include "engine/turn/turn_helpers.h"
#include "model/world.h"

TCommandResult DistributeGame(TWorld& world, int32_t slot, uint16_t ticked)
{
    // The range test has to come first, since the slot indexes the table right after it.
    if (!TProjectTable::InRange(slot) || world.Projects[slot].Name.Empty())
        return TCommandResult::Refused("No game", "There is no finished game to distribute");
    TGameEntry& game = world.Projects[slot].Game;
    if (game.Company == 0)
        return TCommandResult::Refused("No publisher", "Choose a publisher for the game first");
    if (game.ReleaseRegions != 0)
        return TCommandResult::Refused("Release details",
                                       "The release of this game is already paid");
    const TDistributionCost cost = DistributionCostOf(world, slot, ticked);
    if (!cost.Ready)
        return TCommandResult::Refused("No region",
                                       "Choose at least one region to release the game in");
    TGameState& state = world.GameState;
    game.PublisherShare = static_cast<uint8_t>(cost.Share);
    state.Cash -= cost.Cost;
    turn::AddToYear(game.PublishedByPlayer != 0 ? state.YearPublishingCost
                                                : state.YearDevelopmentCost,
                    world.Run.CurrentYear, cost.Cost);
    // From here on a repeated call is refused.
    game.ReleaseRegions = static_cast<int16_t>(cost.Regions);
    return TCommandResult::Done();
}
