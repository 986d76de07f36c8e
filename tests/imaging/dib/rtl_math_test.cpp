/*
 * Pins down the integer arithmetic of dib_rtl at its edges: how halves round, which way a negative
 * quotient is cut, and what a scaled product gives when it has no result. The tests share no
 * state.
 */
#include <gtest/gtest.h>

#include "imaging/dib/rtl_math.h"

TEST(DibRtlMath, RoundHalvesToEven)
{
    struct Case {
        long double value;
        int64_t expected;
    };
    const Case cases[] = {{0.5L, 0},   {1.5L, 2},    {2.5L, 2},    {-0.5L, 0},  {-1.5L, -2},
                          {-2.5L, -2}, {2.4999L, 2}, {2.5001L, 3}, {-2.6L, -3}, {7.0L, 7}};
    for (const Case& c : cases)
        EXPECT_EQ(dib_rtl::Round(c.value), c.expected) << static_cast<double>(c.value);
}

TEST(DibRtlMath, DivTruncatesTowardZero)
{
    EXPECT_EQ(dib_rtl::Div(-7, 2), -3);
    EXPECT_EQ(dib_rtl::Div(7, -2), -3);
    // An arithmetic shift right by 8 would give -1 here.
    EXPECT_EQ(dib_rtl::Div(-255, 256), 0);
}

TEST(DibRtlMath, MulDivRoundsHalvesAwayFromZeroAndFailsWithMinusOne)
{
    EXPECT_EQ(dib_rtl::MulDiv(5, 1, 2), 3);
    EXPECT_EQ(dib_rtl::MulDiv(-5, 1, 2), -3);
    EXPECT_EQ(dib_rtl::MulDiv(5, -1, 2), -3);
    EXPECT_EQ(dib_rtl::MulDiv(7, 1, 3), 2);
    EXPECT_EQ(dib_rtl::MulDiv(100, 200, 0), -1);
    // 0x40000000 * 4 is 2^32, and divided by 1 or 2 it still exceeds 2^31 - 1.
    EXPECT_EQ(dib_rtl::MulDiv(0x40000000, 4, 1), -1);
    EXPECT_EQ(dib_rtl::MulDiv(0x40000000, 4, 2), -1);
    EXPECT_EQ(dib_rtl::MulDiv(0x40000000, 4, 4), 0x40000000);
}
