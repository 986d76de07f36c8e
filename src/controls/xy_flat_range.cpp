/*
 * Gives a finite, constant series an axis range 4 units long around its value.
 */
#include "controls/xy_flat_range.h"

#include <algorithm>
#include <cmath>

std::optional<std::pair<double, double>> XYFlatSeriesRange(std::span<const double> values)
{
    if (values.empty())
        return std::nullopt;
    const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
    if (*lowest != *highest || !std::isfinite(*lowest))
        return std::nullopt;
    const double value = *lowest;
    double low = std::floor(value) - 2;
    // A value of 1 gives floor(1) - 2 = -1, which is raised to 0, so the range becomes 0 to 4.
    if (value >= 0 && low < 0)
        low = 0;
    return std::make_pair(low, low + 4);
}
