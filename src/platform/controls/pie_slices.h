#pragma once
// The angles of a pie chart's slices, apart from any drawing: each positive
// value gets its share of the full turn, in 1/16 degrees (Qt's unit),
// starting at twelve o'clock and going clockwise. Values of zero or less
// get no slice. Rounding is carried from slice to slice so the slices
// always close the circle exactly.

#include <vector>

struct TPieSliceAngles {
    int index;      // the value's position in the input
    int startAngle; // 1/16 degrees, counter-clockwise from three o'clock
    int spanAngle;  // 1/16 degrees, negative for clockwise
};

std::vector<TPieSliceAngles> PieSliceAngles(const std::vector<double>& values);
