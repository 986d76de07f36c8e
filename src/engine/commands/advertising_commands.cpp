/*
 * Books advertising in two forms: a campaign for a platform on the market, and pre-release
 * campaigns for a platform design held in a project slot. Both bookings validate everything first,
 * work out the price, write the campaign into the record, and then charge through one shared
 * helper. The two differ in how they number a medium: the market campaign counts from 0, the
 * pre-release one from 1.
 */
#include "engine/commands/advertising_commands.h"

#include "engine/commands/product_commands.h"
#include "model/code_sets.h"
#include "model/rules/finance_rules.h"
#include "model/world.h"

namespace {

constexpr const char* CampaignCaption = "Advertising campaign";
constexpr const char* MarketingCaption = "Advertising";

// The cash always pays, but the yearly total is touched only when the current year is a valid
// index into its table.
void AddDevelopmentCost(TWorld& world, int32_t price)
{
    world.GameState.Cash -= price;
    if (TYearFigures::InRange(world.Run.CurrentYear))
        world.GameState.YearDevelopmentCost[world.Run.CurrentYear] += price;
}

// The range test has to come before the slot is read. An empty name marks a slot as unused, and
// only a new platform counts as a design.
bool IsPlatformDesign(const TWorld& world, int32_t project)
{
    if (!TProjectTable::InRange(project))
        return false;
    const TProject& task = world.Projects[project];
    return !task.Name.Empty() && task.Kind == pkPlatform && task.SubKind == psNew;
}

} // namespace

TCommandResult BookPlatformCampaign(TWorld& world, int32_t platform, int32_t row, int32_t medium,
                                    const TAdRegionTicks& ticks)
{
    if (row != 0)
        return TCommandResult::Refused("", "");
    const TCommandResult allowed = PlatformAdvertisingAllowed(world, platform);
    if (!allowed.Ok)
        return allowed;
    const TPlatform& record = world.Platforms[platform];
    if (record.Name.Str().empty() || record.PlayerMade == 0)
        return TCommandResult::Refused(CampaignCaption,
                                       "Only your own platforms can be advertised.");
    if (medium < 0 || medium >= PlatformAdMediumCount)
        return TCommandResult::Refused(CampaignCaption, "Choose an advertising medium.");
    const int32_t price = PlatformCampaignPrice(medium, AdRegionBase(ticks, world.Run.CurrentYear),
                                                world.GameState.GameLevel, world.Run.CurrentYear);
    // A price of 0 or less is taken as no region ticked, so it must be tested before the record is
    // written.
    if (price <= 0)
        return TCommandResult::Refused(CampaignCaption, "Choose at least one region.");

    TPlatform& target = world.Platforms[platform];
    target.AdWeeksLeft = PlatformCampaignWeeks(medium);
    // Stored one higher than the parameter: medium 0 is kept as 1.
    target.AdMedia = medium + 1;
    target.AdReach = AdRegionSet(ticks, world.Run.CurrentYear);
    AddDevelopmentCost(world, price);
    return TCommandResult::Done();
}

// The shortfall is filled in only because CanAfford asks for it; the message doesn't name it.
TCommandResult PreReleaseCampaignAffordable(const TWorld& world, int32_t medium, int32_t area)
{
    int32_t shortfall = 0;
    if (!CanAfford(world, PreReleaseCampaignPrice(medium, area), shortfall))
        return TCommandResult::Refused("Not enough Cash",
                                       "You do not have enough cash for this selection");
    return TCommandResult::Done();
}

TCommandResult BookPreReleaseCampaign(TWorld& world, int32_t project, int32_t productKind,
                                      int32_t medium, int32_t area)
{
    if (productKind != ptPlatform)
        return TCommandResult::Refused("", "");
    if (!IsPlatformDesign(world, project))
        return TCommandResult::Refused(MarketingCaption,
                                       "There is no platform design to advertise.");
    // These bounds also protect the CampaignWeeks index below, which is the medium itself, counted
    // from 1.
    if (medium < 1 || medium > PlatformAdMediumCount || area < 0 || area >= PreReleaseAreaCount)
        return TCommandResult::Refused(MarketingCaption, "Choose a medium and an area.");
    TProject& task = world.Projects[project];
    // Each medium has its own week counter, so different media can run side by side for one
    // design.
    if (task.CampaignWeeks[medium] != 0)
        return TCommandResult::Refused(MarketingCaption, "This campaign is already running.");

    const int32_t price = PreReleaseCampaignPrice(medium, area);
    task.CampaignWeeks[medium] = PreReleaseCampaignWeeks(area);
    AddDevelopmentCost(world, price);
    task.Cost += price;
    return TCommandResult::Done();
}
