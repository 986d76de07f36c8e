#include "engine/views/new_platform_view.h"

#include <algorithm>
#include <cmath>

#include "model/rules/scales.h"
#include "model/text_helpers.h"
#include "model/world.h"

namespace {

const TChip* ChipIfAny(const TWorld& world, int32_t chip)
{
    if (chip < 1 || chip > MaxChips)
        return nullptr;
    return &world.Chips[chip];
}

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
    const TGameState& state = world.GameState;
    int64_t speed = state.TopCpuSpeed / 2;
    int64_t cost = 0;
    for (int32_t chip : {design.MainCpu, design.Gpu, design.Spu})
        if (const TChip* record = ChipIfAny(world, chip)) {
            speed += record->SpeedIndex;
            cost += record->Price;
        }
    if (const TChip* second = ChipIfAny(world, design.SecondCpu)) {
        speed += second->SpeedIndex / 2;
        cost += second->Price;
    }
    if (design.RamGrade >= 0) {
        cost += (design.RamGrade + 1) * 10 * (cost / 100);
        speed -= speed / (design.RamGrade + 3);
    }
    cost -= (cost / 100) * (5 * state.FactoryLevel + 10);
    cost += 50 * state.GameLevel + 100;
    if (design.BundleController)
        cost += 15;
    if (design.BundleGame)
        cost += 15;
    if (state.PackagingCenterLevel > 0)
        cost -= 15 * int64_t{state.PackagingCenterLevel};

    TNewPlatformEstimate estimate;
    estimate.UnitCost = static_cast<int32_t>(std::clamp<int64_t>(cost, INT32_MIN, INT32_MAX));
    const double top = double(state.TopCpuSpeed) + state.TopGpuSpeed + state.TopSoundSpeed;
    // A design with no speed, or a world without top speeds, scores nothing
    // rather than dividing by zero.
    if (speed > 0 && top > 0) {
        const double score = 1000.0 / (top / double(speed));
        estimate.Score = static_cast<int32_t>(std::clamp(std::nearbyint(score), 0.0, 1.0e9));
    }
    estimate.CostLine = "Approx. per unit : " + std::to_string(estimate.UnitCost) + "$";
    DesignScoreText(estimate.Score, estimate.ScoreLine);
    return estimate;
}

bool LeaderFitsPlatform(int32_t score, int32_t hardware)
{
    if (score < 900)
        return true;
    int32_t needed = 50;
    if (score >= 1200)
        needed = 90;
    else if (score >= 1100)
        needed = 80;
    else if (score >= 1050)
        needed = 70;
    else if (score >= 1000)
        needed = 60;
    return hardware >= needed;
}

std::vector<TKeyedItem> ChipChoiceItems(const TWorld& world, int32_t chipType)
{
    std::vector<TKeyedItem> items{{"None", 0}};
    for (int32_t chip = 1; chip <= MaxChips; ++chip) {
        const TChip& record = world.Chips[chip];
        if (record.Released == 0 || record.ChipType != chipType || record.Name.View().empty())
            continue;
        const std::string named = (record.Name.Str() + " (").substr(0, 27);
        items.push_back({named + std::to_string(record.SpeedIndex) + ")", chip});
    }
    return items;
}

std::vector<std::string> RamChoiceItems()
{
    std::vector<std::string> items;
    for (int32_t grade = 0; grade <= 2; ++grade) {
        std::string text;
        RamSizeText(0, grade, text);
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
        const bool shown = (record.ChipType == 1 && cpus) || (record.ChipType == 2 && gpus) ||
                           (record.ChipType == 4 && spus) || record.ChipType == 3;
        if (!shown)
            continue;
        rows.push_back({record.SpeedIndex,
                        {record.Name.Str(), std::to_string(record.SpeedIndex),
                         std::to_string(record.Price), KindText(record.ChipType)}});
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row& a, const Row& b) { return a.speed < b.speed; });
    std::vector<std::array<std::string, 4>> cells;
    for (const Row& row : rows)
        cells.push_back(row.cells);
    return cells;
}

void SortChipRows(std::vector<std::array<std::string, 4>>& rows, int column, bool ascending)
{
    if (rows.empty() || column < 0 || column > 3)
        return;
    const size_t col = static_cast<size_t>(column);
    const bool numeric = IsIntegerText(rows.front()[col]);
    auto key = [&](const std::array<std::string, 4>& row) {
        int64_t value = 0;
        ParseWholeNumber(row[col], value);
        return value;
    };
    std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
        if (numeric)
            return ascending ? key(a) < key(b) : key(b) < key(a);
        return ascending ? a[col] < b[col] : b[col] < a[col];
    });
}

std::vector<TKeyedItem> LeaderChoiceItems(const TWorld& world)
{
    std::vector<TKeyedItem> items{{"None", 0}};
    for (int32_t employee = 1; employee <= MaxEmployees; ++employee) {
        const TEmployee& person = world.Employees[employee];
        if (person.WorksForPlayer == 0 || person.Name.View().empty())
            continue;
        items.push_back(
            {person.Name.Str() + " (Hardware " + std::to_string(person.Hardware) + ")", employee});
    }
    return items;
}
