// The numeric edit's pure rules and the number texts they stand on.
#include <gtest/gtest.h>

#include <cmath>

#include "kxcontrols/kx_format_float.h"
#include "kxcontrols/kx_number_text.h"

namespace {

TEST(KxFormatFloat, PicturesPlaceDigitsSeparatorsAndLiterals)
{
    struct Case {
        const char* format;
        double value;
        const char* expected;
    };
    // Rounding comes before the choice of sign and section: -0.001 in "0.00" loses its minus, and
    // 0.001 takes the 'zero' section. Required digits fill from the left, so 1234.5 in "00,000.00
    // $" gives "01,234.50 $". Quoted commas and "#" are literals, and 1e19 leaves the picture for
    // "1E19".
    const Case cases[] = {
        {"00,000.00 $", 50000, "50,000.00 $"},
        {"00,000.00 $", 0, "00,000.00 $"},
        {"00,000.00 $", 250000, "250,000.00 $"},
        {"00,000.00 $", 1234.5, "01,234.50 $"},
        {"00,000.00 $", -50, "-00,050.00 $"},
        {",0.##", 1234567.891, "1,234,567.89"},
        {",0.##", 2, "2"},
        {",0.##", 0, "0"},
        {"0.##", 1234.567, "1234.57"},
        {"0.##", 0.5, "0.5"},
        {"#.##", 0.5, ".5"},
        {"0.00", -0.001, "0.00"},
        {"$,0.00;-$,0.00", 1234.5, "$1,234.50"},
        {"$,0.00;-$,0.00", -1234.5, "-$1,234.50"},
        {"0.00;(0.00);'zero'", 0, "zero"},
        {"0.00;(0.00);'zero'", -3, "(3.00)"},
        {"0.00;(0.00);'zero'", 0.001, "zero"},
        {"0.00E+00", 12345, "1.23E+04"},
        {"0.0E-0", 0.00123, "1.2E-3"},
        {"0.0E-0", 1230, "1.2E3"},
        {"'a,b' 0", 5, "a,b 5"},
        {"\"#\"0", 7, "#7"},
        {"", 1.5, "1.5"},
        {"0", 1e19, "1E19"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatFloat(c.format, c.value), c.expected) << c.format << " " << c.value;
}

TEST(KxFormatFloat, GeneralFormatKeepsPrecisionSignificantDigits)
{
    struct Case {
        double value;
        int precision;
        const char* expected;
    };
    // Trailing zeros are dropped, which is why the root of 2 shows 14 digits: its fifteenth is 0
    // after rounding. The exponent form starts when the integer part has more digits than the
    // precision, as 123456 at 4 gives "1.235E5", or when the value is as small as 0.000001.
    const Case cases[] = {
        {std::sqrt(2.0), 15, "1.4142135623731"},
        {1.0 / 3, 15, "0.333333333333333"},
        {0.1 + 0.2, 15, "0.3"},
        {100, 15, "100"},
        {-2.5, 15, "-2.5"},
        {0, 15, "0"},
        {1e20, 15, "1E20"},
        {123456789012345678.0, 15, "1.23456789012346E17"},
        {0.00001, 15, "0.00001"},
        {0.000001, 15, "1E-6"},
        {-1.5e-7, 15, "-1.5E-7"},
        {123456, 4, "1.235E5"},
        {999999999999999.0, 15, "999999999999999"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FloatToStrGeneral(c.value, c.precision), c.expected) << c.value;
}

TEST(KxFormatFloat, TextToFloatReadsWholeNumbersOnly)
{
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    // Surrounding blanks and an unfinished exponent are tolerated, so "1E" reads as 1, and "."
    // reads as 0. A sign without digits, a thousands separator, trailing characters and a number
    // too large for a double, such as 1e999, make the read fail.
    const Case cases[] = {
        {"12.5", true, 12.5}, {"  -3 ", true, -3}, {"1e3", true, 1000}, {"1E", true, 1},
        {"2E-", true, 2},     {".", true, 0},      {"5.", true, 5},     {"abc", false, 0},
        {"1.2.3", false, 0},  {"", false, 0},      {"-", false, 0},     {"1,5", false, 0},
        {"E5", false, 0},     {"1e999", false, 0},
    };
    for (const Case& c : cases) {
        double value = -99;
        EXPECT_EQ(TextToFloat(c.text, value), c.ok) << c.text;
        // The value is compared on success alone; what a failed read leaves in it is not fixed
        // here.
        if (c.ok) {
            EXPECT_DOUBLE_EQ(value, c.value) << c.text;
        }
    }
}

TEST(KxNumberText, NormalizeDropsSeparatorsAndFillsEmptyTexts)
{
    struct Case {
        const char* text;
        const char* expected;
    };
    // Half-typed texts must become readable numbers: "-" gets a 0 and "12," loses its separator,
    // so both can be checked while the user is still typing.
    const Case cases[] = {
        {" 1,234.5 ", "1234.5"},   {"", "0"}, {"  ", "0"}, {"-", "-0"}, {"12,", "12"},
        {"-1,000,000", "-1000000"}};
    for (const Case& c : cases)
        EXPECT_EQ(NormalizeNumberText(c.text), c.expected) << "'" << c.text << "'";
}

TEST(KxNumberText, TextIsFloatRefusesForeignCharacters)
{
    struct Case {
        const char* text;
        bool ok;
    };
    // This check is stricter than TextToFloat about blanks: " 12" is refused here, so texts need
    // NormalizeNumberText first.
    const Case cases[] = {{"12.5", true}, {"-0", true},    {"1e5", true}, {" 12", false},
                          {"12$", false}, {"1.2.", false}, {"+7", true},  {"0x10", false}};
    for (const Case& c : cases) {
        double value = 0;
        EXPECT_EQ(TextIsFloat(c.text, value), c.ok) << c.text;
    }
}

TEST(KxNumberText, InsertThousandsGroupsTheIntegerPartOnly)
{
    struct Case {
        const char* text;
        bool thousands;
        const char* expected;
    };
    // Grouping counts from the end of the integer part and skips a sign, so "-1234" becomes
    // "-1,234". Digits after the point or the "E" stay ungrouped, and an empty text or a lone sign
    // passes through unchanged.
    const Case cases[] = {
        {"1234567.891", true, "1,234,567.891"},
        {"-1234", true, "-1,234"},
        {"+1234", true, "+1,234"},
        {"123", true, "123"},
        {"1234E5", true, "1,234E5"},
        {"123456.7654321", true, "123,456.7654321"},
        {"1234567.891", false, "1234567.891"},
        {"", true, ""},
        {"-", true, "-"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InsertThousands(c.text, c.thousands), c.expected) << c.text;
}

TEST(KxNumberText, ClampToRangeHonoursOneSidedRanges)
{
    struct Case {
        double value, minValue, maxValue, expected;
    };
    // Equal bounds switch the range off, so 9 stays with 5..5. When the maximum lies below the
    // minimum, a bound of 0 counts as unset: 3 in 5..0 becomes 5, and 7 in 0..-3 becomes -3. With
    // -3..-5 neither bound is 0, and -10 stays.
    const Case cases[] = {
        {300000, 0, 250000, 250000}, {-5, 0, 250000, 0}, {100, 0, 250000, 100}, {3, 5, 0, 5},
        {1000, 5, 0, 1000},          {7, 0, -3, -3},     {-7, 0, -3, -7},       {9, 5, 5, 9},
        {-10, -3, -5, -10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClampToRange(c.value, c.minValue, c.maxValue), c.expected)
            << c.value << " in " << c.minValue << ".." << c.maxValue;
}

TEST(KxNumberText, RangeMessageUsesTheDecimalPlaces)
{
    // The bounds are written with fixed decimals and no thousands separators, so 250000 at two
    // places reads "250000.00".
    EXPECT_EQ(RangeErrorMessage(2, 0, 250000), "Value must be between 0.00 and 250000.00");
    EXPECT_EQ(RangeErrorMessage(0, -5, 100), "Value must be between -5 and 100");
}

TEST(KxNumberText, EditingTextKeepsDecimalPlacesAndEmptyZero)
{
    struct Case {
        double value;
        unsigned decimals;
        bool zeroEmpty;
        const char* expected;
    };
    // Zero becomes an empty text only when the flag asks for it. Other values are rounded to the
    // given places without padding, and large ones get no separators.
    const Case cases[] = {
        {1234.567, 2, true, "1234.57"},
        {1234.5, 2, true, "1234.5"},
        {2, 2, true, "2"},
        {0, 2, true, ""},
        {0, 2, false, "0"},
        {1234.6, 0, true, "1235"},
        {-0.5, 3, true, "-0.5"},
        {1234567, 2, true, "1234567"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EditingText(c.value, c.decimals, c.zeroEmpty), c.expected) << c.value;
}

TEST(KxNumberText, CurrencyFormatPlacesTheSymbol)
{
    struct Case {
        TKxCurrencySettings currency;
        double value;
        const char* format;
        const char* shown;
    };
    // The last setting places the symbol: 0 before, 1 after, 2 before with a space, 3 after with a
    // space. The dot of "kr." must be quoted in the format, since a bare one would count as a
    // decimal point.
    const Case cases[] = {
        {KxEnglishCurrency, 1234.5, "$,0.00;-$,0.00", "$1,234.50"},
        {KxEnglishCurrency, -1234.5, "$,0.00;-$,0.00", "-$1,234.50"},
        {{2, "$", 3}, 50000, ",0.00 $;-,0.00 $", "50,000.00 $"},
        {{2, "EUR", 2}, 5, "EUR ,0.00;-EUR ,0.00", "EUR 5.00"},
        {{0, "kr.", 1}, 1234, ",0.kr'.';-,0.kr'.'", "1,234kr."},
        {{2, "", 0}, 7, ",0.00;-,0.00", "7.00"},
    };
    for (const Case& c : cases) {
        const std::string format = CurrencyDisplayFormat(c.currency);
        EXPECT_EQ(format, c.format);
        EXPECT_EQ(FormatDisplayValue(format, c.value), c.shown) << c.format;
    }
    // An empty format falls back to the plain number text.
    EXPECT_EQ(FormatDisplayValue("", 2.5), "2.5");
}

TEST(KxNumberText, AcceptsTypedTextsThatStayNumbersInRange)
{
    struct Case {
        const char* typed;
        unsigned decimals;
        double minValue, maxValue;
        bool accepted;
    };
    // Decimals are counted between the point and the exponent: "1.25E7" has two and passes,
    // "1.255E7" has three and fails. A bare point is allowed even at zero decimals, because no
    // digit follows it yet. An empty text counts as 0 and fits 0..100.
    const Case cases[] = {
        {"12.34", 2, 0, 0, true},  {"12.345", 2, 0, 0, false},  {"-", 2, 0, 100, true},
        {"-5", 2, 0, 100, false},  {"-5", 2, 0, 0, true},       {"-5", 2, -10, 100, true},
        {"1.2.", 2, 0, 0, false},  {"12,", 2, 0, 0, true},      {"1E5", 2, 0, 0, true},
        {"1.25E7", 2, 0, 0, true}, {"1.255E7", 2, 0, 0, false}, {"12a", 2, 0, 0, false},
        {"5.", 0, 0, 0, true},     {"5.1", 0, 0, 0, false},     {"", 2, 0, 100, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AcceptsNumberText(c.typed, c.decimals, c.minValue, c.maxValue), c.accepted)
            << c.typed << " decimals " << c.decimals << " range " << c.minValue << ".."
            << c.maxValue;
}

TEST(KxNumberText, CalculatorKeysExcludeTheThousandsSeparator)
{
    // Looping over a std::string leaves out the literal's terminating null character, which a loop
    // over the literal itself would test as a key.
    for (char key : std::string("0123456789+-*/%=.cCqQrR_\b\r"))
        EXPECT_TRUE(IsCalculatorKey(key)) << int(key);
    // The code is printed as a number because a control character such as escape would be
    // unreadable in a failure message.
    for (char key : std::string(",xE $\x1b"))
        EXPECT_FALSE(IsCalculatorKey(key)) << int(key);
}

} // namespace
