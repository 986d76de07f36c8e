#pragma once
// The automatic limits of an axis from the extremes of its series' data:
// each automatic end moves 2.5 % of the data's range beyond the data.

#include <optional>
#include <utility>

struct TXYDataExtent {
    std::optional<double> min, max;
};

// The limits the axis gets, or nothing when no automatic end has data. An
// end without its automatic flag or without data keeps the current limit.
std::optional<std::pair<double, double>> XYAutoLimits(double currentMin, double currentMax,
                                                      bool autoMin, bool autoMax,
                                                      const TXYDataExtent& data);
