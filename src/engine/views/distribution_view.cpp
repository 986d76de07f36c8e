#include "engine/views/distribution_view.h"

#include "engine/views/desktop_view.h"
#include "model/game_constants.h"
#include "model/game_globals.h"
#include "model/rules/calendar_rules.h"
#include "model/world.h"

namespace {

constexpr int32_t CostColumn = 1; // "Cost of release in 1000"

int32_t TableWholeNumber(std::string_view text)
{
    int32_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return 0;
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

int32_t RegionReleaseCost(int32_t region)
{
    if (region < 1 || region > RegionCount)
        return 0;
    return TableWholeNumber(RegionTable[static_cast<size_t>(region)][CostColumn]) * 1000;
}

uint16_t OfferedRegions(int32_t year)
{
    return year >= EasternReleaseYear ? AllNineRegions : static_cast<uint16_t>(0x7F);
}

uint16_t SelectAllRegions(int32_t year)
{
    return OfferedRegions(year);
}

TDistributionCost DistributionCostOf(const TWorld& world, int32_t slot, uint16_t ticked)
{
    TDistributionCost result;
    if (!TProjectTable::InRange(slot))
        return result;
    const TGameEntry& game = world.Projects[slot].Game;
    const TGameState& state = world.GameState;
    result.Regions = ticked & OfferedRegions(CurrentYear);
    result.Share = game.PublisherShare;
    int64_t cost = 0;
    for (int32_t region = 1; region <= RegionCount; ++region) {
        if (!HasFlagBit(result.Regions, region))
            continue;
        result.Share += state.GameLevel;
        cost += int64_t{RegionReleaseCost(region)} * state.GameLevel;
    }
    if (game.PublishedByPlayer != 0) {
        result.Share = 0;
        cost /= state.PublisherBuilding + 1;
    }
    result.Cost = static_cast<int32_t>(cost);
    result.Ready = result.Cost > 0;
    return result;
}

TDistributionView DistributionView(const TWorld& world, int32_t slot, uint16_t ticked)
{
    TDistributionView view;
    if (TProjectTable::InRange(slot))
        view.Label2 = world.Projects[slot].Game.Title.Str();
    view.EasternBoxesVisible = CurrentYear >= EasternReleaseYear;
    const TDistributionCost cost = DistributionCostOf(world, slot, ticked);
    view.Ticked = cost.Regions;
    view.Label6 = std::to_string(cost.Cost);
    view.LBL_Procent = std::to_string(cost.Share);
    view.BMPButton1Enabled = cost.Ready;
    const TDesktopView desktop = DesktopView(world);
    view.StateLabels = {desktop.LBL_world_state_USA,
                        desktop.LBL_world_state_Jap,
                        desktop.LBL_world_state_EU,
                        desktop.Label36,
                        desktop.Label144,
                        desktop.Label145,
                        desktop.Label149,
                        desktop.Label150.Caption,
                        desktop.Label151.Caption};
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
