#pragma once
// The new platform form: the chips on offer, the unit cost and design score
// lines of a chosen design, and the leaders to choose from.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/rules/keyed_item.h"
#include "engine/rules/platform_design.h"

struct TGameRun;
struct TWorld;

struct TNewPlatformEstimate {
    int32_t UnitCost = 0;
    int32_t Score = 0;
    std::string CostLine;  // "Approx. per unit : " cost "$"
    std::string ScoreLine; // the design score's text
};

// The design's unit cost and score with their lines.
TNewPlatformEstimate ComputePlatformCostAndScore(const TWorld& world,
                                                 const TNewPlatformDesign& design);

// The choice of one chip kind (1 CPU, 2 GPU, 4 sound): "None" (key 0), then
// every released chip of the kind as its name and " (" cut at 27, its speed
// index and ")", keyed by its index in the chip table.
std::vector<TKeyedItem> ChipChoiceItems(const TWorld& world, int32_t chipType);
// The three memory sizes of the current year.
std::vector<std::string> RamChoiceItems(const TGameRun& run);

// The chip grid: released chips of the kinds shown (chips of type 3 always),
// sorted by speed index, each as name, speed index, price and kind text.
std::vector<std::array<std::string, 4>> ChipGridRows(const TWorld& world, bool cpus, bool gpus,
                                                     bool spus);

// Sorts grid rows by a column: numerically when the first row's cell is an
// integer, else as text.
void SortChipRows(std::vector<std::array<std::string, 4>>& rows, int column, bool ascending);

// The player's employees who could lead the project: "None" (key 0), then
// each as name and " (Hardware " knowledge ")", keyed by the Employees index.
std::vector<TKeyedItem> LeaderChoiceItems(const TWorld& world);
