#pragma once
// What the publishing department's lines and levels cost and what the
// department sells for: the publishing page shows the prices, the
// department's commands charge them.

#include <cstdint>

struct TGameState;

// Lines the publishing staff can run with the staff skill.
int32_t LinesStaffCanRun(int32_t staffSkill);
int64_t NewLinePrice(int32_t year);
int64_t OutputUpgradePrice(const TGameState& state);
int64_t PressUpgradePrice(const TGameState& state);
int64_t DepartmentSaleValue(const TGameState& state);
