#include "engine/views/factory_assembly_view.h"

#include <algorithm>

#include "model/code_sets.h"
#include "model/rules/name_lookups.h"
#include "model/rules/warehouse_rules.h"
#include "model/text_helpers.h"
#include "model/world.h"

namespace {

constexpr int32_t MaxLineLevel = 5;
constexpr int32_t LinesPerFactoryLevel = 3;
// Blanks that push the entry number past the list's right edge.
constexpr size_t EntryFillerBlanks = 66;

bool IsPlatformProduct(const TProductRef& product)
{
    return product.Kind == ptPlatform && TPlatformTable::InRange(product.Year);
}

} // namespace

std::string AssemblyProductItemText(const TWorld& world, int32_t entry, int32_t platform)
{
    return PlatformNameOf(world, platform) +
           "   (Stock : " + std::to_string(WarehouseStock(world, platform, 0, ptPlatform)) + ")" +
           std::string(EntryFillerBlanks, ' ') + ";" + std::to_string(entry);
}

int32_t AssemblyProductItemEntry(const std::string& itemText)
{
    const std::string field = GetField(itemText, 2, ";");
    if (field.empty() || field.size() > 9 ||
        !std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    return std::stoi(field);
}

TFactoryAssemblyView FactoryAssemblyView(const TWorld& world)
{
    const TGameState& state = world.GameState;
    TFactoryAssemblyView view;
    view.BMPButton3Enabled = state.FactoryLineLevel < MaxLineLevel;
    view.BMPButton3Caption = "Upgrade(" + std::to_string(state.FactoryLineLevel) + ")";

    int32_t perLine = 0;
    const int32_t total = ProductionCapacity(world, perLine);
    view.LBL_info1 = std::to_string(total);
    view.LBL_info3 = std::to_string(perLine);
    view.LBL_info2 = std::to_string(LineWorkersNeeded(world));
    view.LBL_storage =
        std::to_string(WarehouseFreeSpace(world)) + "/" + std::to_string(WarehouseCapacity(world));

    const int32_t visible =
        std::min<int32_t>(LinesPerFactoryLevel * state.FactoryLevel, AssemblyLineStrips);
    for (int32_t line = 1; line <= AssemblyLineStrips; ++line) {
        TAssemblyLineStrip& strip = view.Lines[line - 1];
        strip.Visible = line <= visible;
        const int32_t platform = state.AssemblyLines[line].Platform;
        strip.Assigned = platform > 0;
        if (strip.Assigned && TPlatformTable::InRange(platform))
            strip.Label = world.Platforms[platform].Name.Str();
    }

    for (int32_t entry = 1; entry <= MaxProducts; ++entry) {
        const TProductRef& product = state.Products[entry];
        if (IsPlatformProduct(product))
            view.ListBox1.push_back({AssemblyProductItemText(world, entry, product.Year), entry});
    }
    return view;
}
