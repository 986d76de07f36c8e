#pragma once
// The publishing changes: publishing a finished game in-house, and the
// publishing department page's lines, levels, staff and sale.

#include <cstdint>

#include "model/command_result.h"

struct TWorld;

// The company value of TGameEntry.Company for a game published in-house.
inline constexpr int16_t InHousePublisher = 9999;

// Publishes the game of the task in-house on the production line (1..4):
// the game is the player's own (no share, no output, one more hype point)
// and the line is booked for it. Refused when the task holds no game, when
// the game already has a publisher, without a publishing department, and
// for a line that is not open or already in use.
TCommandResult PublishInHouse(TWorld& world, int32_t slot, int32_t line);

// The first open line that is not in use, or 0.
int32_t FreeInHouseLine(const TWorld& world);

// Buys one more production line: refused without the cash ("Not enough
// cash") and, with the cash, when the staff or the department cannot run
// another line ("Not available", naming what is missing).
TCommandResult BuyPublishingLine(TWorld& world);

// Whether the lines' output level can be raised: below level 4 and with
// more cash than the price.
TCommandResult CheckPublisherOutputUpgrade(const TWorld& world);
// Raises the output level, pays and recomputes the lines' output.
TCommandResult UpgradePublisherOutput(TWorld& world);
// The same for the production level, which sets the media cost.
TCommandResult CheckPressUpgrade(const TWorld& world);
TCommandResult UpgradePressLevel(TWorld& world);

// Starts a stopped line that has a product; stops it otherwise.
TCommandResult TogglePublishingLine(TWorld& world, int32_t line);
// Puts the game of the year and row on the line (1..4) and starts it.
TCommandResult PutProductOnLine(TWorld& world, int32_t line, int32_t year, int32_t row);
TCommandResult SetLineInhouseOnly(TWorld& world, int32_t line, bool inhouseOnly);

// Whether the staff without the member still runs the lines bought: the
// staff skill less his whole publishing experience must reach 70, 40 or 15
// with 4, 3 or 2 lines. Anyone not on the staff passes.
bool CanFirePublisherEmployee(const TWorld& world, int32_t employee);
TCommandResult CheckFirePublisherEmployee(const TWorld& world, int32_t employee);
// Takes the member off the publishing staff and the payroll: refused with
// no member selected, for the player and when the lines need him.
TCommandResult FirePublisherEmployee(TWorld& world, int32_t employee);

// Refused while any line runs.
TCommandResult CheckSellPublisherDepartment(const TWorld& world);
// Sells the department for its value (returned in value): one line, output
// level 1, no building, every staff member but the player gone.
TCommandResult SellPublisherDepartment(TWorld& world, int64_t& value);
