/*
 * Checks, table by table, how 64-bit amounts are brought into 32 bits and how amounts are written
 * for display. Clamp32 and Add32 stop at the ends of the 32-bit range, while Low32 wraps around,
 * so they give different results for the same large value. GroupDigits works on bare digit text;
 * FormatThousands and FormatDollars are checked with signs and at the 64-bit limits.
 */
#include "model/money_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

constexpr int32_t MoneyInt32Max = std::numeric_limits<int32_t>::max();
constexpr int32_t MoneyInt32Min = std::numeric_limits<int32_t>::min();
constexpr int64_t MoneyInt64Max = std::numeric_limits<int64_t>::max();
constexpr int64_t MoneyInt64Min = std::numeric_limits<int64_t>::min();

TEST(MoneyFormat, Clamp32HoldsValuesAtTheNearestEndOfThe32BitRange)
{
    // The telling rows lie one step outside the range: 2147483648 is held at 2147483647, and
    // -2147483649 at -2147483648.
    const struct {
        int64_t value;
        int32_t held;
    } cases[] = {
        {0, 0},
        {-5, -5},
        {MoneyInt32Max, MoneyInt32Max},
        {MoneyInt32Min, MoneyInt32Min},
        {int64_t{MoneyInt32Max} + 1, MoneyInt32Max},
        {int64_t{MoneyInt32Min} - 1, MoneyInt32Min},
        {MoneyInt64Max, MoneyInt32Max},
        {MoneyInt64Min, MoneyInt32Min},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Clamp32(c.value), c.held) << c.value;
}

TEST(MoneyFormat, Add32SaturatesTheSumInsteadOfWrapping)
{
    // The amount is 64 bits wide, so even a 64-bit sum can overflow: 1 + MoneyInt64Max must end at
    // MoneyInt32Max and not turn negative. MoneyInt32Min + 4294967295 is exactly MoneyInt32Max, so
    // that row reaches the end without being held.
    const struct {
        int32_t field;
        int64_t amount;
        int32_t sum;
    } cases[] = {
        {100, -250, -150},
        {0, 0, 0},
        {MoneyInt32Max, 1, MoneyInt32Max},
        {MoneyInt32Max - 1, 1, MoneyInt32Max},
        {MoneyInt32Min, -1, MoneyInt32Min},
        {MoneyInt32Min, int64_t{MoneyInt32Max} * 2 + 1, MoneyInt32Max},
        {MoneyInt32Max, -(int64_t{MoneyInt32Max} * 2 + 1), MoneyInt32Min},
        {1, MoneyInt64Max, MoneyInt32Max},
        {-1, MoneyInt64Min, MoneyInt32Min},
        {-1, MoneyInt64Max, MoneyInt32Max},
        {1, MoneyInt64Min, MoneyInt32Min},
    };
    for (const auto& c : cases) {
        // Add32 changes its first argument in place; the copy leaves the table's value for the
        // failure message.
        int32_t field = c.field;
        Add32(field, c.amount);
        EXPECT_EQ(field, c.sum) << c.field << " + " << c.amount;
    }
}

TEST(MoneyFormat, Low32KeepsTheLowBitsAndWrapsLikeA32BitRegister)
{
    // Bit 31 becomes the sign, so 2147483648 reads as MoneyInt32Min. MoneyInt64Max has its low 32
    // bits all set and gives -1; MoneyInt64Min has them all clear and gives 0.
    const struct {
        int64_t value;
        int32_t low;
    } cases[] = {
        {0, 0},
        {-1, -1},
        {MoneyInt32Max, MoneyInt32Max},
        {MoneyInt32Min, MoneyInt32Min},
        {int64_t{MoneyInt32Max} + 1, MoneyInt32Min},
        {int64_t{MoneyInt32Min} - 1, MoneyInt32Max},
        {int64_t{1} << 32, 0},
        {(int64_t{1} << 32) + 7, 7},
        {MoneyInt64Max, -1},
        {MoneyInt64Min, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Low32(c.value), c.low) << c.value;
}

// The grouping the number fields, the up-down's associate and the chart
// labels share: groups of three from the right, leading zeros kept.
TEST(MoneyFormat, DigitsAreGroupedInThreesFromTheRight)
{
    // The 23-digit row is longer than a 64-bit number can be, so the grouping has to work on the
    // text itself. A separator stands only between groups, which is why "999" gets none.
    const struct {
        const char* digits;
        char separator;
        const char* grouped;
    } cases[] = {
        {"", ',', ""},
        {"7", ',', "7"},
        {"999", ',', "999"},
        {"1000", ',', "1,000"},
        {"0001", ',', "0,001"},
        {"123456", ',', "123,456"},
        {"1234567", '.', "1.234.567"},
        {"12345678901234567890123", ',', "12,345,678,901,234,567,890,123"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GroupDigits(c.digits, c.separator), c.grouped) << c.digits;
}

TEST(MoneyFormat, ThousandsAreSeparatedByCommasWithTheSignFirst)
{
    // The sign takes no part in the grouping, so -999 gets no comma, and it stands before the
    // dollar sign. MoneyInt64Min has no positive 64-bit counterpart, so simply negating it would
    // overflow.
    const struct {
        int64_t value;
        const char* thousands;
        const char* dollars;
    } cases[] = {
        {0, "0", "$0"},
        {7, "7", "$7"},
        {-7, "-7", "-$7"},
        {999, "999", "$999"},
        {1000, "1,000", "$1,000"},
        {-999, "-999", "-$999"},
        {-1000, "-1,000", "-$1,000"},
        {999999, "999,999", "$999,999"},
        {1000000, "1,000,000", "$1,000,000"},
        {MoneyInt32Max, "2,147,483,647", "$2,147,483,647"},
        {MoneyInt32Min, "-2,147,483,648", "-$2,147,483,648"},
        {MoneyInt64Max, "9,223,372,036,854,775,807", "$9,223,372,036,854,775,807"},
        {MoneyInt64Min, "-9,223,372,036,854,775,808", "-$9,223,372,036,854,775,808"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatThousands(c.value), c.thousands) << c.value;
        EXPECT_EQ(FormatDollars(c.value), c.dollars) << c.value;
    }
}

} // namespace
