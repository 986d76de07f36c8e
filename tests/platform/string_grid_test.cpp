// The string grid control: its table, fixed rows and columns as headings,
// column widths, selection and hit testing.

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QImage>

#include "platform/string_grid.h"
#include "platform/text_codec.h"
#include "test_support.h"

namespace {

// Fills string grids and compares the table, addressed by column and then row, with what the Qt
// model shows, addressed by row and then column. Fixed rows and columns leave the model's cells
// and turn into headings, so the same text changes its model position when their number changes.
// Two small helpers read cells and headings back in the program's own text encoding. The other
// tests bind an outside table, and check widths, selection and the cell under a point.
std::string ViewCell(const TStringGrid& grid, int viewRow, int viewCol)
{
    return FromQt(grid.model()->data(grid.model()->index(viewRow, viewCol)).toString());
}

std::string Heading(const TStringGrid& grid, Qt::Orientation orientation, int section)
{
    return FromQt(grid.model()->headerData(section, orientation, Qt::DisplayRole).toString());
}

TEST(StringGridTest, FixedRowAndColumnBecomeHeadingsAndTheRestCells)
{
    TStringGrid grid(nullptr, "Grid");
    grid.SetColCount(3);
    grid.SetRowCount(3);
    grid.SetCells(0, 0, "Name");
    grid.SetCells(1, 0, "Year");
    grid.SetCells(2, 0, "Caf\xE9");
    grid.SetCells(0, 1, "Zeta");
    grid.SetCells(1, 1, "1990");
    grid.SetCells(0, 2, "Omicron");
    // One row is fixed from the start and no column, so three table rows give two model rows under
    // the headings.
    EXPECT_EQ(grid.model()->rowCount(), 2);
    EXPECT_EQ(grid.model()->columnCount(), 3);
    EXPECT_EQ(Heading(grid, Qt::Horizontal, 2), "Caf\xE9");
    EXPECT_EQ(ViewCell(grid, 0, 1), "1990");
    EXPECT_FALSE(grid.verticalHeader()->isVisible() && grid.FixedCols() == 0);

    grid.SetFixedCols(1);
    EXPECT_EQ(grid.model()->columnCount(), 2);
    EXPECT_EQ(Heading(grid, Qt::Vertical, 1), "Omicron");
    // With the first column now a heading, "1990" moves from model column 1 to column 0.
    EXPECT_EQ(ViewCell(grid, 0, 0), "1990");

    grid.SetFixedRows(0);
    grid.SetFixedCols(0);
    EXPECT_EQ(grid.model()->rowCount(), 3);
    EXPECT_EQ(ViewCell(grid, 0, 0), "Name");

    // Writing past the edge grows the table.
    grid.SetCells(4, 5, "far");
    // Column 4 and row 5 count from zero, so the table must grow to five columns and six rows.
    EXPECT_EQ(grid.RowCount(), 6);
    EXPECT_EQ(grid.ColCount(), 5);
    EXPECT_EQ(ViewCell(grid, 5, 4), "far");
}

TEST(StringGridTest, ABoundTableIsShownAfterRefresh)
{
    StringTable table(2, 2);
    table.SetRow(0, {"Company", "Games"});
    TStringGrid grid(nullptr);
    grid.SetTable(&table);
    EXPECT_EQ(grid.model()->rowCount(), 1);
    table.SetRowCount(4);
    table.SetRow(3, {"Helmera Software", "81"});
    // The table was changed behind the grid's back; the grid is told to take up the new rows.
    grid.Refresh();
    EXPECT_EQ(grid.model()->rowCount(), 3);
    EXPECT_EQ(ViewCell(grid, 2, 0), "Helmera Software");
    // Writing through the grid goes into the bound table, not into a copy.
    grid.SetCells(1, 3, "82");
    EXPECT_EQ(table.Cell(1, 3), "82");
    // Unbinding brings back the grid's own table and leaves the bound one with its contents.
    grid.SetTable(nullptr);
    EXPECT_EQ(grid.RowCount(), 5); // the grid's own table
    EXPECT_EQ(table.Cell(1, 3), "82");
}

TEST(StringGridTest, ColumnWidthsRowSelectionAndHitTesting)
{
    TStringGrid grid(nullptr);
    grid.SetBounds(0, 0, 400, 200);
    grid.SetColCount(4);
    grid.SetRowCount(6);
    for (int row = 1; row < 6; ++row)
        for (int col = 0; col < 4; ++col)
            grid.SetCells(col, row, std::to_string(col) + ":" + std::to_string(row));
    EXPECT_EQ(grid.ColWidths(2), 64);
    grid.SetColWidths(0, 150);
    EXPECT_EQ(grid.ColWidths(0), 150);
    EXPECT_EQ(grid.columnWidth(0), 150);
    EXPECT_EQ(grid.columnWidth(1), 64);
    // A list of widths sets the columns from the first on and leaves the rest.
    grid.SetColWidths(3, 40);
    grid.SetColumnWidths({120, 90});
    EXPECT_EQ(grid.columnWidth(0), 120);
    EXPECT_EQ(grid.columnWidth(1), 90);
    EXPECT_EQ(grid.columnWidth(2), 64);
    EXPECT_EQ(grid.columnWidth(3), 40);

    EXPECT_EQ(grid.Row(), 1);
    grid.SetRow(3);
    EXPECT_EQ(grid.Row(), 3);
    // The last row is 5, so 99 is ignored; the selection does not move to the nearest row.
    grid.SetRow(99);
    EXPECT_EQ(grid.Row(), 3);

    grid.show();
    int col = -1, row = -1;
    int headerHeight = grid.horizontalHeader()->height();
    int frame = grid.frameWidth();
    // Column 0 is 120 wide and column 1 ends at 210, so 160 falls in column 1. The height falls in
    // the second row below the heading, which is table row 2.
    ASSERT_TRUE(grid.MouseToCell(frame + 160, frame + headerHeight + 24 + 5, col, row));
    EXPECT_EQ(col, 1);
    EXPECT_EQ(row, 2);
    // The four columns end at 120 + 90 + 64 + 40 = 314, so 390 lies beyond them.
    EXPECT_FALSE(grid.MouseToCell(frame + 390, frame + headerHeight + 190, col, row));

    std::string png = vxtest::RenderToPng(grid, "string_grid");
    // The helper returns the path of the picture, which is loaded again to check that it has the
    // grid's width.
    QImage image(QString::fromStdString(png));
    EXPECT_EQ(image.width(), 400);
}

} // namespace
