// The plot scale: ranges, tick steps and values, pixel mapping, panning of
// the tick grid, tick labels and the room the labels need.
#include <gtest/gtest.h>

#include <vector>

#include "controls/xy_axis.h"
#include "controls/xy_scale.h"

namespace {

// Reads the ticks back one by one, from index 0 to Ticks() - 1, so that a test can compare the
// whole row at once. A scale without ticks gives an empty vector.
std::vector<double> TickValues(const Tsp_Scale& scale)
{
    std::vector<double> values;
    for (int i = 0; i < scale.Ticks(); ++i)
        values.push_back(scale.TickValue(i));
    return values;
}

// The sizes are compared first because the loop indexes both vectors by the expected size. A
// failed ASSERT returns from this helper alone, so the calling test carries on. The tolerance
// absorbs rounding in ticks such as 17 / 10 = 1.7.
void ExpectTicks(const Tsp_Scale& scale, const std::vector<double>& expected)
{
    const std::vector<double> actual = TickValues(scale);
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-9) << "tick " << i;
}

// The step is the span times the factor, divided in whole numbers by the requested ticks less one.
// For 0..7 that is 70 div 4 = 17, so the ticks lie 17 / 10 = 1.7 apart; for 0..100 with 21 ticks,
// 10 div 20 is 0 and the step becomes 1. The row starts at the first whole scaled unit inside the
// range, which need not be a multiple of the step: 0.2 * 100 = 20 starts it at 0.2, while -2.5 *
// 0.1 = -0.25 starts it at 0.
TEST(XYScale, AdjustedTicksForFixedAndFractionalRanges)
{
    struct Case {
        double min, max;
        int requested;
        double factor;
        int step;
        std::vector<double> ticks;
    };
    const Case cases[] = {
        {0, 50, 5, 1, 12, {0, 12, 24, 36, 48}},
        {0, 7, 5, 10, 17, {0, 1.7, 3.4, 5.1, 6.8}},
        {0, 100, 5, 0.1, 2, {0, 20, 40, 60, 80, 100}},
        {-2.5, 102.5, 5, 0.1, 2, {0, 20, 40, 60, 80, 100}},
        {0.2, 0.7, 3, 100, 25, {0.2, 0.45, 0.7}},
        // More ticks than 21 fit: cut to 21.
        {0, 100, 21, 0.1, 1, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}},
        {1000, 1001, 2, 10, 10, {1000, 1001}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
        Tsp_Axis axis(0);
        axis.SetTicksCount(c.requested);
        axis.SetMinMax(c.min, c.max);
        EXPECT_DOUBLE_EQ(axis.Factor(), c.factor);
        EXPECT_EQ(axis.Step(), c.step);
        ExpectTicks(axis, c.ticks);
    }
}

// Equal limits would leave no span to divide into ticks. The values 5, 0 and -3 gain 1 at the top;
// 50 becomes 50 * 0.99 = 49.5 to 50 * 1.1 = 55, and -50 mirrors that.
TEST(XYScale, EqualLimitsAreWidenedAroundTheValue)
{
    struct Case {
        double value, min, max;
    };
    const Case cases[] = {
        {5, 5, 6},
        {0, 0, 1},
        {-3, -3, -2},
        {50, 49.5, 55},
        // Below -10 the range grows away from zero and still holds the value.
        {-50, -55, -49.5},
    };
    for (const Case& c : cases) {
        Tsp_Scale scale(0);
        scale.SetMinMax(c.value, c.value);
        EXPECT_DOUBLE_EQ(scale.Min(), c.min) << c.value;
        EXPECT_DOUBLE_EQ(scale.Max(), c.max) << c.value;
        EXPECT_GE(c.value, scale.Min());
        EXPECT_LE(c.value, scale.Max());
        scale.SetLinePos(0, 0, 100);
        EXPECT_GT(scale.Ticks(), 0);
    }
}

TEST(XYScale, WritingMinAboveMaxSwapsThemAndTurnsAutoMinOff)
{
    Tsp_Axis axis(0);
    axis.SetAutoMin(true);
    axis.SetMinMax(0, 10);
    // 25 lies above the maximum of 10, so the pair 25..10 is exchanged. After such a call Min()
    // does not return the value just written; Max() does.
    axis.SetMin(25);
    EXPECT_DOUBLE_EQ(axis.Min(), 10);
    EXPECT_DOUBLE_EQ(axis.Max(), 25);
    EXPECT_FALSE(axis.AutoMin());
}

TEST(XYScale, TicksCountIsCappedAndReadsTheTicksInUse)
{
    Tsp_Axis axis(0);
    axis.SetMinMax(0, 50);
    axis.SetTicksCount(30);
    EXPECT_EQ(axis.RequestedTicks(), 21);
    // 50 scaled units in steps of 2 give 26 ticks, cut to 21.
    EXPECT_EQ(axis.TicksCount(), 21);
    axis.SetTicksCount(4); // step 50 div 3 = 16: 0, 16, 32, 48
    EXPECT_EQ(axis.TicksCount(), 4);
    // Zero is accepted as a request and leaves the axis with no ticks, not with a minimum number
    // of them.
    axis.SetTicksCount(0);
    EXPECT_EQ(axis.TicksCount(), 0);
}

// Without labels there is no need for round values, so the range is cut into four equal parts: 7 /
// 4 = 1.75 units and 100 / 4 = 25 pixels, with a tick on both ends. The adjusted flag is
// overridden but stays set.
TEST(XYScale, NoLabelsGiveUniformTicksEvenWhenAdjusted)
{
    Tsp_Axis axis(0);
    axis.SetMinMax(0, 7);
    axis.SetLinePos(10, 100, 100);
    axis.SetNoTicksLabel(true);
    EXPECT_TRUE(axis.TicksAdjusted());
    ExpectTicks(axis, {0, 1.75, 3.5, 5.25, 7});
    const int pixels[] = {10, 35, 60, 85, 110};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(axis.TickPixel(i), pixels[i]);
}

TEST(XYScale, ValueToPixelRoundsHalvesToEvenAndStaysInLimits)
{
    Tsp_Scale horizontal(0);
    horizontal.SetMinMax(0, 10);
    horizontal.SetLinePos(10, 0, 5); // half a pixel per unit
    // A vertical line starts at its bottom pixel and runs up: value 0 is at 100 and value 10 at 0.
    // That is why a huge positive value ends at the negative pixel limit.
    Tsp_Scale vertical(ScaleFlagBit(sfVertical));
    vertical.SetMinMax(0, 10);
    vertical.SetLinePos(0, 100, 100);
    struct Case {
        // Held by reference, so both scales must be declared before the table and outlive it.
        const Tsp_Scale& scale;
        double value;
        int pixel;
    };
    const Case cases[] = {
        {horizontal, 1, 10}, // 10.5 -> 10
        {horizontal, 3, 12}, // 11.5 -> 12
        {horizontal, 10, 15},      {vertical, 0, 100},        {vertical, 10, 0},
        {vertical, 2.5, 75},       {horizontal, 1e12, 16383}, {horizontal, -1e12, -16383},
        {vertical, 1e300, -16383},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.scale.ValueToPixel(c.value), c.pixel) << c.value;
    EXPECT_DOUBLE_EQ(vertical.PixelToValue(75), 2.5);
}

// Inversion mirrors the pixel mapping and also the tick order: the row counts down from 50 in
// steps of 12, so tick 0 still sits on the start of the line.
TEST(XYScale, InversedScaleRunsTicksDownFromTheMaximum)
{
    Tsp_Axis axis(0);
    axis.SetMinMax(0, 50);
    axis.SetLinePos(0, 0, 100);
    axis.SetInversed(true);
    ExpectTicks(axis, {50, 38, 26, 14, 2});
    EXPECT_EQ(axis.ValueToPixel(50), 0);
    EXPECT_EQ(axis.ValueToPixel(0), 100);
    EXPECT_EQ(axis.TickPixel(0), 0);
}

TEST(XYScale, SmallShiftKeepsTheGridLargeShiftRebuildsIt)
{
    Tsp_Axis axis(0);
    axis.SetMinMax(0, 50);
    axis.SetLinePos(0, 0, 100); // 2 pixels per unit
    // The limits become 6..56 while the grid keeps its values: 0 drops out below the minimum and
    // 12 becomes tick 0, at (12 - 6) * 2 = pixel 12. A rebuilt grid would start at 6 instead.
    axis.ShiftBy(6);            // half a step of 12
    EXPECT_DOUBLE_EQ(axis.Min(), 6);
    EXPECT_DOUBLE_EQ(axis.Max(), 56);
    ExpectTicks(axis, {12, 24, 36, 48});
    EXPECT_EQ(axis.TickPixel(0), 12); // label 12 moved with the data
    axis.ShiftPixels(-20);            // 10 units down
    EXPECT_DOUBLE_EQ(axis.Min(), -4);
    ExpectTicks(axis, {0, 12, 24, 36}); // 48 lies beyond the new maximum 46

    axis.ShiftBy(100); // beyond the range: fresh ticks from the new limits
    EXPECT_DOUBLE_EQ(axis.Min(), 96);
    EXPECT_DOUBLE_EQ(axis.Max(), 146);
    ExpectTicks(axis, {96, 108, 120, 132, 144});
}

TEST(XYScale, UniformTicksShiftWithTheData)
{
    Tsp_Axis axis(0);
    axis.SetTicksAdjusted(false);
    axis.SetMinMax(0, 8);
    axis.SetLinePos(0, 0, 80); // 10 pixels per unit, ticks every 20 pixels
    // 10 pixels are 1 unit, so the range becomes 1..9. Of the ticks 0, 2, 4, 6 and 8 the first
    // falls out and 10 is not yet inside, which leaves four, from value 2 at pixel 10 to value 8
    // at pixel 70.
    axis.ShiftPixels(10);      // the data moves 10 pixels left
    ASSERT_EQ(axis.Ticks(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(axis.TickPixel(i), 10 + 20 * i);
    EXPECT_NEAR(axis.TickValue(0), 2, 1e-9);
}

TEST(XYScale, TickLabelsAsNumbersDatesAndThroughTheOwner)
{
    Tsp_Axis axis(0);
    axis.SetMinMax(0, 7);
    EXPECT_EQ(axis.TickLabel(1), "1.7");
    axis.SetLabelFormat("0.00");
    EXPECT_EQ(axis.TickLabel(1), "1.70");
    EXPECT_EQ(axis.TickLabel(0), "0.00");

    // From here a tick value is read as a day number. The range of 50 days gives a step of 50 div
    // 4 = 12, so tick 1 is twelve days after tick 0.
    axis.SetLabelAsDataTime(true);
    axis.SetLabelFormat("d mmm yyyy");
    axis.SetMinMax(36526, 36526 + 50); // 1 January 2000 + 50 days
    EXPECT_EQ(axis.TickLabel(0), "1 Jan 2000");
    EXPECT_EQ(axis.TickLabel(1), "13 Jan 2000");
}

// Counts the three kinds of notice separately, so a test can tell which one a change raised. The
// label callback receives the finished text and may rewrite it in place; text left alone stays as
// the axis made it.
class LabelOwner : public Tsp_AxisOwner {
public:
    int changes = 0, gridChanges = 0, autoRequests = 0;
    void AxisChanged(Tsp_Axis&) override { ++changes; }
    void AxisGridChanged(Tsp_Axis&) override { ++gridChanges; }
    void AxisAutoLimitsChanged(Tsp_Axis&) override { ++autoRequests; }
    void AxisTickLabel(const Tsp_Axis&, int index, double value, std::string& text) const override
    {
        if (index == 0)
            text = "<" + text + "|" + std::to_string(static_cast<int>(value)) + ">";
    }
};

TEST(XYAxis, OwnerChangesLabelsAndHearsWhatNeedsRepainting)
{
    LabelOwner owner;
    Tsp_Axis axis(0);
    axis.SetOwner(&owner);
    axis.SetMinMax(10, 60);
    EXPECT_EQ(axis.TickLabel(0), "<10|10>");
    EXPECT_EQ(axis.TickLabel(1), "22");

    Tsp_LineAttr same;
    axis.SetLineAttr(same);
    // The zero also covers the calls above: neither SetOwner nor SetMinMax reports through
    // AxisChanged.
    EXPECT_EQ(owner.changes, 0); // equal attributes: no callback at all
    same.SetColor(0x0000FF);
    axis.SetLineAttr(same);
    EXPECT_EQ(owner.changes, 1);
    EXPECT_EQ(axis.LineAttr.Color(), 0x0000FFu);

    // Set on the attribute object itself, not through a setter of the axis, and still the owner
    // hears of it, through the grid notice alone.
    axis.GridAttr.SetVisible(true);
    EXPECT_EQ(owner.gridChanges, 1);
    EXPECT_EQ(owner.changes, 1);
    axis.SetAutoMax(true);
    axis.SetAutoMax(true); // no change, no request
    EXPECT_EQ(owner.autoRequests, 1);
    axis.SetCaption("Week");
    axis.SetCaption("Week");
    // One more than before: the repeated caption is not reported, and the automatic limit switched
    // on above raised its own notice without adding to this count.
    EXPECT_EQ(owner.changes, 2);
    EXPECT_TRUE(axis.HasCaption());
    axis.SetCaption("  ");
    EXPECT_FALSE(axis.HasCaption());
}

TEST(XYAxis, SavedRangeIsRestoredOnceAndForgottenWhenALimitIsWritten)
{
    Tsp_Axis axis(0);
    axis.SetMinMax(0, 10);
    axis.SaveRange();
    // SetMinMax leaves the saved range in place, unlike SetMax further down, which discards it.
    // The later restore therefore returns to 0..10 and not to 2..4.
    axis.SetMinMax(2, 4);
    axis.SaveRange(); // keeps the first saved range
    axis.RestoreRange();
    EXPECT_DOUBLE_EQ(axis.Min(), 0);
    EXPECT_DOUBLE_EQ(axis.Max(), 10);
    EXPECT_FALSE(axis.Saved());

    axis.SaveRange();
    axis.SetMax(20);
    EXPECT_FALSE(axis.Saved());
    // With nothing saved, restoring leaves the limits as they are.
    axis.RestoreRange();
    EXPECT_DOUBLE_EQ(axis.Max(), 20);
}

TEST(XYScale, LabelsExtentAndOverhangs)
{
    Tsp_Axis left(ScaleFlagBit(sfVertical));
    left.SetMinMax(0, 1000); // labels "0" .. "1000"
    left.SetLinePos(40, 110, 100);
    // 4 characters of 6 pixels, line width 1, 5 pixels of gap.
    EXPECT_EQ(left.LabelsExtent(6, 13), 1 + 4 * 6 + 5);
    // The first tick sits on the start: half a text height overhangs.
    EXPECT_EQ(left.StartOverhang(6, 13), 6);
    EXPECT_EQ(left.EndOverhang(6, 13), 6);

    Tsp_Axis bottom(0);
    bottom.SetMinMax(-2.5, 102.5);
    bottom.SetLinePos(0, 0, 105); // one pixel per unit: tick 0 lies 2.5 in
    EXPECT_EQ(bottom.LabelsExtent(6, 13), 1 + 13 + 5);
    EXPECT_EQ(bottom.StartOverhang(6, 13), 1); // 6 / 2 - 2 (2.5 rounds to 2)
    EXPECT_EQ(bottom.EndOverhang(6, 13), 7);   // "100": 18 / 2 - 2

    // Without labels the extent no longer depends on the text size: 5 pixels while the marks are
    // shown, 1 when they are hidden too.
    Tsp_Axis hidden(ScaleFlagBit(sfNoTickLabels));
    EXPECT_EQ(hidden.LabelsExtent(6, 13), 5);
    EXPECT_EQ(hidden.StartOverhang(6, 13), 0);
    Tsp_Axis bare(ScaleFlagBit(sfNoTickLabels) | ScaleFlagBit(sfNoTickMarks));
    EXPECT_EQ(bare.LabelsExtent(6, 13), 1);
}

TEST(XYScale, LineLengthIsCorrected)
{
    Tsp_Scale scale(0);
    scale.SetLinePos(5, 5, 0);
    EXPECT_EQ(scale.LineLength(), 1);
    scale.SetLinePos(5, 5, -40);
    EXPECT_EQ(scale.LineLength(), 40);
    // 40 pixels at 4 per unit: a scale whose limits were never set spans 10 units.
    EXPECT_DOUBLE_EQ(scale.PixelsPerUnit(), 4);
}

} // namespace
