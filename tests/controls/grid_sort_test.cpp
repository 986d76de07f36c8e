// Sorting the rows of a string table by one column: text, integer and custom
// orders, blank rows at the bottom, ties, and cells without a number in an
// integer sort.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "controls/string_grid_sort.h"
#include "model/string_table.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// A table with the title row "T" and the rows below it.
StringTable TableOf(const Rows& rows)
{
    // The width comes from the first row, so rows must not be empty. One more row is added for the
    // title, which puts rows[k] into grid row k + 1.
    StringTable grid(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()) + 1);
    for (int col = 0; col < grid.ColCount(); ++col)
        grid.SetCell(col, 0, "T" + std::to_string(col));
    for (size_t row = 0; row < rows.size(); ++row)
        grid.SetRow(static_cast<int>(row) + 1, rows[row]);
    return grid;
}

Rows RowsBelowTitle(const StringTable& grid)
{
    // Undoes TableOf by starting at grid row 1, so results compare directly with the rows handed
    // in.
    Rows rows;
    for (int row = 1; row < grid.RowCount(); ++row)
        rows.push_back(grid.Row(row));
    return rows;
}

TEST(GridSort, BlankText)
{
    EXPECT_TRUE(IsBlankText(""));
    EXPECT_TRUE(IsBlankText(" \t\r\n"));
    // Codes 127, 32 and 1: control characters and DEL count as blank like the space.
    EXPECT_TRUE(IsBlankText(std::string("\x7f \x01", 3)));
    EXPECT_FALSE(IsBlankText(" ."));
    EXPECT_FALSE(IsBlankText("\xa0")); // code 160 is not blank
}

TEST(GridSort, CellIntegers)
{
    // Leading blanks and a sign are accepted, a trailing blank or letter is not, and the number
    // must fit 32 bits: 2147483647 parses, 2147483648 does not. The lowest value is written as
    // -2147483647 - 1 because 2147483648 does not fit an int before the minus is applied.
    const struct {
        const char* text;
        bool number;
        int32_t value;
    } cases[] = {
        {"0", true, 0},
        {"42", true, 42},
        {"  -17", true, -17},
        {"+5", true, 5},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"99999999999999999999", false, 0},
        {"", false, 0},
        {"   ", false, 0},
        {"-", false, 0},
        {"12 ", false, 0},
        {"1a", false, 0},
        {"n/a", false, 0},
    };
    for (const auto& c : cases) {
        int32_t value = 0;
        EXPECT_EQ(ParseCellInteger(c.text, value), c.number) << "\"" << c.text << "\"";
        // The output value is left unchecked after a failed parse, so the returned flag alone
        // tells whether it holds a number.
        if (c.number) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

TEST(GridSort, TextComparisonsFoldOnlyAsciiLetters)
{
    EXPECT_EQ(CompareTextIgnoringCase("abc", "ABC"), 0);
    EXPECT_LT(CompareTextIgnoringCase("a", "["), 0); // "A" (65) before "[" (91)
    EXPECT_GT(CompareTextWithCase("a", "["), 0);     // 97 after 91
    EXPECT_LT(CompareTextIgnoringCase("ab", "abc"), 0);
    EXPECT_NE(CompareTextIgnoringCase("\xe9", "\xc9"), 0); // accented letters keep their case
    EXPECT_LT(CompareTextWithCase("B", "a"), 0);
    // Read as a signed char, 0xE9 would be -23 and sort before "z" (122); as an unsigned code it
    // is 233.
    EXPECT_GT(CompareTextWithCase("\xe9", "z"), 0); // codes compare unsigned
}

struct SortCase {
    const char* what;
    SortTypeSet type;
    bool caseSensitive;
    bool ascending;
    // The rows near the 32-bit limits catch a comparison by subtraction: 2000000000 and
    // -2000000000 lie 4000000000 apart, more than a signed 32-bit integer holds.
    Rows rows;
    // The expected order of ties is exact: 2a, 1b, 2c, 1d must come out ascending as 1b, 1d, 2c,
    // 2a, so replacing the sort by a stable one would fail here.
    Rows sorted;
};

TEST(GridSort, OrdersByColumnZero)
{
    // A row is blank when all its cells are blank, and such rows end up last in both directions. A
    // row with an empty sort cell but text elsewhere is not blank: a text sort treats the cell as
    // the smallest text, while an integer sort puts it after numbers and words. In an integer
    // sort, descending turns numbers and words around within their groups but keeps the groups in
    // place: 7, -3, x, n/a, empty.
    const SortCase cases[] = {
        {"text ignoring case",
         stString,
         false,
         true,
         {{"b", "1"}, {"A", "2"}, {"c", "3"}},
         {{"A", "2"}, {"b", "1"}, {"c", "3"}}},
        {"text with case, same order",
         stString,
         true,
         true,
         {{"b", "1"}, {"A", "2"}, {"c", "3"}},
         {{"A", "2"}, {"b", "1"}, {"c", "3"}}},
        {"a before B ignoring case",
         stString,
         false,
         true,
         {{"B", "1"}, {"a", "2"}},
         {{"a", "2"}, {"B", "1"}}},
        {"B before a with case",
         stString,
         true,
         true,
         {{"a", "2"}, {"B", "1"}},
         {{"B", "1"}, {"a", "2"}}},
        {"integers ascending",
         stInteger,
         false,
         true,
         {{"10", "a"}, {"9", "b"}, {"100", "c"}},
         {{"9", "b"}, {"10", "a"}, {"100", "c"}}},
        {"integers descending",
         stInteger,
         false,
         false,
         {{"10", "a"}, {"9", "b"}, {"100", "c"}},
         {{"100", "c"}, {"10", "a"}, {"9", "b"}}},
        {"the same as text",
         stString,
         false,
         true,
         {{"10", "a"}, {"9", "b"}, {"100", "c"}},
         {{"10", "a"}, {"100", "c"}, {"9", "b"}}},
        {"integers near the limits",
         stInteger,
         false,
         true,
         {{"2000000000", "a"}, {"-2000000000", "b"}, {"0", "c"}},
         {{"-2000000000", "b"}, {"0", "c"}, {"2000000000", "a"}}},
        {"blank rows last ascending",
         stInteger,
         false,
         true,
         {{"3", "c"}, {"", ""}, {"1", "a"}, {" ", "\t"}, {"2", "b"}},
         {{"1", "a"}, {"2", "b"}, {"3", "c"}, {" ", "\t"}, {"", ""}}},
        {"blank rows last descending",
         stInteger,
         false,
         false,
         {{"3", "c"}, {"", ""}, {"1", "a"}, {"", ""}, {"2", "b"}},
         {{"3", "c"}, {"2", "b"}, {"1", "a"}, {"", ""}, {"", ""}}},
        {"text: an empty sort cell first ascending",
         stString,
         false,
         true,
         {{"b", "x"}, {"", "y"}, {"a", "z"}, {"", ""}},
         {{"", "y"}, {"a", "z"}, {"b", "x"}, {"", ""}}},
        {"text: an empty sort cell last descending",
         stString,
         false,
         false,
         {{"b", "x"}, {"", "y"}, {"a", "z"}, {"", ""}},
         {{"b", "x"}, {"a", "z"}, {"", "y"}, {"", ""}}},
        {"integers: empty sort cells after the numbers ascending",
         stInteger,
         false,
         true,
         {{"5", "a"}, {"", "b"}, {"12", "c"}},
         {{"5", "a"}, {"12", "c"}, {"", "b"}}},
        {"integers: empty sort cells after the numbers descending",
         stInteger,
         false,
         false,
         {{"5", "a"}, {"", "b"}, {"12", "c"}},
         {{"12", "c"}, {"5", "a"}, {"", "b"}}},
        {"integers: words after numbers, blanks last, ascending",
         stInteger,
         false,
         true,
         {{"7", "a"}, {"n/a", "b"}, {"", "c"}, {"", ""}, {"-3", "d"}, {"x", "e"}},
         {{"-3", "d"}, {"7", "a"}, {"n/a", "b"}, {"x", "e"}, {"", "c"}, {"", ""}}},
        {"integers: words after numbers, blanks last, descending",
         stInteger,
         false,
         false,
         {{"7", "a"}, {"n/a", "b"}, {"", "c"}, {"", ""}, {"-3", "d"}, {"x", "e"}},
         {{"7", "a"}, {"-3", "d"}, {"x", "e"}, {"n/a", "b"}, {"", "c"}, {"", ""}}},
        {"integers: no sort cell holds text",
         stInteger,
         false,
         true,
         {{"", "a"}, {"", "c"}, {"", "b"}},
         {{"", "b"}, {"", "c"}, {"", "a"}}},
        // Equal keys: the quick sort does not keep their order.
        {"integer ties ascending",
         stInteger,
         false,
         true,
         {{"2", "a"}, {"1", "b"}, {"2", "c"}, {"1", "d"}},
         {{"1", "b"}, {"1", "d"}, {"2", "c"}, {"2", "a"}}},
        {"integer ties descending",
         stInteger,
         false,
         false,
         {{"2", "a"}, {"1", "b"}, {"2", "c"}, {"1", "d"}},
         {{"2", "a"}, {"2", "c"}, {"1", "d"}, {"1", "b"}}},
        {"a single row", stInteger, false, false, {{"x", "1"}}, {{"x", "1"}}},
        {"custom without a handler: every pair equal",
         stCustomer,
         false,
         true,
         {{"a"}, {"b"}, {"c"}},
         {{"c"}, {"b"}, {"a"}}},
    };
    for (const SortCase& c : cases) {
        StringTable grid = TableOf(c.rows);
        // fixedRows keeps its default here, and the title check below shows that row 0 stays out
        // of the sort.
        TGridSortOptions options;
        options.sortType = c.type;
        options.caseSensitive = c.caseSensitive;
        SortGridRows(grid, 0, c.ascending, options);
        EXPECT_EQ(RowsBelowTitle(grid), c.sorted) << c.what;
        EXPECT_EQ(grid.Cell(0, 0), "T0") << c.what;
    }
}

TEST(GridSort, SortsByTheGivenColumnBelowTheFixedRows)
{
    StringTable grid = TableOf({{"keep", "z"}, {"p", "3"}, {"q", "1"}, {"r", "2"}});
    TGridSortOptions options;
    // The count includes the title, so "keep" stays too; its "z" is no number and would otherwise
    // sort last.
    options.fixedRows = 2; // rows 0 and 1 stay
    options.sortType = stInteger;
    SortGridRows(grid, 1, true, options);
    EXPECT_EQ(RowsBelowTitle(grid), (Rows{{"keep", "z"}, {"q", "1"}, {"r", "2"}, {"p", "3"}}));
}

TEST(GridSort, CustomComparison)
{
    StringTable grid = TableOf({{"ccc"}, {"a"}, {"bb"}, {"dddd"}});
    TGridSortOptions options;
    options.sortType = stCustomer;
    int calls = 0;
    // A negative result puts a before b, so "dddd" against "a" gives 1 - 4 = -3 and comes first.
    // The sizes are cast to int since the unsigned difference would wrap.
    options.custom = [&](const std::string& a, const std::string& b) {
        ++calls;
        return static_cast<int>(b.size()) - static_cast<int>(a.size()); // longest first
    };
    SortGridRows(grid, 0, true, options);
    EXPECT_EQ(RowsBelowTitle(grid), (Rows{{"dddd"}, {"ccc"}, {"bb"}, {"a"}}));
    EXPECT_GT(calls, 0);
}

TEST(GridSort, AComparisonThatRaisesPassesToTheCaller)
{
    StringTable grid = TableOf({{"b"}, {"boom"}, {"a"}});
    TGridSortOptions options;
    options.sortType = stCustomer;
    options.custom = [](const std::string& a, const std::string& b) {
        // Both sides are checked because the sort decides which cell is passed first.
        if (a == "boom" || b == "boom")
            throw std::runtime_error("no order");
        return CompareTextWithCase(a, b);
    };
    EXPECT_THROW(SortGridRows(grid, 0, true, options), std::runtime_error);
    Rows rows = RowsBelowTitle(grid);
    // The sort may stop halfway, so the order is unknown; sorting the copy checks that each row is
    // still there exactly once.
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (Rows{{"a"}, {"b"}, {"boom"}})); // reordered perhaps, never lost
}

TEST(GridSort, AComparisonThatContradictsItselfStillEnds)
{
    const Rows original{{"e"}, {"b"}, {"d"}, {"a"}, {"c"}, {"f"}};
    // With -1 each row claims to precede every other, with 1 to follow it, so scans that rely on
    // the comparison to stop them could run past the rows. The sort must still finish and keep all
    // six rows.
    for (int answer : {-1, 1}) {
        StringTable grid = TableOf(original);
        TGridSortOptions options;
        options.sortType = stCustomer;
        options.custom = [answer](const std::string&, const std::string&) { return answer; };
        SortGridRows(grid, 0, true, options);
        Rows rows = RowsBelowTitle(grid);
        std::sort(rows.begin(), rows.end());
        // No order is right for such answers, so both sides are sorted and compared regardless of
        // position.
        Rows expected = original;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(rows, expected) << answer;
    }
}

TEST(GridSort, LeadingBlankRowsMoveDownInOrder)
{
    StringTable grid = TableOf({{"", ""}, {" ", ""}, {"a", "1"}, {"", "\t"}, {"b", "2"}});
    // Two rows lead here. Row 3 trades with row 1, row 4 with row 2, and row 5 with row 3, which
    // by then holds the empty row, so the run ends up at the bottom in reverse order.
    MoveLeadingBlankRows(grid, 1);
    // Row k after the leading run trades places with row k of that run, so
    // the blank row that stood between "a" and "b" stays between them.
    EXPECT_EQ(RowsBelowTitle(grid),
              (Rows{{"a", "1"}, {"", "\t"}, {"b", "2"}, {" ", ""}, {"", ""}}));
    StringTable notLeading = TableOf({{"a", "1"}, {"", ""}, {"b", "2"}});
    // A blank row after the first filled one is no leading run, so nothing moves.
    MoveLeadingBlankRows(notLeading, 1);
    EXPECT_EQ(RowsBelowTitle(notLeading), (Rows{{"a", "1"}, {"", ""}, {"b", "2"}}));
    StringTable allBlank = TableOf({{"", ""}, {" ", "\t"}});
    // With every row blank there is nothing after the run to trade with, so the order stays.
    MoveLeadingBlankRows(allBlank, 1);
    EXPECT_EQ(RowsBelowTitle(allBlank), (Rows{{"", ""}, {" ", "\t"}}));
}

} // namespace
