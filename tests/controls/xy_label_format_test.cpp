// Tick label texts: number pictures and date formats.
#include <gtest/gtest.h>

#include "controls/xy_label_format.h"

namespace {

// Compares formatted tick texts with expected strings, first for number pictures and then for date
// pictures. Both tests run a table through one formatting function and name the failing format.
// Date values are day numbers made by EncodeTickDate, whose results are checked first because most
// date rows build on them.
TEST(XYLabelFormat, NumberPictures)
{
    struct Case {
        const char* format;
        double value;
        const char* text;
    };
    // A 0 forces a digit and a # drops an idle one, so 7 becomes 007 and 0.5 becomes .5. Sections
    // split by semicolons serve positive, negative and zero values; the negative section brings
    // its own sign, hence (5) without a minus.
    const Case cases[] = {
        {"###0.##", 1.7, "1.7"},
        {"###0.##", 12, "12"},
        {"###0.##", 1234.567, "1234.57"},
        {"###0.##", -3.5, "-3.5"},
        {"###0.##", 0, "0"},
        {"###0.##", 0.004, "0"}, // rounds to zero: no minus, no point
        {"###0.##", -0.004, "0"},
        {"0.00", 2.125, "2.13"}, // halves away from zero
        {"###0", 1234567.5, "1234568"},
        {"##0", 36, "36"},
        {"##0", -2.5, "-3"},
        {"0.00", 2, "2.00"},
        {"000", 7, "007"},
        {"#.##", 0.5, ".5"},
        {"#,##0", 1234567, "1,234,567"},
        {"#,##0", -1234, "-1,234"},
        {"$#,##0", 2500000, "$2,500,000"},
        {"0 \"weeks\"", 3, "3 weeks"},
        {"0;(0);zero", -5, "(5)"},
        {"0;(0);zero", 0, "zero"},
        {"0;(0);zero", 5, "5"},
        {"", 0.1, "0.1"},
        {"", 1e20, "1e+20"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatTickNumber(c.format, c.value), c.text) << c.format << " " << c.value;
}

TEST(XYLabelFormat, DateCodesWithEnglishNames)
{
    const double newYear2000 = EncodeTickDate(2000, 1, 1);
    EXPECT_DOUBLE_EQ(newYear2000, 36526);
    EXPECT_DOUBLE_EQ(EncodeTickDate(1899, 12, 30), 0);
    EXPECT_DOUBLE_EQ(EncodeTickDate(1980, 3, 1), 29281);
    struct Case {
        const char* format;
        double value;
        const char* text;
    };
    // The fraction of a value is the time of day: 0.75 is 18:00, and 3725 seconds are 1 h, 2 min
    // and 5 s.
    const Case cases[] = {
        {"d mmm yyyy", newYear2000, "1 Jan 2000"},
        {"dd/mm/yy", newYear2000, "01/01/00"},
        {"mmmm yyyy", EncodeTickDate(1984, 9, 30), "September 1984"},
        {"ddd d", newYear2000, "Sat 1"},
        {"dddd", EncodeTickDate(1980, 1, 1), "Tuesday"},
        {"mm/yy", EncodeTickDate(1999, 12, 31), "12/99"},
        {"hh:nn", newYear2000 + 0.75, "18:00"},
        {"h:mm", 0.5 + 5.0 / 1440, "12:05"}, // m after an hour means minutes
        {"hh:nn:ss", 1.0 / 86400 * 3725, "01:02:05"},
        {"d mmm", EncodeTickDate(2000, 2, 29), "29 Feb"},
        {"yyyy \"wk\"", EncodeTickDate(1990, 6, 1), "1990 wk"},
        {"d/m/yyyy", 0, "30/12/1899"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatTickDateTime(c.format, c.value), c.text) << c.format;
}

} // namespace
