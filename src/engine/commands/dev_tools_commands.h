#pragma once
// The tools window's purchases: one step of a development tool licence and
// a copy protection for a platform.

#include <cstdint>

#include "engine/rules/dev_tools_rules.h"
#include "model/command_result.h"

struct TWorld;

// Raises the tool's level for the platform by one, paying its price from the
// cash and booking it as this year's development cost. Refused without a
// platform, at the highest level and when the cash does not cover the price.
TCommandResult UpgradeTool(TWorld& world, int32_t platform, TDevTool tool);

// Refused without a platform (with no message: nothing is bought) and while
// the platform's protection works; a purchase may be offered otherwise.
TCommandResult CheckProtectionPurchase(const TWorld& world, int32_t platform);

// Buys the protection at the price offered: the cash pays it, the strength
// becomes 35..44 (standard) or 89..98 (advanced) and the protection is not
// broken. Refused as CheckProtectionPurchase, and when the cash does not
// cover the price.
TCommandResult BuyProtection(TWorld& world, int32_t platform, TProtection kind, int32_t price);
