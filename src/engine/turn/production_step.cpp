/*
 * Four separate weekly steps change TWorld directly and do not depend on one another. Production
 * fills the warehouse line by line and books its charges through ChargeProduction, so cash and the
 * year's development cost move together. Campaigns trade their remaining weeks for hype rolls, a
 * media date resets the press level, and chip prices are copied into the entry of the current
 * week.
 */
#include "engine/turn/production_step.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/turn/market_globals.h"
#include "engine/turn/turn_helpers.h"
#include "model/code_sets.h"
#include "model/game_ui.h"
#include "model/money_format.h"
#include "model/random.h"
#include "model/rules/calendar_rules.h"
#include "model/rules/inbox.h"
#include "model/rules/warehouse_rules.h"
#include "model/world.h"

namespace {

constexpr int32_t LineUpkeep = 15000;
constexpr int32_t MaxCampaignWeeksPerTurn = 5;

// How rare a hype roll of each advertising medium 1..7 is, and the hype a
// successful roll adds.
struct TCampaignMedium {
    // Passed to the random roll, where 5 or less succeeds, so a smaller Range means hype more
    // often.
    int32_t Range;
    int32_t Hype;
};
constexpr std::array<TCampaignMedium, AdvertisingMediumCount> CampaignMedia = {{
    {700, 1},
    {700, 2},
    {350, 2},
    {500, 3},
    {400, 4},
    {400, 5},
    {300, 7},
}};

// The unit cost of a line's product: a platform's own cost; a key that names
// no platform record has none.
int32_t LineUnitCost(const TWorld& world, int32_t product)
{
    return TPlatformTable::InRange(product) ? world.Platforms[product].UnitCost : 0;
}

// Takes the amount from cash and adds the same amount to the year's development cost; a charge
// made elsewhere would have to do both.
void ChargeProduction(TWorld& world, int64_t amount)
{
    TGameState& state = world.GameState;
    state.Cash -= amount;
    turn::AddToYear(state.YearDevelopmentCost, world.Run.CurrentYear, amount);
}

void RunCampaign(TRandom& random, TProject& project, int32_t medium)
{
    int32_t& weeksLeft = project.CampaignWeeks[medium];
    // A long campaign burns its weeks faster: 7 weeks left gives 7 / 3 + 1 = 3 rolls and leaves 4,
    // while 12 or more gives the full 5. With at least one week left, which the caller checks, the
    // rolls cannot take the count below zero.
    const int32_t rolls = std::min(weeksLeft / 3 + 1, MaxCampaignWeeksPerTurn);
    const TCampaignMedium& kind = CampaignMedia[static_cast<size_t>(medium - 1)];
    for (int32_t roll = 0; roll < rolls; ++roll) {
        --weeksLeft;
        if (random.Next(kind.Range) <= 5)
            Add32(project.Hype, kind.Hype);
    }
}

} // namespace

void CheckProductionLines(TWorld& world)
{
    TGameState& state = world.GameState;
    int32_t output = 0;
    ProductionCapacity(world, output);
    for (int32_t i = 1; i <= AssemblyLineCount; ++i) {
        // Asked again for every line, so the units of earlier lines count.
        if (WarehouseFreeSpace(world) <= 0) {
            if (world.Program.DesktopCheckBoxes.chk_inbox_prod_stopped) {
                AddInboxMail(world.Run, "Production stopped !",
                             "Your storage space is full.\r\nUpgrade your "
                             "warehouse to get more storage space");
                return;
            }
            // Without the mail option the remaining lines are still visited, but each is skipped
            // while the warehouse stays full.
            continue;
        }
        const TAssemblyLine& line = state.AssemblyLines[i];
        if (line.Platform <= 0)
            continue;
        const int32_t product = line.Platform;
        // The whole week's output goes in, even past the space that was left.
        AddToWarehouse(world, product, line.SecondKey, line.Kind, output);
        ChargeProduction(world, LineUpkeep);
        // Multiplied in 64 bits, since cost times output could pass the 32-bit range before
        // Clamp32 sees it.
        const int32_t unitsCost = Clamp32(int64_t{LineUnitCost(world, product)} * output);
        if (TPlatformTable::InRange(product))
            Add32(world.Platforms[product].ProductionSpending, unitsCost);
        ChargeProduction(world, unitsCost);
    }
}

void CheckNewMedia(TWorld& world)
{
    CheckNewMedia(world, world.Run.CurrentYear, world.Run.CurrentWeek);
}

void CheckNewMedia(TWorld& world, int32_t year, int32_t week)
{
    for (const TStorageMedium& medium : StorageMedia) {
        if (medium.Year != year || medium.Week != week)
            continue;
        // A game that has ended tells the player nothing more.
        if (!world.Run.CatchingUp() && !world.Run.TerminateRequested)
            ShowDialogBox("New Media",
                          "New media(s), " + std::string(medium.Name) +
                              ", is so popular that you have to switch you production line to "
                              "these media(s). Lines production level will be reset to 1.",
                          false);
        world.GameState.PressLevel = 1;
        // The first medium dated to this week ends the search, so one call shows at most one
        // dialog.
        return;
    }
}

void UpdateAdvertisingHype(TWorld& world)
{
    for (TProject& project : world.Projects)
        for (int32_t medium = 1; medium <= AdvertisingMediumCount; ++medium)
            if (project.CampaignWeeks[medium] > 0)
                RunCampaign(world.Random, project, medium);
}

void RecordChipPriceHistory(TWorld& world)
{
    // The week is the index into PriceHistory, so a week outside 1..52 records nothing.
    if (world.Run.CurrentWeek < 1 || world.Run.CurrentWeek > 52)
        return;
    for (TChip& chip : world.Chips)
        chip.PriceHistory[world.Run.CurrentWeek] = chip.Price;
}
