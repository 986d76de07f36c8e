/*
 * Turns warehouse records into display text. StorageView walks the records in order, skips those
 * that fit neither product shape, and asks StorageItemText for the label of the rest. Both
 * functions test Game and Kind in the same way, so a change to what counts as a game or a platform
 * must be made in both.
 */
#include "engine/views/storage_view.h"

#include "model/code_sets.h"
#include "model/rules/name_lookups.h"
#include "model/rules/warehouse_rules.h"
#include "model/world.h"

std::string StorageItemText(const TWorld& world, int32_t record)
{
    if (record < 1 || record > MaxWarehouseItems)
        return {};
    const TStockItem& item = world.GameState.Warehouse[record];
    if (item.Year <= 0)
        return {};
    if (item.Game > 0 && item.Kind == ptGame) {
        if (!TGameTable::InRange(item.Year) || item.Game > GameRowsPerYear)
            return {};
        const TGameEntry& game = world.Games[item.Year][item.Game];
        std::string text = game.Title.Str() + "/" + PlatformNameOf(world, game.Platform);
        if (text.size() > StorageItemWidth)
            text.resize(StorageItemWidth);
        return text;
    }
    // A platform record carries the platform number in Year and leaves Game at zero or below.
    if (item.Game <= 0 && item.Kind == ptPlatform)
        return PlatformNameOf(world, item.Year);
    return {};
}

TStorageView StorageView(const TWorld& world)
{
    const int64_t free = WarehouseFreeSpace(world);
    TStorageView view;
    view.LBL_storage = std::to_string(free);
    view.LBL_max_storage = std::to_string(WarehouseCapacity(world));
    view.Label3 = "Software units: " + std::to_string(free);
    // The kind code ptPlatform doubles as the divisor, and the remainder is dropped: 11 free units
    // show as 2 hardware units.
    view.Label2 = "Hardware units: " + std::to_string(free / ptPlatform);
    for (int32_t record = 1; record <= MaxWarehouseItems; ++record) {
        const TStockItem& item = world.GameState.Warehouse[record];
        if (item.Year <= 0)
            continue;
        const bool game = item.Game > 0 && item.Kind == ptGame;
        const bool platform = item.Game <= 0 && item.Kind == ptPlatform;
        if (!game && !platform)
            continue;
        view.Rows.push_back({StorageItemText(world, record), std::to_string(item.Units),
                             std::to_string(record), record});
    }
    return view;
}
