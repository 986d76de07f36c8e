// Interpolation of snapshot values by property type.
#include <gtest/gtest.h>

#include <string>

#include "imaging/dib/dib_anim_interpolation.h"

namespace {

struct InterpolationCase {
    const char* typeName;
    const char* from;
    const char* to;
    int position;
    const char* expected;
};

class InterpolationTable : public testing::TestWithParam<InterpolationCase> {};

TEST_P(InterpolationTable, GivesTheValueAtThePosition)
{
    const InterpolationCase& c = GetParam();
    EXPECT_EQ(Interpolate(c.typeName, c.from, c.to, static_cast<uint8_t>(c.position)), c.expected)
        << c.typeName << " " << c.from << " -> " << c.to << " at " << c.position;
}

INSTANTIATE_TEST_SUITE_P(
    ByType, InterpolationTable,
    testing::Values(
        // Ordinals: the division truncates toward zero (100 - 50.19 -> 50, not 49).
        InterpolationCase{"Integer", "0", "255", 128, "128"},
        InterpolationCase{"Integer", "100", "0", 128, "50"},
        InterpolationCase{"Integer", "-10", "10", 0, "-10"},
        InterpolationCase{"Integer", "-10", "10", 255, "10"},
        InterpolationCase{"Byte", "10", "250", 64, "70"},
        // Floats are not truncated.
        InterpolationCase{"Extended", "0", "1", 51, "0.2"},
        InterpolationCase{"Real", "100", "200", 255, "200"},
        // Colours per byte: black to white at 128 gives 128 in each channel.
        InterpolationCase{"TColor", "0", "16777215", 128, "8421504"},
        InterpolationCase{"TColor", "255", "16711680", 255, "16711680"},
        InterpolationCase{"TColor", "255", "16711680", 0, "255"},
        // Red channel 255 -> 0 and blue 0 -> 255 at the midpoint.
        InterpolationCase{"TColor", "255", "16711680", 128, "8388735"},
        // Angles: upward across 0 from 10 to 350 (one turn counted as 359).
        InterpolationCase{"TAngle", "10", "350", 0, "10"},
        InterpolationCase{"TAngle", "10", "350", 14, "9"},
        InterpolationCase{"TAngle", "10", "350", 128, "1"},
        InterpolationCase{"TAngle", "10", "350", 255, "350"},
        // ... but from 350 to 10 the long way down.
        InterpolationCase{"TAngle", "350", "10", 128, "180"},
        InterpolationCase{"TAngle", "350", "10", 255, "10"},
        InterpolationCase{"TAngle", "90", "180", 128, "135"},
        // Any other type steps at the midpoint.
        InterpolationCase{"Boolean", "False", "True", 128, "False"},
        InterpolationCase{"Boolean", "False", "True", 129, "True"},
        InterpolationCase{"string", "start", "end", 200, "end"},
        // A numeric type whose values are no numbers falls back to the step.
        InterpolationCase{"Integer", "abc", "12", 100, "abc"},
        InterpolationCase{"Integer", "abc", "12", 200, "12"}));

TEST(InterpolateAngle, AcrossZeroNeverShowsZeroAndMovesOneWay)
{
    // 10 -> 350 runs 10, 9, ... 1, then 359 ... 350.
    int previousStep = 0;
    std::string previous = "10";
    for (int p = 0; p <= 255; ++p) {
        std::string value = InterpolateAngle("TAngle", "10", "350", static_cast<uint8_t>(p));
        int v = std::stoi(value);
        ASSERT_NE(v, 0) << "at " << p;
        ASSERT_TRUE((v >= 1 && v <= 10) || (v >= 350 && v <= 359)) << v << " at " << p;
        // Unwrapped, the angle never increases.
        int unwrapped = v <= 10 ? v + 359 : v;
        ASSERT_LE(unwrapped, p == 0 ? 369 : previousStep) << "at " << p;
        previousStep = unwrapped;
    }
    EXPECT_EQ(previousStep, 350);
}

TEST(PropertyMap, LatestRegistrationOfANameWins)
{
    TDIBPropertyMap map;
    map.Register("Integer", [](auto&, auto&, auto&, uint8_t) { return std::string("first"); });
    map.Register("Integer", [](auto&, auto&, auto&, uint8_t) { return std::string("second"); });
    ASSERT_NE(map.Find("Integer"), nullptr);
    EXPECT_EQ((*map.Find("Integer"))("Integer", "1", "2", 0), "second");
    EXPECT_EQ(map.Find("TAngle"), nullptr);
}

TEST(PropertyMap, ProgramMapKnowsTheBuiltInTypes)
{
    for (const char* name : {"Byte", "Char", "Integer", "TAngle", "TColor", "Extended", "Real"})
        EXPECT_NE(DIBPropertyMap().Find(name), nullptr) << name;
    EXPECT_EQ(DIBPropertyMap().Find("Boolean"), nullptr);
}

} // namespace
