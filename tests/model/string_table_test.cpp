/*
 * Checks a resizable grid of text cells and the removal of one row from it. The cells of the test
 * grids spell their own position as row:column, so after a resize or a deletion the text in a cell
 * tells where it came from.
 */
#include "model/string_table.h"

#include <gtest/gtest.h>

namespace {

StringTable NumberedGrid(int cols, int rows)
{
    StringTable grid(cols, rows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            grid.SetCell(c, r, std::to_string(r) + ":" + std::to_string(c));
    return grid;
}

}  // namespace

TEST(StringTable, ResizeKeepsCellsInsideAndDropsOthers)
{
    StringTable grid = NumberedGrid(3, 3);
    // Narrowing to 2 columns and widening to 4 must not bring old text back: cell (2, 2) held 2:2
    // and has to read as empty.
    grid.SetColCount(2);
    grid.SetColCount(4);
    EXPECT_EQ(grid.Cell(1, 2), "2:1");
    EXPECT_EQ(grid.Cell(2, 2), "");
    EXPECT_EQ(grid.Cell(3, 0), "");
    grid.SetRowCount(1);
    grid.SetRowCount(3);
    EXPECT_EQ(grid.Cell(0, 0), "0:0");
    EXPECT_EQ(grid.Cell(0, 2), "");
}

TEST(StringTable, WritingOutsideGrowsReadingOutsideIsEmpty)
{
    StringTable grid;
    grid.SetCell(2, 4, "x");
    EXPECT_EQ(grid.ColCount(), 3);
    EXPECT_EQ(grid.RowCount(), 5);
    EXPECT_EQ(grid.Cell(2, 4), "x");
    EXPECT_EQ(grid.Cell(9, 9), "");
    EXPECT_EQ(grid.Cell(-1, 0), "");
}

TEST(DeleteGridRow, MovesLaterRowsUpInEveryColumn)
{
    struct Case {
        int rows;
        int deleted;
        int rowsAfter;
    };
    for (Case c : {Case{10, 3, 9}, Case{10, 9, 9}, Case{10, 0, 9}, Case{1, 0, 0}}) {
        StringTable grid = NumberedGrid(4, c.rows);
        DeleteGridRow(grid, c.deleted);
        ASSERT_EQ(grid.RowCount(), c.rowsAfter) << "deleting row " << c.deleted;
        for (int r = 0; r < grid.RowCount(); ++r) {
            // Rows before the deleted one keep their index: with row 3 of 10 deleted, row 2 stays
            // and row 3 holds the old row 4.
            int source = r < c.deleted ? r : r + 1;
            for (int col = 0; col < 4; ++col)
                EXPECT_EQ(grid.Cell(col, r), std::to_string(source) + ":" + std::to_string(col));
        }
    }
}

TEST(DeleteGridRow, RowOutsideChangesNothing)
{
    StringTable grid = NumberedGrid(2, 3);
    StringTable before = grid;
    DeleteGridRow(grid, 3);
    DeleteGridRow(grid, -1);
    EXPECT_EQ(grid, before);
}
