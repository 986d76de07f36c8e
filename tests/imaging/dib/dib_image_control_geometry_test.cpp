// Sizes and offsets of the DIB image control's picture.
#include <gtest/gtest.h>

#include "imaging/dib/dib_image_control_geometry.h"

namespace {

TEST(DIBImageGeometry, StretchScalesUseIntegerDivision)
{
    struct Case {
        int cw, ch, dw, dh;
        TDIBPoint expected;
    };
    for (Case c : {Case{150, 150, 100, 50, {150, 300}}, Case{100, 50, 20, 10, {500, 500}},
                   Case{10, 10, 3, 3, {333, 333}},
                   Case{10, 10, 0, 0, {100, 100}}}) // no picture size: no division
        EXPECT_EQ(DIBImageStretchScales(c.cw, c.ch, c.dw, c.dh), c.expected) << c.dw;
}

TEST(DIBImageGeometry, CentreOffsetTruncatesAndAutoSizeDrawsAtTheOrigin)
{
    EXPECT_EQ(DIBImageContentOffset(100, 50, 20, 10, 100, 100, 0, true, false),
              (TDIBPoint{40, 20}));
    EXPECT_EQ(DIBImageContentOffset(101, 51, 21, 11, 100, 100, 0, true, false),
              (TDIBPoint{50 - 11, 25 - 6})); // box 22 x 12 after rounding to even
    EXPECT_EQ(DIBImageContentOffset(100, 50, 20, 10, 100, 100, 0, true, true), (TDIBPoint{0, 0}));
    EXPECT_EQ(DIBImageContentOffset(100, 50, 20, 10, 100, 100, 0, false, false),
              (TDIBPoint{0, 0}));
    // A picture larger than the control goes to negative offsets.
    EXPECT_EQ(DIBImageContentOffset(10, 10, 40, 20, 100, 100, 0, true, false),
              (TDIBPoint{-15, -5}));
}

TEST(DIBImageGeometry, AutoSizeOfARotatedPictureRoundsUpToEvenSides)
{
    EXPECT_EQ(DIBImageAutoSize(101, 51, 100, 90), (TDIBPoint{52, 102}));
    EXPECT_EQ(DIBImageAutoSize(9, 5, 150, 0), (TDIBPoint{14, 8}));
}

} // namespace
