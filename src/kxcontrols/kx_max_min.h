#pragma once
// Integer maximum and minimum of the Kx controls.

#include <cstdint>

constexpr int32_t IntMax(int32_t a, int32_t b)
{
    return a > b ? a : b;
}

constexpr int32_t IntMin(int32_t a, int32_t b)
{
    return a < b ? a : b;
}
