// The slider's layout, value mapping, steps, ruler tiles and tick marks.
#include <gtest/gtest.h>

#include "kxcontrols/kx_slider_geometry.h"

namespace {

// The game's sliders: 225 x 25, a 9 x 17 thumb and the 10 x 8 ruler.
TKxSliderFrame GameFrame()
{
    return {soHorizontal, {0, 0, 225, 25}, {9, 17}, {10, 8}};
}

// Goes through LayoutSlider instead of fixed numbers, so the mapping tests use the same geometry
// that the layout test pins down: positions 6 to 210.
TKxSliderTrack GameTrack()
{
    const TKxSliderFrame frame = GameFrame();
    return TrackOf(frame, LayoutSlider(frame));
}

TEST(KxSliderGeometry, GameLayoutPlacesThumbRulerAndTicks)
{
    // A 6 pixel margin at both ends leaves 225 - 12 = 213 for the ruler. The 8 high ruler is
    // centred on the 17 high thumb: 6 + (17 - 8) / 2 = 10. Ticks start one pixel below the thumb,
    // at 24, and stop one pixel above the control's bottom, also 24, so at this height their area
    // is empty.
    const TKxSliderLayout layout = LayoutSlider(GameFrame());
    EXPECT_EQ(layout.ruler, (TSize{213, 8}));
    EXPECT_EQ(layout.thumbBox, (TRect{6, 6, 15, 23}));
    EXPECT_EQ(layout.rulerCorner, (TPoint{6, 10}));
    EXPECT_EQ(layout.tickArea, (TRect{6, 24, 219, 24}));
    // Travel is the ruler length less the thumb length, 213 - 9, because the position is that of
    // the thumb's leading edge.
    EXPECT_EQ(GameTrack().travel, 204);
    EXPECT_EQ(GameTrack().start, 6);
}

TEST(KxSliderGeometry, ThumbShorterThanRulerIsCentredOnIt)
{
    // Here the ruler is the taller part, so it sits at the margin and the thumb moves down by (8 -
    // 4) / 2 = 2. The ticks then clear the ruler, not the thumb.
    const TKxSliderLayout layout = LayoutSlider({soHorizontal, {0, 0, 100, 40}, {9, 4}, {10, 8}});
    EXPECT_EQ(layout.rulerCorner, (TPoint{6, 6}));
    EXPECT_EQ(layout.thumbBox, (TRect{6, 8, 15, 12}));
    EXPECT_EQ(layout.tickArea.Top, 6 + 8 + 1);
}

TEST(KxSliderGeometry, VerticalLayoutExchangesTheAxes)
{
    const TKxSliderFrame frame{soVertical, {0, 0, 40, 150}, {19, 9}, {8, 10}};
    const TKxSliderLayout layout = LayoutSlider(frame);
    EXPECT_EQ(layout.ruler, (TSize{8, 138}));
    EXPECT_EQ(layout.thumbBox, (TRect{6, 6, 25, 15}));
    EXPECT_EQ(layout.rulerCorner, (TPoint{6 + (19 - 8) / 2, 6}));
    EXPECT_EQ(layout.tickArea, (TRect{26, 6, 39, 144}));
    const TKxSliderTrack track = TrackOf(frame, layout);
    EXPECT_EQ(track.travel, 138 - 9);
    const TKxSliderRange range{0, 100, 10};
    // The maximum is at the top.
    EXPECT_EQ(PositionOfValue(track, range, 100), 6);
    EXPECT_EQ(PositionOfValue(track, range, 0), 6 + 129);
    // 129 pixels of travel for 100 values gives each value more than one pixel, so the round trip
    // can be exact.
    for (int value : {0, 30, 77, 100})
        EXPECT_EQ(ValueAtPosition(track, range, PositionOfValue(track, range, value), true), value)
            << value;
}

TEST(KxSliderGeometry, ValuesMapToPositionsAndBack)
{
    const TKxSliderRange range{0, 100, 10};
    struct Case {
        int value, position;
    };
    // Position is start + travel * value / 100: 25 gives 6 + 51 = 57, and 1 gives 2.04, cut to 2,
    // so 8.
    for (const Case& c : {Case{0, 6}, Case{50, 108}, Case{100, 210}, Case{1, 8}, Case{25, 57}})
        EXPECT_EQ(PositionOfValue(GameTrack(), range, c.value), c.position) << c.value;
    struct Back {
        int position;
        bool smooth;
        int value;
    };
    // Positions off the travel clamp to the ends of the range. Stepped reading goes to a multiple
    // of Increment: 57 means 25, halfway, and yields 20; 70 means about 31 and yields 30.
    for (const Back& c :
         {Back{6, true, 0}, Back{108, true, 50}, Back{0, true, 0}, Back{500, true, 100},
          Back{57, true, 25}, Back{57, false, 20}, Back{70, false, 30}, Back{210, false, 100}})
        EXPECT_EQ(ValueAtPosition(GameTrack(), range, c.position, c.smooth), c.value)
            << c.position << (c.smooth ? " smooth" : " stepped");
}

TEST(KxSliderGeometry, SnapKeepsTheThumbOnItsTravel)
{
    const TKxSliderRange range{0, 100, 10};
    EXPECT_EQ(SnapPosition(GameTrack(), range, -40, true), 6);
    EXPECT_EQ(SnapPosition(GameTrack(), range, 400, true), 210);
    // Without smooth movement the thumb lands on multiples of Increment.
    EXPECT_EQ(SnapPosition(GameTrack(), range, 57, false), PositionOfValue(GameTrack(), range, 20));
    EXPECT_EQ(SnapPosition(GameTrack(), range, 57, true), 57);
}

// The value is first rounded to a multiple of Increment, then moved by one Increment and clamped.
// Halves go to the even multiple: 45 becomes 40 and steps up to 50, while 55 becomes 60 and steps
// up to 70. From 96 the rounding gives 100, and the step beyond it is clamped back.
TEST(KxSliderGeometry, StepsRoundToIncrementThenStep)
{
    const TKxSliderRange range{0, 100, 10};
    struct Case {
        TKxSliderStep step;
        int from, to;
    };
    for (const Case& c : {Case{ksUp, 45, 50}, Case{ksUp, 55, 70}, Case{ksDown, 45, 30},
                          Case{ksDown, 55, 50}, Case{ksUp, 100, 100}, Case{ksDown, 3, 0},
                          Case{ksToMin, 55, 0}, Case{ksToMax, 55, 100}, Case{ksUp, 96, 100}})
        EXPECT_EQ(StepValue(c.step, c.from, range), c.to) << c.step << " from " << c.from;
    EXPECT_EQ(StepValue(ksUp, -7, {-20, 20, 5}), 0);  // -7 rounds to -5
    EXPECT_EQ(StepValue(ksUp, -8, {-20, 20, 5}), -5); // -8 rounds to -10
}

TEST(KxSliderGeometry, RulerTilesFillTheLength)
{
    // The first piece is the image without its right edge, 10 - 2 = 8. Middle tiles drop both
    // edges, 10 - 4 = 6, and start at source 2. The 33 of them end at 8 + 33 * 6 = 206; the last
    // piece fills the remaining 7 columns from source 3, so it finishes on the image's right end.
    const std::vector<TKxRulerSegment> segments = RulerSegments(213, 10, 2);
    ASSERT_EQ(segments.size(), 35u);
    EXPECT_EQ(segments.front(), (TKxRulerSegment{0, 8, 0}));
    EXPECT_EQ(segments[1], (TKxRulerSegment{8, 6, 2}));
    EXPECT_EQ(segments[33], (TKxRulerSegment{200, 6, 2}));
    EXPECT_EQ(segments.back(), (TKxRulerSegment{206, 7, 3}));
    // Every column of the ruler is written, none twice past the first.
    std::vector<int> writes(213, 0);
    for (const TKxRulerSegment& s : segments)
        for (int x = s.dest; x < s.dest + s.length && x < 213; ++x)
            ++writes[x];
    for (int x = 0; x < 213; ++x)
        EXPECT_EQ(writes[x], 1) << x;
}

TEST(KxSliderGeometry, RulerWithoutRoomForATileStillFills)
{
    struct Case {
        int ruler, image, edge;
    };
    // Tile lengths 0 and below, an empty ruler and an empty image.
    for (const Case& c : {Case{50, 4, 2}, Case{50, 4, 3}, Case{50, 1, 2}, Case{0, 10, 2},
                          Case{3, 10, 2}, Case{50, 0, 2}}) {
        const std::vector<TKxRulerSegment> segments = RulerSegments(c.ruler, c.image, c.edge);
        int covered = 0;
        for (const TKxRulerSegment& s : segments) {
            EXPECT_GE(s.source, 0);
            EXPECT_LE(s.source + s.length, std::max(c.image, s.length + s.source));
            // A segment may be longer than the image, but then this holds only if it starts at
            // source 0.
            EXPECT_LE(s.source + std::min(s.length, c.image), c.image);
            covered = std::max(covered, s.dest + s.length);
        }
        if (c.image > 0)
            EXPECT_GE(covered, c.ruler) << c.ruler << "/" << c.image << "/" << c.edge;
        else
            EXPECT_TRUE(segments.empty());
    }
}

TEST(KxSliderGeometry, TicksAreAtLeastFourPixelsApart)
{
    // The last two arguments come back as tick lengths: 3 for inner ticks, 5 for the two ends. Ten
    // values span 20.4 pixels, hence gaps of 20 or 21.
    const std::vector<TKxSliderTick> game = SliderTicks(GameTrack(), {0, 100, 10}, 10, 3, 5);
    ASSERT_EQ(game.size(), 11u);
    EXPECT_EQ(game.front(), (TKxSliderTick{0, 5}));
    EXPECT_EQ(game[5], (TKxSliderTick{50, 3}));
    EXPECT_EQ(game.back(), (TKxSliderTick{100, 5}));
    for (size_t i = 1; i < game.size(); ++i) {
        const int gap = PositionOfValue(GameTrack(), {0, 100, 10}, game[i].value) -
                        PositionOfValue(GameTrack(), {0, 100, 10}, game[i - 1].value);
        EXPECT_TRUE(gap == 20 || gap == 21) << gap;
    }
    // Step 1 over 0..100 would be 2 pixels apart: every other value goes.
    const std::vector<TKxSliderTick> fine = SliderTicks(GameTrack(), {0, 100, 1}, 1, 3, 5);
    // Doubling the step gives 4.08 pixels, enough for the minimum of four, and leaves 0, 2, ...
    // 100.
    ASSERT_EQ(fine.size(), 51u);
    EXPECT_EQ(fine[1].value, 2);
    EXPECT_EQ(fine.back().value, 100);
}

TEST(KxSliderGeometry, DegenerateRangesAndTravelsDoNotDivideByZero)
{
    TKxSliderTrack still = GameTrack();
    // With no travel each position reads as the minimum, and each value sits at the start.
    still.travel = 0;
    const TKxSliderRange range{0, 100, 10};
    EXPECT_EQ(PositionOfValue(still, range, 70), 6);
    EXPECT_EQ(ValueAtPosition(still, range, 90, true), 0);
    EXPECT_EQ(SliderTicks(still, range, 10, 3, 5).back().value, 100);
    // Minimum equals maximum and Increment is 0, so both the range and the step are zero divisors.
    // One tick remains, with the end length.
    const TKxSliderRange empty{40, 40, 0};
    EXPECT_EQ(PositionOfValue(GameTrack(), empty, 40), 6);
    EXPECT_EQ(ValueAtPosition(GameTrack(), empty, 100, false), 40);
    EXPECT_EQ(SliderTicks(GameTrack(), empty, 0, 3, 5), (std::vector<TKxSliderTick>{{40, 5}}));
    EXPECT_EQ(StepValue(ksUp, 40, empty), 40);
    // A ruler shorter than the thumb: no travel, not a negative one.
    const TKxSliderFrame narrow{soHorizontal, {0, 0, 14, 25}, {9, 17}, {10, 8}};
    // The ruler is 14 - 12 = 2 long, and 2 - 9 would be -7.
    EXPECT_EQ(TrackOf(narrow, LayoutSlider(narrow)).travel, 0);
}

} // namespace
