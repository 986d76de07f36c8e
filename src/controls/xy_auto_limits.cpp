/*
 * Takes each automatic end that has data from that data, pads it by a fortieth of the span, and
 * keeps the current limit for the other end.
 */
#include "controls/xy_auto_limits.h"

std::optional<std::pair<double, double>> XYAutoLimits(double currentMin, double currentMax,
                                                      bool autoMin, bool autoMax,
                                                      const TXYDataExtent& data)
{
    const bool lowFound = autoMin && data.min.has_value();
    const bool highFound = autoMax && data.max.has_value();
    if (!lowFound && !highFound)
        return std::nullopt;
    double low = lowFound ? *data.min : currentMin;
    double high = highFound ? *data.max : currentMax;
    // Data from 0 to 200 gives 5, so the axis runs from -5 to 205.
    const double margin = 0.025 * (high - low);
    if (lowFound)
        low -= margin;
    if (highFound)
        high += margin;
    return std::make_pair(low, high);
}
