// A right click on the grid selects the cell under the mouse before the
// mouse-down handler and the pop-up menu see the grid.
#include <gtest/gtest.h>

#include <QMenu>
#include <QTest>

#include "platform/controls/popup_menu.h"
#include "platform/string_grid.h"

namespace {

// Clicks on a shown string grid and checks which cell is selected and what its handlers see. The
// fixture fills a table of four columns and six rows with texts that name their own column and
// row, so a cell's text tells where it stands. CellCentre turns a table cell into a point on the
// viewport, the tests click there, and the handlers log the state at the moment they run.
class GridMouse : public ::testing::Test {
protected:
    void SetUp() override
    {
        grid.resize(400, 300);
        grid.SetColCount(4);
        grid.SetRowCount(6);
        grid.SetFixedRows(1);
        grid.SetFixedCols(1);
        for (int row = 0; row < 6; ++row)
            for (int col = 0; col < 4; ++col)
                grid.SetCells(col, row, std::to_string(col) + "," + std::to_string(row));
        grid.show();
    }
    void TearDown() override { SetPopupMenuHook(nullptr); }

    // Where a table cell is on the viewport that receives the clicks.
    QPoint CellCentre(int col, int row) const
    {
        // The model leaves out the fixed row and column, so they are taken off first: table cell
        // 2,3 is model row 2, column 1.
        return grid.visualRect(grid.model()->index(row - grid.FixedRows(), col - grid.FixedCols()))
            .center();
    }

    TStringGrid grid{nullptr};
};

TEST_F(GridMouse, RightClickSelectsTheCellBeforeMouseDownAndThePopup)
{
    std::string seen;
    grid.OnMouseDown = [&](TMouseButton button, TShiftState, int x, int y) {
        int col = -1;
        int row = -1;
        grid.MouseToCell(x, y, col, row);
        seen += "down " + std::to_string(button) + " at " + std::to_string(col) + "," +
                std::to_string(row) + " selected " + std::to_string(grid.Col()) + "," +
                std::to_string(grid.Row()) + "; ";
    };
    TPopupMenu menu(nullptr);
    menu.OnPopup = [&] { seen += "popup on row " + std::to_string(grid.Row()) + "; "; };
    grid.PopupMenu = &menu;
    // Takes the place of showing the menu, so that the click does not wait on an open one; OnPopup
    // still runs.
    SetPopupMenuHook([](QMenu&) {});

    struct Case {
        int col;
        int row;
    };
    // Each cell differs from the one before in row and column, so a selection left over from the
    // last click would show in the log.
    for (const Case& c : {Case{2, 3}, Case{1, 5}, Case{3, 1}}) {
        seen.clear();
        const QPoint at = CellCentre(c.col, c.row);
        QTest::mouseClick(grid.viewport(), Qt::RightButton, {}, at);
        const std::string cell = std::to_string(c.col) + "," + std::to_string(c.row);
        EXPECT_EQ(seen, "down 1 at " + cell + " selected " + cell + "; popup on row " +
                            std::to_string(c.row) + "; ");
        EXPECT_EQ(grid.Cells(grid.Col(), grid.Row()), cell);
    }
}

TEST_F(GridMouse, RightClickOutsideTheCellsKeepsTheSelection)
{
    grid.SetRow(2);
    grid.SetRowCount(3); // leaves empty room below the last row
    // Row 2 is now the last row; selecting it again makes the start independent of what the
    // shrinking did to the selection.
    grid.SetRow(2);
    QTest::mouseClick(grid.viewport(), Qt::RightButton, {}, QPoint(10, 280));
    EXPECT_EQ(grid.Row(), 2);
}

TEST_F(GridMouse, LeftClickClicks)
{
    int clicks = 0;
    grid.OnClick = [&] { ++clicks; };
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, CellCentre(2, 2));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(grid.Row(), 2);
}

} // namespace
