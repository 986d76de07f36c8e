#pragma once
// Small helpers the weekly steps share.

#include <string>
#include <string_view>

#include "model/game_state.h"
#include "model/money_format.h"

namespace turn {

// The yearly figure of a year, or nullptr for a year the statistics do not
// keep (they cover 1980..2030).
inline int32_t* YearFigure(TYearFigures& figures, int32_t year)
{
    return TYearFigures::InRange(year) ? &figures[year] : nullptr;
}

// figures[year] += amount, for a year the statistics keep.
inline void AddToYear(TYearFigures& figures, int32_t year, int64_t amount)
{
    if (int32_t* figure = YearFigure(figures, year))
        Add32(*figure, amount);
}

// The tax percentage of a region of the locations table (its "tax" column);
// 0 for a region outside 1..9.
int32_t RegionTaxPercent(int32_t region);

// A decimal number of a constant text table; 0 for text that is not one.
int32_t TableNumber(std::string_view text);

} // namespace turn
