#pragma once
// Rounding as the controls' drawing arithmetic does it.

#include <cmath>

// Halves go to the even neighbour (2.5 -> 2, 3.5 -> 4); the default
// floating-point rounding mode does exactly that.
inline int RoundHalfEven(double value)
{
    return static_cast<int>(std::nearbyint(value));
}
