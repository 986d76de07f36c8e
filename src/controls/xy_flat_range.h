#pragma once
// Limits for an axis whose data holds a single value (a flat series, or one
// point). The automatic limits then close to an empty range that the scale
// widens by a fraction, so whole-number labels repeat ("3 3 3 4 4 4"). This
// range puts the value among four steps of 1 instead: five whole, distinct
// labels, for a count, a sum of money or a year alike.

#include <optional>
#include <span>
#include <utility>

// Nothing when the values are empty or not all equal (the automatic limits
// suit them). Otherwise (low, low + 4) with low a whole number two below the
// value's whole part; a value of 0 or more never gets a negative low.
std::optional<std::pair<double, double>> XYFlatSeriesRange(std::span<const double> values);
