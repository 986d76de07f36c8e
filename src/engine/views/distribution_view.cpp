/*
 * Prepares the distribution screen for one project slot and a set of ticked regions.
 * DistributionCostOf supplies the cost, share, accepted regions and readiness, and this code
 * formats them. The market words are taken from DesktopView, so both screens show the same state
 * and forecast.
 */
#include "engine/views/distribution_view.h"

#include "engine/rules/distribution_costs.h"
#include "engine/views/desktop_view.h"
#include "model/game_constants.h"
#include "model/rules/calendar_rules.h"
#include "model/world.h"

uint16_t SelectAllRegions(int32_t year)
{
    return OfferedRegions(year);
}

namespace {

std::string ShareNote(const TWorld& world, int32_t slot)
{
    // The slot must be checked before it indexes the projects; an invalid one simply gets no note.
    if (!TProjectTable::InRange(slot))
        return "";
    const TGameEntry& game = world.Projects[slot].Game;
    // A self-published game has no share to explain, so this case comes before the agreed
    // percentage is read.
    if (game.PublishedByPlayer != 0)
        return "You publish the game yourself: no share";
    return "= " + std::to_string(game.PublisherShare) + " % agreed with the publisher + " +
           std::to_string(world.GameState.GameLevel) + " % for each region ticked";
}

} // namespace

TDistributionView DistributionView(const TWorld& world, int32_t slot, uint16_t ticked)
{
    TDistributionView view;
    // An invalid slot leaves the title empty, but the rest of the view is still filled.
    if (TProjectTable::InRange(slot))
        view.Label2 = world.Projects[slot].Game.Title.Str();
    view.EasternBoxesVisible = world.Run.CurrentYear >= EasternReleaseYear;
    const TDistributionCost cost = DistributionCostOf(world, slot, ticked);
    // Takes the regions the cost was worked out for, not the ones passed in, so the boxes and the
    // price agree.
    view.Ticked = cost.Regions;
    view.Label6 = std::to_string(cost.Cost);
    view.LBL_Procent = std::to_string(cost.Share);
    view.ShareNote = ShareNote(world, slot);
    view.BMPButton1Enabled = cost.Ready;
    const TDesktopView desktop = DesktopView(world);
    // The order is regions 1 to 9 and must match StateLabelNames. The last two are labels with a
    // visibility flag, of which only the caption is copied.
    view.StateLabels = {desktop.LBL_world_state_USA,
                        desktop.LBL_world_state_Jap,
                        desktop.LBL_world_state_EU,
                        desktop.Label36,
                        desktop.Label144,
                        desktop.Label145,
                        desktop.Label149,
                        desktop.Label150.Caption,
                        desktop.Label151.Caption};
    // Same region order as above, matching PrognosisLabelNames.
    view.PrognosisLabels = {desktop.Label269, desktop.Label270,         desktop.Label271,
                            desktop.Label281, desktop.Label282,         desktop.Label283,
                            desktop.Label284, desktop.Label287.Caption, desktop.Label288.Caption};
    return view;
}

std::string ReleaseDetailsText(const std::string& title, int32_t cost, int32_t share)
{
    return "Game : " + title + "\r\n" + "You paid the publisher : " + std::to_string(cost) +
           "\r\n" + "The publisher get " + std::to_string(share) + "% of sales";
}
