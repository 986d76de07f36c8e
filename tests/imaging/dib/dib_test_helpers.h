#pragma once
// Small fixtures for the DIB image tests.

#include <cstdint>
#include <cstring>

#include "imaging/dib/abstract_super_dib.h"

namespace dibtest {

inline uint32_t Pixel(uint8_t b, uint8_t g, uint8_t r, uint8_t a)
{
    return b | (g << 8) | (r << 16) | (static_cast<uint32_t>(a) << 24);
}

inline void SetPixel(TAbstractSuperDIB& dib, int x, int y, uint32_t value)
{
    std::memcpy(dib.ScanLine(y) + x * 4, &value, 4);
}

inline void FillPixels(TAbstractSuperDIB& dib, uint32_t value)
{
    for (int y = 0; y < dib.Height(); ++y)
        for (int x = 0; x < dib.Width(); ++x)
            SetPixel(dib, x, y, value);
}

// A distinct value for every pixel, so misplaced copies show.
inline void FillPattern(TAbstractSuperDIB& dib, uint32_t seed = 0)
{
    for (int y = 0; y < dib.Height(); ++y)
        for (int x = 0; x < dib.Width(); ++x)
            SetPixel(dib, x, y, seed + static_cast<uint32_t>(y * 1000 + x) * 2654435761u);
}

} // namespace dibtest
