// The LED bar: segment count, zones, which segments are dark, and pixels.
#include <gtest/gtest.h>

#include <QImage>

#include "controls/led_bar_segments.h"
#include "controls/widgets/dd_led_bar.h"

namespace {

TEST(LedBarSegments, HorizontalBarOfNineteenSegmentsInThreeZones)
{
    // 97 x 13 horizontal, bar size 5, zones 75 / 32.
    const int count = LedSegmentCount(97, 5);
    ASSERT_EQ(count, 19);
    struct Case {
        int first, last;
        TLedZone zone;
        int firstPercent, lastPercent;
    };
    const Case cases[] = {
        {1, 4, TLedZone::Low, 5, 21},
        {5, 12, TLedZone::Mid, 26, 63},
        {13, 19, TLedZone::High, 68, 100},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LedSegmentPercent(c.first, count), c.firstPercent);
        EXPECT_EQ(LedSegmentPercent(c.last, count), c.lastPercent);
        for (int i = c.first; i <= c.last; ++i)
            EXPECT_EQ(LedSegmentZone(LedSegmentPercent(i, count), 75, 32), c.zone) << i;
    }
}

TEST(LedBarSegments, DarkSegmentsForPositionAndMaximum)
{
    struct Case {
        int position, maxValue;
        int lastLitPercent; // segments up to this percent are lit, above dark
    };
    const Case cases[] = {
        {290, 700, 41}, // 290 * 100 div 700 = 41
        {0, 700, 0},    // nothing lit
        {100, 100, 100},
        {700, 700, 100},
        {150, 100, 100},
        {5, 10, 5}, // the raw position is compared with the percentages
        {50, 100, 50},
        // A maximum of 0 or below has no scale: the raw position alone.
        {50, 0, 50},
        {50, -10, 50},
        // A negative position lights nothing, whatever the maximum.
        {-5, 0, 0},
        {-5, -10, 0},
        {-5, 100, 0},
    };
    for (const Case& c : cases)
        for (int percent = 1; percent <= 100; ++percent)
            EXPECT_EQ(LedSegmentDark(percent, c.position, c.maxValue), percent > c.lastLitPercent)
                << c.position << " of " << c.maxValue << " at " << percent;
}

TEST(LedBarSegments, DarkColourHalvesEveryChannel)
{
    EXPECT_EQ(LedDarkColor(0x00FF00), 0x007F00u); // lime
    EXPECT_EQ(LedDarkColor(0x00FFFF), 0x007F7Fu); // yellow
    EXPECT_EQ(LedDarkColor(0x0000FF), 0x00007Fu); // red
    EXPECT_EQ(LedDarkColor(0x804020), 0x402010u);
}

TEST(LedBarSegments, SegmentRectanglesFromTheBottomOrTheLeft)
{
    EXPECT_EQ(LedSegmentRect(TLedOrientation::Vertical, 1, 5, 25, 147),
              (TLedRect{2, 142, 23, 145}));
    EXPECT_EQ(LedSegmentRect(TLedOrientation::Vertical, 2, 5, 25, 147),
              (TLedRect{2, 137, 23, 140}));
    EXPECT_EQ(LedSegmentRect(TLedOrientation::Horizontal, 1, 5, 97, 13), (TLedRect{2, 2, 5, 11}));
    EXPECT_EQ(LedSegmentRect(TLedOrientation::Horizontal, 19, 5, 97, 13),
              (TLedRect{92, 2, 95, 11}));
}

TEST(LedBarSegments, CountIsZeroWhenNothingFits)
{
    EXPECT_EQ(LedSegmentCount(147, 5), 29);
    EXPECT_EQ(LedSegmentCount(6, 5), 0);
    EXPECT_EQ(LedSegmentCount(1, 5), 0);
    EXPECT_EQ(LedSegmentCount(0, 5), 0);
    EXPECT_EQ(LedSegmentPercent(1, 0), 0);
}

TEST(DDLedBar, ZoneLimitsMoveOnlyInAnOrderThatKeepsThemApart)
{
    TDDLedBar bar(nullptr);
    EXPECT_EQ(bar.LowToMidPos(), 32);
    EXPECT_EQ(bar.MidToHiPos(), 16);
    bar.SetLowToMidPos(75);
    bar.SetMidToHiPos(32);
    ASSERT_EQ(bar.LowToMidPos(), 75);
    ASSERT_EQ(bar.MidToHiPos(), 32);

    // Down to 30 / 10: LowToMid first is refused while MidToHi is 32.
    bar.SetLowToMidPos(30);
    EXPECT_EQ(bar.LowToMidPos(), 75);
    bar.SetMidToHiPos(10);
    bar.SetLowToMidPos(30);
    EXPECT_EQ(bar.LowToMidPos(), 30);
    EXPECT_EQ(bar.MidToHiPos(), 10);

    bar.SetLowToMidPos(100); // must stay below 100
    EXPECT_EQ(bar.LowToMidPos(), 30);
    bar.SetMidToHiPos(30); // must stay below LowToMid
    EXPECT_EQ(bar.MidToHiPos(), 10);
}

TEST(DDLedBar, BarSizeMustFitTheLength)
{
    TDDLedBar bar(nullptr); // 25 x 147, vertical
    const std::pair<int, int> cases[] = {{2, 5}, {3, 3}, {142, 142}, {143, 142}, {200, 142}};
    for (auto [value, expected] : cases) {
        bar.SetBarSize(static_cast<uint16_t>(value));
        EXPECT_EQ(bar.BarSize(), expected) << value;
    }
}

TEST(DDLedBar, OrientationSwapsTheSize)
{
    TDDLedBar bar(nullptr);
    EXPECT_EQ(bar.size(), QSize(25, 147));
    EXPECT_EQ(bar.SegmentCount(), 29);
    bar.SetOrientation(trHorizontal);
    EXPECT_EQ(bar.size(), QSize(147, 25));
    EXPECT_EQ(bar.SegmentCount(), 29);
}

QColor Pixel(QWidget& widget, int x, int y)
{
    return widget.grab().toImage().pixelColor(x, y);
}

TEST(DDLedBar, PaintsLitAndDarkSegmentsOnTheBackColour)
{
    TDDLedBar bar(nullptr);
    bar.resize(97, 13);
    bar.SetOrientation(trHorizontal);
    bar.resize(97, 13);
    bar.SetMidToHiPos(10);
    bar.SetLowToMidPos(75);
    bar.SetMidToHiPos(32);
    bar.SetMaxValue(100);
    bar.SetPosition(50);
    struct Case {
        int x, y;
        QColor color;
    };
    const Case cases[] = {
        {3, 6, QColor(0, 255, 0)},    // segment 1 (p 5): lit lime
        {27, 6, QColor(255, 255, 0)}, // segment 6 (p 31): lit yellow
        {57, 6, QColor(127, 127, 0)}, // segment 12 (p 63): dark yellow
        {93, 6, QColor(127, 0, 0)},   // segment 19 (p 100): dark red
        {5, 6, QColor(0, 0, 0)},      // the gap after segment 1
        {3, 1, QColor(0, 0, 0)},      // above the segments
    };
    for (const Case& c : cases)
        EXPECT_EQ(Pixel(bar, c.x, c.y), c.color) << c.x << "," << c.y;
}

TEST(DDLedBar, ZeroMaximumOrNegativePositionPaintsAllDark)
{
    TDDLedBar bar(nullptr); // vertical, 29 segments of 5
    const std::pair<int, int> cases[] = {{-5, 0}, {-5, -10}, {-1, 100}, {0, 0}};
    for (auto [position, maxValue] : cases) {
        bar.SetMaxValue(maxValue);
        bar.SetPosition(position);
        EXPECT_EQ(Pixel(bar, 10, 143), QColor(0, 127, 0)) << position << "/" << maxValue;
        EXPECT_EQ(Pixel(bar, 10, 3), QColor(127, 0, 0)) << position << "/" << maxValue;
    }
}

} // namespace
