/*
 * Keeps all cells in one row-major vector whose size is columns times rows. A new column count
 * shifts the offset of every later row, so the vector is rebuilt, while a new row count only
 * changes its end. SetCell grows the table on demand, and the row functions build on it and Cell.
 */
#include "model/string_table.h"

#include <algorithm>

namespace {
// Cell returns a reference, so a read outside the table needs a string that outlives the call.
const std::string emptyCell;
}

StringTable::StringTable(int colCount, int rowCount)
{
    SetColCount(colCount);
    SetRowCount(rowCount);
}

void StringTable::SetColCount(int count)
{
    count = std::max(count, 0);
    if (count == colCount_)
        return;
    std::vector<std::string> cells(static_cast<size_t>(count) * static_cast<size_t>(rowCount_));
    int kept = std::min(count, colCount_);
    for (int row = 0; row < rowCount_; ++row)
        for (int col = 0; col < kept; ++col)
            cells[static_cast<size_t>(row) * static_cast<size_t>(count) + static_cast<size_t>(col)] =
                std::move(cells_[Index(col, row)]);
    cells_ = std::move(cells);
    // Set last, because Index needs the old count while the cells move.
    colCount_ = count;
}

void StringTable::SetRowCount(int count)
{
    count = std::max(count, 0);
    rowCount_ = count;
    cells_.resize(static_cast<size_t>(count) * static_cast<size_t>(colCount_));
}

const std::string& StringTable::Cell(int col, int row) const
{
    if (col < 0 || row < 0 || col >= colCount_ || row >= rowCount_)
        return emptyCell;
    return cells_[Index(col, row)];
}

void StringTable::SetCell(int col, int row, const std::string& text)
{
    if (col < 0 || row < 0)
        return;
    if (col >= colCount_)
        SetColCount(col + 1);
    if (row >= rowCount_)
        SetRowCount(row + 1);
    cells_[Index(col, row)] = text;
}

std::vector<std::string> StringTable::Row(int row) const
{
    std::vector<std::string> cells;
    cells.reserve(static_cast<size_t>(colCount_));
    for (int col = 0; col < colCount_; ++col)
        cells.push_back(Cell(col, row));
    return cells;
}

void StringTable::SetRow(int row, const std::vector<std::string>& cells)
{
    // A list shorter than the row leaves its remaining cells unchanged.
    for (size_t col = 0; col < cells.size(); ++col)
        SetCell(static_cast<int>(col), row, cells[col]);
}

void StringTable::Clear()
{
    colCount_ = 0;
    rowCount_ = 0;
    cells_.clear();
}

void DeleteGridRow(StringTable& grid, int row)
{
    if (row < 0 || row >= grid.RowCount())
        return;
    // Both rows exist, so SetCell never grows the table here and the reference from Cell stays
    // valid.
    for (int r = row; r <= grid.RowCount() - 2; ++r)
        for (int col = 0; col < grid.ColCount(); ++col)
            grid.SetCell(col, r, grid.Cell(col, r + 1));
    grid.SetRowCount(grid.RowCount() - 1);
}
