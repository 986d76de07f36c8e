// Limits for a flat series: whole, distinct labels around the value; other
// data is left to the automatic limits.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "controls/xy_flat_range.h"
#include "controls/xy_scale.h"

namespace {

struct FlatCase {
    const char* name;
    std::vector<double> values;
    double low, high;
};

const FlatCase kFlat[] = {
    {"three every year", {3, 3, 3, 3}, 1, 5},
    {"one year", {1987}, 1985, 1989},
    {"all zero", {0, 0, 0}, 0, 4},
    {"small, kept above zero", {1, 1}, 0, 4},
    {"fraction", {2.5, 2.5}, 0, 4},
    {"money", {1500, 1500}, 1498, 1502},
    {"odd money", {1234.5}, 1232, 1236},
    {"negative", {-3, -3, -3}, -5, -1},
    {"negative fraction", {-0.5}, -3, 1},
    {"large loss", {-250000, -250000}, -250002, -249998},
};

TEST(XYFlatSeriesRange, FlatValuesGetFourWholeStepsAroundTheValue)
{
    for (const FlatCase& c : kFlat) {
        SCOPED_TRACE(c.name);
        const auto range = XYFlatSeriesRange(c.values);
        ASSERT_TRUE(range.has_value());
        EXPECT_DOUBLE_EQ(range->first, c.low);
        EXPECT_DOUBLE_EQ(range->second, c.high);
        EXPECT_LE(range->first, c.values.front());
        EXPECT_GE(range->second, c.values.front());
    }
}

// The point of the range: the scale the plot draws with its whole-number
// label format shows five labels, all different.
TEST(XYFlatSeriesRange, ScaleShowsDistinctWholeLabels)
{
    for (const FlatCase& c : kFlat) {
        SCOPED_TRACE(c.name);
        const auto range = XYFlatSeriesRange(c.values);
        ASSERT_TRUE(range.has_value());
        Tsp_Scale scale(0);
        scale.LabelFormat = "###0";
        scale.SetMinMax(range->first, range->second);
        ASSERT_EQ(scale.Ticks(), 5);
        std::set<std::string> labels;
        for (int i = 0; i < scale.Ticks(); ++i)
            labels.insert(scale.TickLabel(i));
        EXPECT_EQ(labels.size(), 5u);
    }
}

// Without the range the same flat series repeats its labels: the fault the
// range mends.
TEST(XYFlatSeriesRange, EmptyRangeOfTheScaleRepeatsLabels)
{
    Tsp_Scale scale(0);
    scale.LabelFormat = "###0";
    scale.SetMinMax(3, 3);
    std::set<std::string> labels;
    for (int i = 0; i < scale.Ticks(); ++i)
        labels.insert(scale.TickLabel(i));
    EXPECT_LT(labels.size(), static_cast<size_t>(scale.Ticks()));
}

TEST(XYFlatSeriesRange, OtherSeriesKeepTheAutomaticLimits)
{
    const struct {
        const char* name;
        std::vector<double> values;
    } cases[] = {
        {"empty", {}},
        {"rising", {1, 2, 3, 5}},
        {"falling below zero", {4, -2, -8}},
        {"negative, rising", {-30, -20, -10}},
        {"flat but one", {3, 3, 3, 4}},
        {"not a number", {NAN, NAN}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(XYFlatSeriesRange(c.values).has_value());
    }
}

} // namespace
