#pragma once
// Rows x columns of text: the cell store of the string grid controls and of
// the game database. Columns and rows count from 0, as in a grid; cells
// outside the current size read as empty and are written by growing the
// table.

#include <string>
#include <vector>

class StringTable {
public:
    StringTable() = default;
    StringTable(int colCount, int rowCount);

    int ColCount() const { return colCount_; }
    int RowCount() const { return rowCount_; }
    // Growing adds empty cells; shrinking drops the cells past the new size.
    void SetColCount(int count);
    void SetRowCount(int count);

    const std::string& Cell(int col, int row) const;
    void SetCell(int col, int row, const std::string& text);

    // One whole row, ColCount cells.
    std::vector<std::string> Row(int row) const;
    void SetRow(int row, const std::vector<std::string>& cells);

    void Clear();
    bool operator==(const StringTable& other) const = default;

private:
    size_t Index(int col, int row) const
    {
        return static_cast<size_t>(row) * static_cast<size_t>(colCount_) +
               static_cast<size_t>(col);
    }

    int colCount_ = 0;
    int rowCount_ = 0;
    std::vector<std::string> cells_;  // row-major
};

// Removes one row: every row below moves up by one (all columns), then the
// row count drops by one. Deleting the last row only lowers the count; a row
// outside the table changes nothing.
void DeleteGridRow(StringTable& grid, int row);
