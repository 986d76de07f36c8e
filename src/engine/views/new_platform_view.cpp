/*
 * Supplies the new platform form with its choice lists, chip grid and estimate lines. The choice
 * lists skip table entries that do not qualify, so a list position does not match a table index;
 * each item carries that index as its key, and key 0 is free for "None" because the tables are
 * read from 1. The chip grid has no keys, only text cells, which SortChipRows can reorder
 * afterwards.
 */
#include "engine/views/new_platform_view.h"

#include <algorithm>

#include "model/rules/scales.h"
#include "model/text_helpers.h"
#include "model/world.h"

namespace {

const char* KindText(uint8_t type)
{
    switch (type) {
    case 1:
        return "CPU";
    case 2:
        return "GPU";
    case 3:
        return "All";
    case 4:
        return "SPU";
    default:
        return "";
    }
}

} // namespace

TNewPlatformEstimate ComputePlatformCostAndScore(const TWorld& world,
                                                 const TNewPlatformDesign& design)
{
    // Both figures come from the shared design rules; only their wording is added here.
    const TPlatformCostAndScore figures = PlatformCostAndScore(world, design);
    TNewPlatformEstimate estimate;
    estimate.UnitCost = figures.UnitCost;
    estimate.Score = figures.Score;
    estimate.CostLine = "Approx. per unit : " + std::to_string(estimate.UnitCost) + "$";
    DesignScoreText(estimate.Score, estimate.ScoreLine);
    return estimate;
}

std::vector<TKeyedItem> ChipChoiceItems(const TWorld& world, int32_t chipType)
{
    std::vector<TKeyedItem> items{{"None", 0}};
    for (int32_t chip = 1; chip <= MaxChips; ++chip) {
        const TChip& record = world.Chips[chip];
        if (record.Released == 0 || record.ChipType != chipType || record.Name.View().empty())
            continue;
        // The cut is made before the speed index is added, so a long name can never push the index
        // or the closing bracket out. Names of up to 25 characters keep the whole " (".
        const std::string named = (record.Name.Str() + " (").substr(0, 27);
        items.push_back({named + std::to_string(record.SpeedIndex) + ")", chip});
    }
    return items;
}

std::vector<std::string> RamChoiceItems(const TGameRun& run)
{
    std::vector<std::string> items;
    for (int32_t grade = 0; grade <= 2; ++grade) {
        std::string text;
        RamSizeText(run, 0, grade, text);
        items.push_back(text);
    }
    return items;
}

std::vector<std::array<std::string, 4>> ChipGridRows(const TWorld& world, bool cpus, bool gpus,
                                                     bool spus)
{
    struct Row {
        int32_t speed;
        std::array<std::string, 4> cells;
    };
    std::vector<Row> rows;
    for (int32_t chip = 1; chip <= MaxChips; ++chip) {
        const TChip& record = world.Chips[chip];
        if (record.Released == 0 || record.Name.View().empty())
            continue;
        // Type 3 passes whatever the three flags say, so the grid can have rows even with all of
        // them off.
        const bool shown = (record.ChipType == 1 && cpus) || (record.ChipType == 2 && gpus) ||
                           (record.ChipType == 4 && spus) || record.ChipType == 3;
        if (!shown)
            continue;
        rows.push_back({record.SpeedIndex,
                        {record.Name.Str(), std::to_string(record.SpeedIndex),
                         std::to_string(record.Price), KindText(record.ChipType)}});
    }
    // Sorting uses the number kept beside the cells, since as text "100" would come before "20".
    // Chips of equal speed stay in table order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row& a, const Row& b) { return a.speed < b.speed; });
    std::vector<std::array<std::string, 4>> cells;
    for (const Row& row : rows)
        cells.push_back(row.cells);
    return cells;
}

void SortChipRows(std::vector<std::array<std::string, 4>>& rows, int column, bool ascending)
{
    // The empty check must come first, because the first row is read below to choose the kind of
    // comparison.
    if (rows.empty() || column < 0 || column > 3)
        return;
    const size_t col = static_cast<size_t>(column);
    // The first row decides for the whole column, so every comparison in one sort uses the same
    // rule.
    const bool numeric = IsIntegerText(rows.front()[col]);
    auto key = [&](const std::array<std::string, 4>& row) {
        int64_t value = 0;
        ParseWholeNumber(row[col], value);
        return value;
    };
    std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
        if (numeric)
            return ascending ? key(a) < key(b) : key(b) < key(a);
        // Descending order swaps the operands instead of negating the result. Equal cells then
        // still compare as equal, which std::stable_sort requires, and keep their previous order
        // in both directions.
        return ascending ? a[col] < b[col] : b[col] < a[col];
    });
}

std::vector<TKeyedItem> LeaderChoiceItems(const TWorld& world)
{
    std::vector<TKeyedItem> items{{"None", 0}};
    for (int32_t employee = 1; employee <= MaxEmployees; ++employee) {
        const TEmployee& person = world.Employees[employee];
        // Only named employees of the player are offered; the Hardware value is shown but does not
        // filter or sort them.
        if (person.WorksForPlayer == 0 || person.Name.View().empty())
            continue;
        items.push_back(
            {person.Name.Str() + " (Hardware " + std::to_string(person.Hardware) + ")", employee});
    }
    return items;
}
