#pragma once
// The one bound of a monthly wage. Every raise stops at it, the hiring takes
// no offer above it, and a saved game holding more is refused at loading, so
// a wage the game reaches always loads. The bound keeps a year of payroll
// over the whole staff far within the cash's range.

#include <algorithm>
#include <cstdint>

constexpr int32_t MaxWage = 1000000000;

// The wage held within 0..MaxWage.
constexpr int32_t BoundedWage(int64_t wage)
{
    return static_cast<int32_t>(std::clamp<int64_t>(wage, 0, MaxWage));
}
