// The grid's mouse and keys: a right click selects the cell under the mouse
// before the mouse-down handler and the pop-up menu see the grid, and a key
// that moves the selection clicks as the mouse does, so what shows the
// selected row follows it.
#include <gtest/gtest.h>

#include <QMenu>
#include <QTest>
#include <string>
#include <vector>

#include "platform/controls/popup_menu.h"
#include "platform/string_grid.h"

namespace {

class GridInput : public ::testing::Test {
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
        return grid.visualRect(grid.model()->index(row - grid.FixedRows(), col - grid.FixedCols()))
            .center();
    }

    TStringGrid grid{nullptr};
};

TEST_F(GridInput, RightClickSelectsTheCellBeforeMouseDownAndThePopup)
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
    SetPopupMenuHook([](QMenu&) {});

    struct Case {
        int col;
        int row;
    };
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

TEST_F(GridInput, RightClickOutsideTheCellsKeepsTheSelection)
{
    grid.SetRow(2);
    grid.SetRowCount(3); // leaves empty room below the last row
    grid.SetRow(2);
    QTest::mouseClick(grid.viewport(), Qt::RightButton, {}, QPoint(10, 280));
    EXPECT_EQ(grid.Row(), 2);
}

TEST_F(GridInput, LeftClickClicks)
{
    int clicks = 0;
    grid.OnClick = [&] { ++clicks; };
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, CellCentre(2, 2));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(grid.Row(), 2);
}

// Each key from a cell clicked first: the keys that move the current cell
// click once, with the grid already on its new cell; the keys that leave it
// where it is (the edge of the table, a letter) click not at all.
TEST_F(GridInput, AKeyThatMovesTheSelectionClicks)
{
    struct Case {
        const char* name;
        int startRow;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int row; // the selected row afterwards
        int col;
        int clicks;
    };
    const Case cases[] = {
        {"Down", 2, Qt::Key_Down, {}, 3, 2, 1},
        {"Up", 3, Qt::Key_Up, {}, 2, 2, 1},
        {"Down on the last row", 5, Qt::Key_Down, {}, 5, 2, 0},
        {"Up on the first row", 1, Qt::Key_Up, {}, 1, 2, 0},
        {"Ctrl+End", 2, Qt::Key_End, Qt::ControlModifier, 5, 3, 1},
        {"Ctrl+Home", 4, Qt::Key_Home, Qt::ControlModifier, 1, 1, 1},
        {"Right", 2, Qt::Key_Right, {}, 2, 3, 1},
        {"a letter", 2, Qt::Key_A, {}, 2, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, CellCentre(2, c.startRow));
        ASSERT_EQ(grid.Row(), c.startRow);
        std::vector<std::string> seen;
        grid.OnClick = [&] { seen.push_back(grid.Cells(grid.Col(), grid.Row())); };
        QTest::keyClick(&grid, c.key, c.modifiers);
        grid.OnClick = nullptr;
        EXPECT_EQ(grid.Row(), c.row);
        EXPECT_EQ(grid.Col(), c.col);
        const std::string cell = std::to_string(c.col) + "," + std::to_string(c.row);
        EXPECT_EQ(seen, std::vector<std::string>(static_cast<size_t>(c.clicks), cell));
    }
}

} // namespace
