#pragma once
// A DIB container with an image list of small known pictures, rendered
// offscreen and sampled pixel by pixel.

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "imaging/dib/dib_image_list.h"
#include "imaging/dib/memory_dib.h"
#include "imaging/widgets/dib_container.h"

namespace dibimagetest {

constexpr uint32_t kRed = 0xFFFF0000; // pixel order A R G B
constexpr uint32_t kBlue = 0xFF0000FF;
constexpr uint32_t kWhite = 0xFFFFFFFF;

// A w x h picture, its left half red and its right half blue.
inline void AddHalves(TCustomDIBImageList& list, uint16_t w, uint16_t h)
{
    TMemoryDIB dib(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t v = x < w / 2 ? kRed : kBlue;
            std::memcpy(dib.ScanLine(y) + x * 4, &v, 4);
        }
    list.DIBImages().Add().SetDIB(dib);
}

inline void AddSolid(TCustomDIBImageList& list, uint16_t w, uint16_t h, uint32_t colour)
{
    TMemoryDIB dib(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            std::memcpy(dib.ScanLine(y) + x * 4, &colour, 4);
    list.DIBImages().Add().SetDIB(dib);
}

inline QRgb At(QWidget& w, int x, int y)
{
    return w.grab().toImage().pixel(x, y) | 0xFF000000u;
}

// Equal within one step per channel: a blend at opacity 0 may lift a
// channel by one.
inline ::testing::AssertionResult SameColour(QRgb actual, QRgb expected)
{
    if (std::abs(qRed(actual) - qRed(expected)) <= 1 &&
        std::abs(qGreen(actual) - qGreen(expected)) <= 1 &&
        std::abs(qBlue(actual) - qBlue(expected)) <= 1)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << std::hex << actual << " is not " << expected;
}

} // namespace dibimagetest
