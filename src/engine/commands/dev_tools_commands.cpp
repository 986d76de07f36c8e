/*
 * Sells tool levels and copy protections for one platform. Each purchase checks the platform, then
 * the offer, then the cash, and changes the world after the last check, so a refusal leaves money
 * and random sequence alone.
 */
#include "engine/commands/dev_tools_commands.h"

#include "model/random.h"
#include "model/rules/finance_rules.h"
#include "model/world.h"

namespace {

// Widened to 64 bits before the sign change, because the lowest int32_t has no positive
// counterpart. A shortfall of -250 reads as 250 missing.
TCommandResult NotEnoughMoney(int32_t shortfall)
{
    // The shortfall comes negative (cash less price); the player reads the
    // amount missing.
    return TCommandResult::Refused("Not enough money",
                                   "You do not have enough money to buy this tool\r\n"
                                   "You are missing :" +
                                       std::to_string(-static_cast<int64_t>(shortfall)));
}

} // namespace

TCommandResult UpgradeTool(TWorld& world, int32_t platform, TDevTool tool)
{
    if (platform < 1 || platform > MaxPlatforms)
        return TCommandResult::Refused("Choose a valid platform",
                                       "You need to choose a valid platform");
    TGameState& state = world.GameState;
    // Copied by value: the price is that of the step away from this old level, and the new level
    // is written once the cash has paid.
    const int32_t level = ToolLevel(state, tool, platform);
    if (level >= MaxToolLevel)
        return TCommandResult::Refused("No better product", "Theres no better product available.");
    const int32_t factor =
        ToolAgeFactor(world.Run.CurrentYear, world.Platforms[platform].ReleaseYear);
    const int32_t price = ToolUpgradePrice(tool, level, factor);
    int32_t shortfall = 0;
    if (!CanAfford(world, price, shortfall))
        return NotEnoughMoney(shortfall);
    state.Cash -= price;
    if (world.Run.CurrentYear >= FirstStatYear && world.Run.CurrentYear <= LastStatYear)
        state.YearDevelopmentCost[world.Run.CurrentYear] += price;
    ToolLevel(state, tool, platform) = static_cast<uint8_t>(level + 1);
    return TCommandResult::Done();
}

TCommandResult CheckProtectionPurchase(const TWorld& world, int32_t platform)
{
    if (platform < 1 || platform > MaxPlatforms)
        return TCommandResult::Refused("", "");
    if (ProtectionWorking(world, platform))
        return TCommandResult::Refused("Protection exists",
                                       "You Already have protection for this platfom");
    return TCommandResult::Done();
}

TCommandResult BuyProtection(TWorld& world, int32_t platform, TProtection kind, int32_t price)
{
    // Asked again here, so a purchase holds to the same rules as the offer.
    TCommandResult allowed = CheckProtectionPurchase(world, platform);
    if (!allowed.Ok)
        return allowed;
    int32_t shortfall = 0;
    if (!CanAfford(world, price, shortfall))
        return NotEnoughMoney(shortfall);
    world.GameState.Cash -= price;
    TAntiPiracy& protection = world.GameState.AntiPiracy[platform];
    // The draw adds 0 to 9, so a standard protection ends at 35 to 44. It comes after the
    // refusals, which therefore use up no random number.
    protection.Level = (kind == TProtection::Advanced ? 89 : 35) + world.Random.Next(10);
    protection.Cracked = 0;
    return TCommandResult::Done();
}
