#pragma once
// Run-time library arithmetic that the image code relies on bit for bit:
// rounding with halves to the even neighbour, division that truncates toward
// zero, ceiling in extended precision and the platform's multiply-divide.
// Kept in a namespace of its own so that another library with helpers of the
// same names can be linked into the same program.

#include <cmath>
#include <cstdint>
#include <limits>

namespace dib_rtl {

// Nearest integer, halves to the even neighbour (independent of the
// floating-point rounding mode in force).
inline int64_t Round(long double value)
{
    long double floorValue = std::floor(value);
    long double diff = value - floorValue;
    auto result = static_cast<int64_t>(floorValue);
    if (diff > 0.5L || (diff == 0.5L && (result & 1) != 0))
        ++result;
    return result;
}

// Integer division truncating toward zero (what C++ does; spelled out so the
// intent is visible where the algorithms say "div").
inline int64_t Div(int64_t a, int64_t b)
{
    return a / b;
}

// Smallest integer not below the value, computed in extended precision.
inline int64_t Ceil(long double value)
{
    return static_cast<int64_t>(std::ceil(value));
}

// a * b / c with the 64-bit intermediate, rounded to the nearest integer with
// halves away from zero; -1 when c is 0 or the result does not fit 32 bits.
inline int32_t MulDiv(int32_t a, int32_t b, int32_t c)
{
    if (c == 0)
        return -1;
    int64_t product = static_cast<int64_t>(a) * b;
    bool negative = (product < 0) != (c < 0);
    uint64_t num = product < 0 ? static_cast<uint64_t>(-product) : static_cast<uint64_t>(product);
    uint64_t den =
        c < 0 ? static_cast<uint64_t>(-static_cast<int64_t>(c)) : static_cast<uint64_t>(c);
    uint64_t quotient = num / den;
    if ((num % den) * 2 >= den)
        ++quotient;
    if (quotient > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
        return -1;
    return negative ? -static_cast<int32_t>(quotient) : static_cast<int32_t>(quotient);
}

} // namespace dib_rtl
