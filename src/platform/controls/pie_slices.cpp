/*
 * Adds up the positive values, then walks them again and turns each running sum into the angle
 * where that slice ends.
 */
#include "platform/controls/pie_slices.h"

#include <cmath>

std::vector<TPieSliceAngles> PieSliceAngles(const std::vector<double>& values)
{
    constexpr int kFullTurn = 360 * 16;
    constexpr int kTwelveOClock = 90 * 16;
    double total = 0;
    for (double value : values)
        if (value > 0)
            total += value;
    std::vector<TPieSliceAngles> slices;
    // Also keeps the division by total below from dividing by zero.
    if (total <= 0)
        return slices;
    double sum = 0;
    int drawn = 0;
    for (int i = 0; i < static_cast<int>(values.size()); ++i) {
        const double value = values[static_cast<size_t>(i)];
        if (value <= 0)
            continue;
        sum += value;
        // Seven equal values get spans of 823 or 822 that add up to 5760; rounding each share
        // alone would give 5761.
        const int end = static_cast<int>(std::lround(sum / total * kFullTurn));
        slices.push_back({i, kTwelveOClock - drawn, -(end - drawn)});
        drawn = end;
    }
    return slices;
}
