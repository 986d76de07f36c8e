/*
 * Fills a platform design chip by chip and later turns the finished design into a project.
 * Choosing a chip checks it against the market and writes it into the design; committing relies on
 * those choices and copies the chips, prices and scores the design already holds. The commit makes
 * its checks first, then takes a task slot, fills the platform record, works out popularity,
 * appeal and hype, and ties the design team to the slot. Only the effect of the extras is random.
 */
#include "engine/commands/platform_design_commands.h"

#include <algorithm>

#include "engine/platform_design/chip_choice.h"
#include "model/code_sets.h"
#include "model/random.h"
#include "model/rules/news_rules.h"
#include "model/rules/platform_rules.h"
#include "model/rules/project_rules.h"
#include "model/rules/team_rules.h"
#include "model/world.h"

namespace {

constexpr size_t PlatformNameLength = 25;

// Both CPU slots accept the same chip type, so the same chip can serve as first and second CPU.
uint8_t ChipTypeOf(TDesignChipSlot slot)
{
    switch (slot) {
    case TDesignChipSlot::Gpu:
        return dcGpu;
    case TDesignChipSlot::Spu:
        return dcSpu;
    default:
        return dcCpu;
    }
}

// Returns a reference into the design, so the caller can assign the chosen chip through it.
int32_t& ChipField(TPlatformDesign& design, TDesignChipSlot slot)
{
    switch (slot) {
    case TDesignChipSlot::Gpu:
        return design.DesignGpu;
    case TDesignChipSlot::Cpu1:
        return design.DesignCpu1;
    case TDesignChipSlot::Cpu2:
        return design.DesignCpu2;
    default:
        return design.DesignSpu;
    }
}

bool IsFreeDesignTeam(const TWorld& world, int32_t team)
{
    // The range test guards the lookups after it. Task holds the slot the team works on, and 0
    // means it is free.
    return team >= 1 && team <= TeamCount && TeamSize(world, team) > 0 &&
           world.GameState.Teams[team].Task == 0;
}

// One extra sold with the platform makes it more popular and appealing.
void AddExtraAppeal(TRandom& random, TPlatform& platform)
{
    // Adds 2 to 5 popularity and 4 to 6 appeal, with the popularity drawn first.
    platform.Popularity += 2 + random.Next(4);
    platform.Appeal += 4 + random.Next(3);
}

} // namespace

TCommandResult ChooseDesignChip(const TWorld& world, TPlatformDesign& design, TDesignChipSlot slot,
                                int32_t chip)
{
    // The range test comes first because the index is used right after it.
    if (chip < 1 || chip > MaxChips || !world.Chips[chip].Released ||
        world.Chips[chip].ChipType != ChipTypeOf(slot))
        return TCommandResult::Refused("Unknown chip", "This chip is not on the market.");
    // Sound chips skip this test, so one with an unreadable bit width can still be chosen.
    if (slot != TDesignChipSlot::Spu && !ChipBits(world, chip))
        return TCommandResult::Refused("Unknown chip width",
                                       "The bit width \"" + world.Chips[chip].Bits.Str() +
                                           "\" of " + world.Chips[chip].Name.Str() +
                                           " is not a whole number. Please choose another chip.");
    // Written only after both checks, so a refused choice keeps the chip picked before.
    ChipField(design, slot) = chip;
    return TCommandResult::Done();
}

TCommandResult CommitPlatformDesign(TWorld& world, const TPlatformDesign& design,
                                    const std::string& name, int32_t gamesRows, int32_t week,
                                    int32_t& slot)
{
    slot = 0;
    // Only the presence of a CPU is tested here; the type and release of the chips are checked in
    // ChooseDesignChip.
    if (design.DesignCpu1 <= 0)
        return TCommandResult::Refused("Choose a CPU",
                                       "Please choose a Main CPU for the project\r\nChoose a CPU "
                                       "in the box CPU in the upper right corner.");
    if (!IsPlatformNameFree(world, name))
        return TCommandResult::Refused("Invalid Platform name",
                                       "Please choose another platform name\r\nYou can write a "
                                       "platform name in the field located located in the top "
                                       "middle");
    if (!IsFreeDesignTeam(world, design.DesignTeam))
        return TCommandResult::Refused(
            "No team selected", "The platform needs a free design team. Nothing was started.");
    // The last check before anything is written. From here on the function runs through to
    // success.
    if (!HasFreeProjectSlot(world))
        return TCommandResult::Refused(TaskTableFullCaption, TaskTableFullText);

    slot = CreateProject(world, "New platform", pkPlatform, psNew, design.DesignWork, 0,
                         design.DesignTeam);
    TProject& project = world.Projects[slot];
    project.ImproveAnswer = 0;
    project.Improving = 0;
    project.Hype = 0;
    for (int32_t medium = 1; medium <= 7; ++medium)
        project.CampaignWeeks[medium] = 0;
    project.Finished = 0;

    TPlatform& platform = project.Platform;
    platform.Name.Assign(name.substr(0, std::min(name.size(), PlatformNameLength)));
    // A computer design is stored as a computer, a console as a console.
    platform.Kind = design.DesignPlatformType == 2 ? 1 : 0;
    // The record is cleared field by field, not replaced as a whole. A new platform field needs
    // its own line here, or it keeps whatever CreateProject left in the slot.
    platform.SelfIndex = 0;
    platform.Piracy = 0;
    platform.LowSalesWeeks = 0;
    platform.LossWeeks = 0;
    platform.Stopped = 0;
    platform.Reserved40 = 0;
    platform.Reserved236 = 0;
    platform.StillInUse = 100;
    platform.Bits = design.PlatformBits;
    platform.MainCpu = design.DesignCpu1;
    platform.SecondCpu = design.DesignCpu2;
    platform.Gpu = design.DesignGpu;
    platform.Spu = design.DesignSpu;
    platform.Ram = design.DesignMemory;
    // With a board at 50, software at 20 and hardware at 10 the extras are 80. Chips at 60 then
    // give a price of 60 + 80 + 300 = 440 and a score of 100 - 88 = 12.
    const int32_t extras =
        design.BoardAndExtrasPrice + design.SoftwareBundlePrice + design.HardwareBundlePrice;
    platform.Price = design.ChipsPrice + extras + 300;
    platform.UnitCost = extras;
    // The bundle part is at least 1 when neither bundle scores. Bundle scores of 4 and 3 give 10 /
    // 3 = 3, and the chip score is added on top.
    platform.TechLevel =
        (design.SoftwareBundleScore + design.HardwareBundleScore + 3) / 3 + design.ChipDesignScore;
    platform.Score = 100 - platform.Price / 5;
    platform.Popularity = 10;
    platform.Appeal = 0;
    platform.PlayerMade = 1;
    platform.ReleaseWeek = 0;
    platform.ReleaseYear = 0;
    platform.OnMarket = 0;
    platform.WeeksOnMarket = 0;
    platform.GameCount = 0;
    platform.UnitsSold = 0;
    platform.MakerCash = 0;
    platform.ProductionSpending = 0;
    platform.ShowInterest = 0;
    platform.AdWeeksLeft = 0;
    platform.UnitsInStock = 0;
    for (int32_t region = 1; region <= 3; ++region)
        platform.WeekSales[region] = 0;
    // Deals are numbered from 1, like the regions above.
    for (int32_t deal = 1; deal <= 10; ++deal)
        platform.PublisherDeals[deal] = {};
    platform.ScoreRank = 255;
    platform.PrevMarketRank = 255;
    platform.Extra1 = design.ControllerBundle != bcNone ? 1 : 0;
    platform.Extra2 = 0;
    platform.BundleGameYear = 0;
    platform.BundleGameRow = 0;
    // A year above 0 marks a bundled game, and year and row together point to it. Without one all
    // three fields stay 0.
    if (design.BundleGameYear > 0) {
        platform.Extra2 = 1;
        platform.BundleGameYear = design.BundleGameYear;
        platform.BundleGameRow = design.BundleGameRow;
    }

    // Many games on the market make a new platform harder to notice.
    if (gamesRows / 60 > platform.GameCount) {
        platform.UnitsSold /= 2;
        platform.Popularity /= 2;
        platform.Appeal /= 2;
    }
    // GameCount was set to 0 above, so 60 rows halve once and 180 rows halve twice: popularity
    // goes from 10 to 5 and then to 2. Sales and appeal are still 0 here, so the halving leaves
    // them unchanged.
    if (gamesRows / 180 > platform.GameCount) {
        platform.UnitsSold /= 2;
        platform.Popularity /= 2;
        platform.Appeal /= 2;
    }
    // Extras come after the halving and keep their full effect however long the games list is.
    if (platform.Extra1)
        AddExtraAppeal(world.Random, platform);
    if (platform.Extra2)
        AddExtraAppeal(world.Random, platform);
    // Without extras and with few games, popularity 10 gives 3 hype. One extra that adds 3
    // popularity and 6 appeal gives 13 / 3 + 6 / 2 = 7.
    if (platform.Popularity > 3)
        project.Hype += platform.Popularity / 3;
    if (platform.Appeal > 2)
        project.Hype += platform.Appeal / 2;

    // Marks the team as busy, so IsFreeDesignTeam turns it down for another design while this task
    // stands.
    world.GameState.Teams[design.DesignTeam].Task = slot;
    // Reads the name back from the platform, so the milestone shows it as stored, after the cut.
    AddCompanyMilestone(world, week, "New Platform " + platform.Name.Str() + " development begun");
    return TCommandResult::Done();
}
