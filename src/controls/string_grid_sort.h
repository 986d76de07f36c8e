#pragma once
// Sorting the rows of a string table by one column, as the sortable string
// grid does: as text, as whole numbers or through a caller's comparison,
// ascending or descending, with wholly blank rows kept at the bottom. The
// row order after a sort follows a fixed quick sort, so rows that compare
// equal may change places (the sort is not stable).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class StringTable;

enum SortTypeSet { stString, stInteger, stCustomer };

// Below, equal to or above zero as a is before, equal to or after b.
using TCellCompare = std::function<int(const std::string& a, const std::string& b)>;

// Empty, or only characters of code 32 or less or 127.
bool IsBlankText(std::string_view text);

// Every cell of the row, from column 0 to ColCount - 1, is blank text.
bool IsBlankRow(const StringTable& grid, int row);

// Ordinal comparison in which only the letters a to z fold to A to Z.
int CompareTextIgnoringCase(std::string_view a, std::string_view b);

// Ordinal comparison of the character codes.
int CompareTextWithCase(std::string_view a, std::string_view b);

// A 32-bit whole number: optional leading spaces, an optional sign, then
// decimal digits only. False for anything else or a value out of range.
bool ParseCellInteger(std::string_view text, int32_t& value);

// The comparison of integer sorts. Numbers compare by value; a cell that
// holds no number never fails the sort: cells with other text come after
// every number and blank cells after those, in whichever direction the rows
// end up (for a descending sort the order is built reversed, since the rows
// are reversed afterwards).
int CompareCellIntegers(std::string_view a, std::string_view b, bool ascending);

// Swaps two whole rows.
void ExchangeRows(StringTable& grid, int a, int b);

// Quick-sorts rows left .. right by the cells of column col.
void QuickSortRows(StringTable& grid, int col, int left, int right, const TCellCompare& compare);

// When row first is blank, moves the rows that are not blank from the first
// such row on up to row first, keeping their order; blank rows end at the
// bottom. Nothing moves when row first is not blank or every row is.
void MoveLeadingBlankRows(StringTable& grid, int first);

struct TGridSortOptions {
    int fixedRows = 1;
    SortTypeSet sortType = stString;
    bool caseSensitive = false;
    TCellCompare custom; // used by stCustomer; without it every pair is equal
};

// Sorts rows fixedRows .. RowCount - 1 by column col. A typed sort first
// sorts as text, moves blank rows down and leaves rows at the bottom whose
// sort cell is empty out of the typed pass. A descending sort reverses all
// rows afterwards; blank rows are then moved to the bottom again. An
// exception of the custom comparison passes to the caller with the rows in
// the order reached.
void SortGridRows(StringTable& grid, int col, bool ascending, const TGridSortOptions& options);
