/*
 * Discards one stored product for money and builds the question asked beforehand. The record is
 * tested, paid for, emptied and then packed away, in that order.
 */
#include "engine/commands/warehouse_commands.h"

#include <algorithm>

#include "engine/turn/turn_helpers.h"
#include "model/rules/warehouse_rules.h"
#include "model/world.h"

TCommandResult DiscardStock(TWorld& world, int32_t record)
{
    if (record < 1 || record > MaxWarehouseItems || world.GameState.Warehouse[record].Year <= 0)
        return TCommandResult::Refused("Storage", "Choose a stored product to discard.");
    TGameState& state = world.GameState;
    TStockItem& item = state.Warehouse[record];
    // Read before the record is reset, since item refers to the record itself. 250 units pay 250,
    // and -3 units pay 0.
    const int64_t payment = std::max<int32_t>(item.Units, 0);
    item = TStockItem{};
    state.Cash += payment;
    turn::AddToYear(state.YearIncome, world.Run.CurrentYear, payment);
    CompactWarehouse(world);
    return TCommandResult::Done();
}

std::string DiscardQuestionText(const std::string& item, const std::string& stock)
{
    return "Discard selceted inventory : " + item + ". You get " + stock;
}
