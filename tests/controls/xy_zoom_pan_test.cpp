// Pure helpers of the plot: zoom rectangles, drag start, automatic limits
// and the point store.
#include <gtest/gtest.h>

#include "controls/xy_auto_limits.h"
#include "controls/xy_point_store.h"
#include "controls/xy_zoom_pan.h"

namespace {

// Each direction is handled by itself. A band drawn from right to left has its ends exchanged and
// both moved by one pixel, so 50..10 becomes 11..51 and the width stays 40; a band drawn forwards
// is left unchanged.
TEST(XYZoomPan, BandRectanglesAreNormalisedWithAOnePixelShift)
{
    struct Case {
        TXYPixelRect drawn, normal;
    };
    const Case cases[] = {
        {{10, 20, 50, 60}, {10, 20, 50, 60}},
        {{50, 20, 10, 60}, {11, 20, 51, 60}},
        {{10, 60, 50, 20}, {10, 21, 50, 61}},
        {{50, 60, 10, 20}, {11, 21, 51, 61}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NormalizeXYRect(c.drawn), c.normal);
}

// The bound is strict: 3 by 3 is accepted, while a side of 2 is refused however long the other one
// is. Direction zpdNone refuses even a large band.
TEST(XYZoomPan, OnlyBandsWiderAndHigherThanTwoPixelsZoom)
{
    struct Case {
        TXYPixelRect rect;
        Tsp_zpDirections direction;
        bool accepted;
    };
    const Case cases[] = {
        {{0, 0, 3, 3}, zpdBoth, true},       {{0, 0, 2, 30}, zpdBoth, false},
        {{0, 0, 30, 2}, zpdBoth, false},     {{0, 0, 30, 30}, zpdNone, false},
        {{0, 0, 30, 30}, zpdVertical, true}, {{5, 5, 5, 40}, zpdHorizontal, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(XYZoomAccepted(c.rect, c.direction), c.accepted)
            << c.rect.right - c.rect.left << "x" << c.rect.bottom - c.rect.top;
}

// The distance is taken per axis, not along the diagonal: (103, 97) is more than 4 pixels away in
// a straight line but 3 on each axis, so no drag starts yet.
TEST(XYZoomPan, DragStartsBeyondThreePixels)
{
    const TXYPixel start{100, 100};
    EXPECT_FALSE(XYDragStarted(start, {103, 97}));
    EXPECT_FALSE(XYDragStarted(start, {100, 100}));
    EXPECT_TRUE(XYDragStarted(start, {104, 100}));
    EXPECT_TRUE(XYDragStarted(start, {100, 96}));
}

TEST(XYZoomPan, DirectionsThatAct)
{
    EXPECT_TRUE(ActsHorizontally(zpdBoth) && ActsVertically(zpdBoth));
    EXPECT_TRUE(ActsHorizontally(zpdHorizontal) && !ActsVertically(zpdHorizontal));
    EXPECT_TRUE(!ActsHorizontally(zpdVertical) && ActsVertically(zpdVertical));
    EXPECT_TRUE(!ActsHorizontally(zpdNone) && !ActsVertically(zpdNone));
}

// An automatic end first takes the data's value, or keeps the current limit where the data has
// none; the margin is then 2.5 percent of the resulting span. With a fixed maximum of 10 and data
// from 20, the span is -10 and the margin -0.25, so the minimum becomes 20 + 0.25. The result can
// thus have its minimum above its maximum.
TEST(XYAutoLimits, AutomaticEndsMoveTwoAndAHalfPercentBeyondTheData)
{
    struct Case {
        bool autoMin, autoMax;
        TXYDataExtent data;
        double min, max;
    };
    const Case cases[] = {
        {true, true, {0.0, 100.0}, -2.5, 102.5},
        {false, true, {0.0, 100.0}, 0, 102.5},   // current limits 0..10
        {true, false, {20.0, 100.0}, 20.25, 10}, // margin of 20..10 is negative
        {true, true, {5.0, 5.0}, 5, 5},          // the scale widens it later
        {true, true, {std::nullopt, 7.0}, 0, 7.175},
    };
    for (const Case& c : cases) {
        const auto limits = XYAutoLimits(0, 10, c.autoMin, c.autoMax, c.data);
        ASSERT_TRUE(limits.has_value());
        EXPECT_DOUBLE_EQ(limits->first, c.min);
        EXPECT_DOUBLE_EQ(limits->second, c.max);
    }
    // No result is given when no automatic end has data to follow: an empty extent, both ends
    // fixed, or an automatic maximum while the data has just a minimum.
    EXPECT_FALSE(XYAutoLimits(0, 10, true, true, {}).has_value());
    EXPECT_FALSE(XYAutoLimits(0, 10, false, false, {0.0, 1.0}).has_value());
    EXPECT_FALSE(XYAutoLimits(0, 10, false, true, {0.0, std::nullopt}).has_value());
}

TEST(XYPointStore, GrowsBy32AndKeepsItsSizeWhenCleared)
{
    TXYPointStore store;
    EXPECT_EQ(store.High(), 32);
    for (int i = 0; i < 32; ++i)
        store.Append(i, i);
    EXPECT_EQ(store.High(), 32);
    // The store grows when a point finds it full, not when the last free place is taken. Indexes
    // start at 0, so this point is read back as X(32).
    store.Append(32, 32); // the 33rd point
    EXPECT_EQ(store.High(), 64);
    EXPECT_EQ(store.Count(), 33);
    EXPECT_DOUBLE_EQ(store.X(32), 32);
    store.Clear();
    EXPECT_EQ(store.Count(), 0);
    EXPECT_EQ(store.High(), 64);
}

TEST(XYPointStore, ExtremesFollowThePointsAndRestartAfterAClear)
{
    TXYPointStore store;
    EXPECT_FALSE(store.MinX().has_value());
    EXPECT_FALSE(store.MaxY().has_value());
    store.Append(5, -1);
    store.Append(-2, 8);
    store.Append(9, 3);
    EXPECT_EQ(store.MinX(), -2);
    EXPECT_EQ(store.MaxX(), 9);
    EXPECT_EQ(store.MinY(), -1);
    EXPECT_EQ(store.MaxY(), 8);
    // Clearing must forget the extremes as well as the points; otherwise -2 would remain the
    // smallest X after the point at 100 is added.
    store.Clear();
    store.Append(100, 200);
    EXPECT_EQ(store.MinX(), 100);
    EXPECT_EQ(store.MaxX(), 100);
    EXPECT_EQ(store.MinY(), 200);
    EXPECT_EQ(store.MaxY(), 200);
}

} // namespace
