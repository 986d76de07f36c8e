// The typed values of the Mx edit: reading and writing Boolean, integer,
// floating-point and date-time texts, and the errors of unreadable texts.
#include <gtest/gtest.h>

#include "controls/mx_typed_value.h"

namespace {

TEST(MxTypedValue, Booleans)
{
    struct Case {
        const char* text;
        bool value;
    };
    // Words match in any case. A number is true unless it is zero, so "-2" is true, and blanks
    // around the text are ignored.
    for (const Case& c : {Case{"True", true}, Case{"false", false}, Case{"TRUE", true},
                          Case{"0", false}, Case{"1", true}, Case{"-2", true}, Case{" 0 ", false}})
        EXPECT_EQ(StrToBool(c.text), c.value) << c.text;
    EXPECT_EQ(BoolToStr(true), "True");
    EXPECT_EQ(BoolToStr(false), "False");
    // An empty text is an error and does not count as false.
    for (const char* bad : {"abc", "", "yes"})
        EXPECT_THROW(StrToBool(bad), EValueConvertError) << bad;
}

TEST(MxTypedValue, Integers)
{
    struct Case {
        const char* text;
        int value;
    };
    // The sign stands before the hexadecimal prefix, as in "-$10". The lowest value is written as
    // a subtraction because 2147483648 alone does not fit an int.
    for (const Case& c : {Case{"42", 42}, Case{"-17", -17}, Case{"+5", 5}, Case{" 8 ", 8},
                          Case{"$FF", 255}, Case{"0x10", 16}, Case{"-$10", -16},
                          Case{"2147483647", 2147483647}, Case{"-2147483648", -2147483647 - 1}})
        EXPECT_EQ(StrToInt(c.text), c.value) << c.text;
    // One above the largest int must raise an error instead of wrapping round, and a prefix
    // without digits is no number.
    for (const char* bad : {"abc", "", "12x", "2147483648", "1.5", "--1", "$"})
        EXPECT_THROW(StrToInt(bad), EValueConvertError) << bad;
    EXPECT_EQ(IntToStr(-305), "-305");
}

TEST(MxTypedValue, Floats)
{
    EXPECT_DOUBLE_EQ(StrToFloat("3.25"), 3.25);
    EXPECT_DOUBLE_EQ(StrToFloat("-1e3"), -1000);
    EXPECT_DOUBLE_EQ(StrToFloat(" 7 "), 7);
    // The decimal separator is a point whatever the locale, and "inf" is refused although the C
    // library's own parser accepts it.
    for (const char* bad : {"abc", "", "1,5", "1.2.3", "inf"})
        EXPECT_THROW(StrToFloat(bad), EValueConvertError) << bad;
    struct Case {
        double value;
        const char* text;
    };
    // At most 15 significant digits are written, as 1/3 shows. The exponent has neither a plus
    // sign nor leading zeros, and whole numbers get no decimal point.
    for (const Case& c :
         {Case{3.25, "3.25"}, Case{0.1, "0.1"}, Case{100, "100"}, Case{1e20, "1E20"},
          Case{1e-5, "1E-5"}, Case{-2.5e-7, "-2.5E-7"}, Case{1.0 / 3.0, "0.333333333333333"}})
        EXPECT_EQ(FloatToStr(c.value), c.text) << c.value;
}

TEST(MxTypedValue, DateTimes)
{
    // Day 0 is 30 December 1899.
    EXPECT_DOUBLE_EQ(StrToDateTime("1899-12-30"), 0);
    EXPECT_DOUBLE_EQ(StrToDateTime("2000-01-01"), 36526);
    EXPECT_DOUBLE_EQ(StrToDateTime("2000-01-01 12:00:00"), 36526.5);
    // Whole days are written without a time. The fraction .75 is 18 of 24 hours.
    EXPECT_EQ(DateTimeToStr(36526), "2000-01-01");
    EXPECT_EQ(DateTimeToStr(36526.75), "2000-01-01 18:00:00");
    // 07:08:09 is no exact binary fraction of a day, so the way back to text must find the right
    // second again.
    EXPECT_EQ(DateTimeToStr(StrToDateTime("2024-02-29 07:08:09")), "2024-02-29 07:08:09");
    // The parser checks the calendar (2023 is no leap year), wants the seconds whenever a time is
    // given, and accepts nothing after the end.
    for (const char* bad : {"abc", "2023-02-29", "2000-13-01", "2000-01-01 24:00:00",
                            "2000-01-01 10:00", "2000-01-01x"})
        EXPECT_THROW(StrToDateTime(bad), EValueConvertError) << bad;
}

} // namespace
