/*
 * Sorts grid rows in place by exchanging whole rows, so the cells of a row stay together.
 * SortGridRows drives the work: a typed sort is prepared by a text pass that gathers rows with an
 * empty sort cell, then QuickSortRows runs with the comparison ComparisonFor picks. Each pass
 * sorts upward; a descending result comes from reversing the rows, after which
 * MoveLeadingBlankRows brings blank rows down again. The integer comparison must therefore know
 * the final direction in advance.
 */
#include "controls/string_grid_sort.h"

#include <algorithm>
#include <limits>

#include "model/string_table.h"

namespace {

// Takes long long because the difference of two 32-bit values can overflow int, as in 2147483647 -
// (-1).
int Sign(long long value)
{
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

char FoldAsciiLetter(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Bytes compare as unsigned, and a text that is a prefix of the other comes first. Folding goes to
// upper case, so "_" (95) sorts after "a" when case is ignored (65) but before it otherwise (97).
int CompareOrdinal(std::string_view a, std::string_view b, bool foldCase)
{
    const size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i) {
        const char ca = foldCase ? FoldAsciiLetter(a[i]) : a[i];
        const char cb = foldCase ? FoldAsciiLetter(b[i]) : b[i];
        if (ca != cb)
            return static_cast<unsigned char>(ca) - static_cast<unsigned char>(cb);
    }
    return Sign(static_cast<long long>(a.size()) - static_cast<long long>(b.size()));
}

// The order of the enumerators is the sort order, since KindRank uses their numeric values.
enum class CellKind { Number, Text, Blank };

// Where a kind of cell goes in the typed pass: for an ascending sort numbers
// first and blanks last; for a descending one the other way round, so that
// reversing the rows puts the blanks last again.
int KindRank(CellKind kind, bool ascending)
{
    const int rank = static_cast<int>(kind);
    // Descending ranks are blank 0, text 1, number 2.
    return ascending ? rank : 2 - rank;
}

CellKind KindOf(std::string_view text, int32_t& value)
{
    if (ParseCellInteger(text, value))
        return CellKind::Number;
    return IsBlankText(text) ? CellKind::Blank : CellKind::Text;
}

TCellCompare ComparisonFor(SortTypeSet type, bool ascending, const TGridSortOptions& options)
{
    switch (type) {
    case stInteger:
        return [ascending](const std::string& a, const std::string& b) {
            return CompareCellIntegers(a, b, ascending);
        };
    case stCustomer:
        // Holds options by reference, so the comparison must not outlive them; SortGridRows uses
        // it only during its own call.
        return [&options](const std::string& a, const std::string& b) {
            return options.custom ? options.custom(a, b) : 0;
        };
    case stString:
        break;
    }
    if (options.caseSensitive)
        return [](const std::string& a, const std::string& b) { return CompareTextWithCase(a, b); };
    return [](const std::string& a, const std::string& b) { return CompareTextIgnoringCase(a, b); };
}

// The last row whose cell in column col is not empty; first - 1 when none.
int LastRowWithCell(const StringTable& grid, int col, int first)
{
    int row = grid.RowCount() - 1;
    // Only a truly empty cell is passed over; one holding a space counts as filled. The result
    // first - 1 makes QuickSortRows return at once.
    while (row >= first && grid.Cell(col, row).empty())
        --row;
    return row;
}

void ReverseRows(StringTable& grid, int first)
{
    for (int low = first, high = grid.RowCount() - 1; low < high; ++low, --high)
        ExchangeRows(grid, low, high);
}

} // namespace

bool IsBlankText(std::string_view text)
{
    for (char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (code > 32 && code != 127)
            return false;
    }
    return true;
}

bool IsBlankRow(const StringTable& grid, int row)
{
    for (int col = 0; col < grid.ColCount(); ++col)
        if (!IsBlankText(grid.Cell(col, row)))
            return false;
    return true;
}

int CompareTextIgnoringCase(std::string_view a, std::string_view b)
{
    return CompareOrdinal(a, b, true);
}

int CompareTextWithCase(std::string_view a, std::string_view b)
{
    return CompareOrdinal(a, b, false);
}

bool ParseCellInteger(std::string_view text, int32_t& value)
{
    size_t at = text.find_first_not_of(' ');
    if (at == std::string_view::npos)
        return false;
    const bool negative = text[at] == '-';
    if (text[at] == '-' || text[at] == '+')
        ++at;
    if (at == text.size())
        return false;
    long long magnitude = 0;
    for (; at < text.size(); ++at) {
        if (text[at] < '0' || text[at] > '9')
            return false;
        magnitude = magnitude * 10 + (text[at] - '0');
        // Checked after each digit, so magnitude cannot overflow. One past the maximum is let
        // through because -2147483648 is valid; the positive 2147483648 is refused below.
        if (magnitude > static_cast<long long>(std::numeric_limits<int32_t>::max()) + 1)
            return false;
    }
    const long long signedValue = negative ? -magnitude : magnitude;
    if (signedValue > std::numeric_limits<int32_t>::max())
        return false;
    // Written only on success. A trailing space, as in "12 ", already failed the digit test, so
    // such a cell sorts as text.
    value = static_cast<int32_t>(signedValue);
    return true;
}

int CompareCellIntegers(std::string_view a, std::string_view b, bool ascending)
{
    int32_t valueA = 0;
    int32_t valueB = 0;
    const CellKind kindA = KindOf(a, valueA);
    const CellKind kindB = KindOf(b, valueB);
    if (kindA != kindB)
        return Sign(KindRank(kindA, ascending) - KindRank(kindB, ascending));
    if (kindA == CellKind::Number)
        return Sign(static_cast<long long>(valueA) - valueB);
    if (kindA == CellKind::Text)
        return CompareTextIgnoringCase(a, b);
    return 0;
}

void ExchangeRows(StringTable& grid, int a, int b)
{
    // Row a is copied before the next call overwrites it.
    std::vector<std::string> first = grid.Row(a);
    grid.SetRow(a, grid.Row(b));
    grid.SetRow(b, first);
}

void QuickSortRows(StringTable& grid, int col, int left, int right, const TCellCompare& compare)
{
    if (left >= right)
        return;
    int i = 0;
    do {
        i = left;
        int j = right;
        // A copy, so the pivot keeps its text when an exchange moves the middle row. For C, A, B
        // in rows 1..3 the pivot is A: the first round gives A, C, B and the next, on rows 2..3,
        // gives A, B, C.
        const std::string pivot = grid.Cell(col, (left + right) / 2);
        do {
            // The bounds keep a comparison that contradicts itself inside the
            // range; a consistent one stops at the pivot's row anyway.
            while (i < right && compare(grid.Cell(col, i), pivot) < 0)
                ++i;
            while (j > left && compare(grid.Cell(col, j), pivot) > 0)
                --j;
            // Both scans stop at cells equal to the pivot, so equal rows can be exchanged. When i
            // equals j nothing moves, but both must still step on or the loop would not end.
            if (i <= j) {
                if (i != j)
                    ExchangeRows(grid, i, j);
                ++i;
                --j;
            }
        } while (i <= j);
        if (left < j)
            QuickSortRows(grid, col, left, j, compare);
        // The left part was sorted by recursion; the right part is handled by another round of
        // this loop.
        left = i;
    } while (i < right);
}

void MoveLeadingBlankRows(StringTable& grid, int first)
{
    if (first >= grid.RowCount() || !IsBlankRow(grid, first))
        return;
    int filled = first + 1;
    while (filled < grid.RowCount() && IsBlankRow(grid, filled))
        ++filled;
    // The distance between the two rows stays fixed while the blank block slides down: blank,
    // blank, A, B, C becomes A, B, C, blank, blank after three exchanges. If every row is blank,
    // the loop does not run.
    for (int k = 0; filled + k < grid.RowCount(); ++k)
        ExchangeRows(grid, first + k, filled + k);
}

void SortGridRows(StringTable& grid, int col, bool ascending, const TGridSortOptions& options)
{
    const int first = options.fixedRows;
    int last = grid.RowCount() - 1;
    if (options.sortType != stString) {
        QuickSortRows(grid, col, first, last, ComparisonFor(stString, ascending, options));
        MoveLeadingBlankRows(grid, first);
        // Taken after the text pass, which puts empty sort cells first, and after blank rows have
        // moved down, so the blank rows at the bottom stay out of the typed pass.
        last = LastRowWithCell(grid, col, first);
    }
    QuickSortRows(grid, col, first, last, ComparisonFor(options.sortType, ascending, options));
    if (!ascending)
        ReverseRows(grid, first);
    // Needed in both directions. A descending integer sort of blank, 3, 10 reaches 3, 10, blank,
    // is reversed to blank, 10, 3 and ends here as 10, 3, blank.
    MoveLeadingBlankRows(grid, first);
}
