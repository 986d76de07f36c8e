/*
 * Copies the factory's state into the texts and flags of the assembly screen without changing the
 * world. FactoryAssemblyView first takes the capacity figures from the production and warehouse
 * rules, then fills the line strips, then lists the products that are platforms, with their stock
 * from AssemblyProductItemText.
 */
#include "engine/views/factory_assembly_view.h"

#include <algorithm>

#include "model/code_sets.h"
#include "model/rules/name_lookups.h"
#include "model/rules/warehouse_rules.h"
#include "model/world.h"

namespace {

constexpr int32_t MaxLineLevel = 5;
constexpr int32_t AssemblyLinesPerFactoryLevel = 3;

// For an entry of kind ptPlatform the Year field carries the platform number, hence the range test
// on it.
bool RefersToPlatform(const TProductRef& product)
{
    return product.Kind == ptPlatform && TPlatformTable::InRange(product.Year);
}

} // namespace

std::string AssemblyProductItemText(const TWorld& world, int32_t platform)
{
    return PlatformNameOf(world, platform) +
           "   (Stock : " + std::to_string(WarehouseStock(world, platform, 0, ptPlatform)) + ")";
}

TFactoryAssemblyView FactoryAssemblyView(const TWorld& world)
{
    const TGameState& state = world.GameState;
    TFactoryAssemblyView view;
    view.BMPButton3Enabled = state.FactoryLineLevel < MaxLineLevel;
    view.BMPButton3Caption = "Upgrade(" + std::to_string(state.FactoryLineLevel) + ")";

    int32_t perLine = 0;
    // ProductionCapacity also fills perLine, so it has to run before LBL_info3 is written.
    const int32_t total = ProductionCapacity(world, perLine);
    view.LBL_info1 = std::to_string(total);
    view.LBL_info3 = std::to_string(perLine);
    view.LBL_info2 = std::to_string(LineWorkersNeeded(world));
    view.LBL_storage =
        std::to_string(WarehouseFreeSpace(world)) + "/" + std::to_string(WarehouseCapacity(world));

    // Factory level 2 shows 6 lines. The cap keeps a higher level from passing the number of
    // strips.
    const int32_t visible =
        std::min<int32_t>(AssemblyLinesPerFactoryLevel * state.FactoryLevel, AssemblyLineStrips);
    for (int32_t line = 1; line <= AssemblyLineStrips; ++line) {
        TAssemblyLineStrip& strip = view.Lines[line - 1];
        strip.Visible = line <= visible;
        const int32_t platform = state.AssemblyLines[line].Platform;
        strip.Assigned = platform > 0;
        // A platform number above the table still counts as assigned, but the strip keeps its
        // default caption.
        if (strip.Assigned && TPlatformTable::InRange(platform))
            strip.Label = world.Platforms[platform].Name.Str();
    }

    for (int32_t entry = 1; entry <= MaxProducts; ++entry) {
        const TProductRef& product = state.Products[entry];
        // The item keeps the index into Products, not the platform number, so a choice leads back
        // to the product entry.
        if (RefersToPlatform(product))
            view.ListBox1.push_back({AssemblyProductItemText(world, product.Year), entry});
    }
    return view;
}
