// The file-backed and the sortable string grid as controls: their defaults,
// loading into the view, header clicks that sort, right clicks that select,
// the hourglass and suspended drawing during a sort, the layout kinds, and a
// gallery picture of both.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QImage>
#include <QTest>
#include <stdexcept>

#include "controls/separated_text_file.h"
#include "controls/widgets/extended_string_grid.h"
#include "controls/widgets/sw_string_grid.h"
#include "platform/cursors.h"
#include "test_support.h"

namespace {

// Starts below the fixed rows, so titles are left out and the result shows the order of the data
// rows alone.
std::vector<std::string> Column(const TStringGrid& grid, int col)
{
    std::vector<std::string> cells;
    for (int row = grid.FixedRows(); row < grid.RowCount(); ++row)
        cells.push_back(grid.Cells(col, row));
    return cells;
}

TEST(ExtendedStringGrid, StartsWithItsDefaults)
{
    TExtendedStringGrid grid(nullptr);
    EXPECT_EQ(grid.DefaultRowHeight(), 16);
    EXPECT_EQ(grid.Seperator, ";");
    EXPECT_EQ(grid.Lasterror, "");
    // The view's own header has to agree with the grid's default, or rows would be drawn at
    // another height than the grid reports.
    EXPECT_EQ(grid.verticalHeader()->defaultSectionSize(), 16);
}

// The separator is stored as "#9" and turned into a tab both when loading and when saving.
TEST(ExtendedStringGrid, LoadsTabSeparatedFilesIntoTheView)
{
    vxtest::TempDir dir;
    vxtest::WriteTextFile(dir.file("games.txt"), "Alpha\t1990\tBolt\r\nBeta\t1992\tCrane\r\n");
    TExtendedStringGrid grid(nullptr);
    grid.Seperator = "#9";
    grid.SetCells(0, 0, "Title");
    grid.LoadFromTextFile(dir.file("games.txt"));
    EXPECT_EQ(grid.Lasterror, "");
    EXPECT_EQ(grid.RowCount(), 3);
    // Three fields plus the extra empty column. That column is saved too, which is why each line
    // of the copy below ends in a tab.
    EXPECT_EQ(grid.ColCount(), 4);
    EXPECT_EQ(grid.Cells(0, 0), "Title");
    EXPECT_EQ(Column(grid, 1), (std::vector<std::string>{"1990", "1992"}));
    // The model leaves out the fixed row, so model row 1 is grid row 2.
    EXPECT_EQ(grid.model()->rowCount(), 2);
    EXPECT_EQ(grid.model()->index(1, 2).data().toString(), "Crane");

    grid.SaveToTextFile(dir.file("copy.txt"));
    EXPECT_EQ(vxtest::ReadTextFile(dir.file("copy.txt")),
              "Alpha\t1990\tBolt\t\r\nBeta\t1992\tCrane\t\r\n");
}

TEST(ExtendedStringGrid, FailuresShowOnlyInLasterror)
{
    vxtest::TempDir dir;
    TExtendedStringGrid grid(nullptr);
    // More than three columns, so that the cut made by a failed load can be seen.
    grid.SetColCount(5);
    grid.SetCells(1, 1, "kept");
    grid.LoadFromTextFile(dir.file("none.txt"));
    EXPECT_EQ(grid.Lasterror, " File does not exist (" + dir.file("none.txt") + ")");
    EXPECT_EQ(grid.ColCount(), 3);
    EXPECT_EQ(grid.Cells(1, 1), "kept");

    // A later successful load keeps the message; a failed save throws and
    // keeps it too.
    vxtest::WriteTextFile(dir.file("ok.txt"), "a;b\r\n");
    grid.LoadFromTextFile(dir.file("ok.txt"));
    EXPECT_EQ(grid.Cells(1, 1), "b");
    // A successful load does not clear the message, so a caller who wants to judge a load by
    // Lasterror has to empty it beforehand.
    EXPECT_EQ(grid.Lasterror, " File does not exist (" + dir.file("none.txt") + ")");
    EXPECT_THROW(grid.SaveToTextFile(dir.file("missing/folder/x.txt")), EFCreateError);
    EXPECT_EQ(grid.Lasterror, " File does not exist (" + dir.file("none.txt") + ")");
}

// A shown grid with a title row and four data rows. The Staff values sort differently as numbers
// (9, 10, 100) and as text (10, 100, 9), and the empty row shows where blanks go.
class SortableGrid : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Three columns of 100 take up 300 of the 360 pixels, which leaves free header space on
        // the right for the click past the last section.
        grid.resize(360, 200);
        grid.SetDefaultColWidth(100);
        grid.SetColCount(3);
        grid.SetRowCount(5);
        const std::vector<std::vector<std::string>> rows{{"Name", "Staff", "City"},
                                                         {"Bolt", "10", "Oslo"},
                                                         {"Crane", "9", "Lima"},
                                                         {"", "", ""},
                                                         {"Anvil", "100", "Rome"}};
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col)
                grid.SetCells(col, row, rows[static_cast<size_t>(row)][static_cast<size_t>(col)]);
        grid.show();
        // The tests click at positions taken from the laid-out view, so the window has to be on
        // screen first. A failure here keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid, vxtest::GenerousWaitMs));
    }
    // The cursor belongs to the screen and outlives the grid, so it is reset to keep one test from
    // affecting the next.
    void TearDown() override { Screen().SetCursor(crDefault); }

    // Gives a point in header viewport coordinates, as the mouse clicks need. With unscrolled
    // sections of 100, column 1 gives x = 100 + 50 = 150.
    QPoint HeaderCentre(int col) const
    {
        const QHeaderView* header = grid.horizontalHeader();
        return {header->sectionViewportPosition(col) + header->sectionSize(col) / 2,
                header->height() / 2};
    }
    // Takes a grid row, which counts the title, and subtracts one to get the model row. This holds
    // only while there is exactly one fixed row.
    QPoint CellCentre(int col, int row) const
    {
        return grid.visualRect(grid.model()->index(row - 1, col)).center();
    }

    TswStringGrid grid{nullptr};
};

TEST_F(SortableGrid, StartsWithItsDefaults)
{
    // A new grid, because SetUp has already changed the one in the fixture.
    TswStringGrid fresh(nullptr);
    EXPECT_EQ(fresh.SortType, stString);
    EXPECT_FALSE(fresh.CaseSensitive);
    EXPECT_EQ(fresh.Filename, "TswStringGrid.txt");
    EXPECT_EQ(fresh.DefaultRowHeight(), 16);
}

TEST_F(SortableGrid, AHeaderClickSortsAsTheScreensDo)
{
    // The screens' handler: integer when row 1 of the column holds a number,
    // and the direction flips on each click.
    bool ascending = false;
    std::vector<int> clicked;
    // The handler refers to locals of this test while the grid lives on until the fixture is
    // destroyed, so no click may arrive after the test body ends.
    grid.OnHeadClick = [&](int col) {
        clicked.push_back(col);
        int32_t value = 0;
        // The type is chosen anew on each click from whatever row 1 holds at that moment: "10" and
        // then "9" give an integer sort, and "Rome" on the third click gives a text sort.
        grid.SortType = ParseCellInteger(grid.Cells(col, 1), value) ? stInteger : stString;
        ascending = !ascending;
        grid.SortByColumn(col, ascending);
    };
    QTest::mouseClick(grid.horizontalHeader()->viewport(), Qt::LeftButton, {}, HeaderCentre(1));
    EXPECT_EQ(Column(grid, 1), (std::vector<std::string>{"9", "10", "100", ""}));
    // Whole rows move, so the names follow their numbers.
    EXPECT_EQ(Column(grid, 0), (std::vector<std::string>{"Crane", "Bolt", "Anvil", ""}));
    QTest::mouseClick(grid.horizontalHeader()->viewport(), Qt::LeftButton, {}, HeaderCentre(1));
    // The blank cell stays last when the direction is reversed as well.
    EXPECT_EQ(Column(grid, 1), (std::vector<std::string>{"100", "10", "9", ""}));
    QTest::mouseClick(grid.horizontalHeader()->viewport(), Qt::LeftButton, {}, HeaderCentre(2));
    // The direction flag is shared by all columns. The third click turns it back to ascending
    // although it is the first on this column.
    EXPECT_EQ(Column(grid, 2), (std::vector<std::string>{"Lima", "Oslo", "Rome", ""}));
    EXPECT_EQ(clicked, (std::vector<int>{1, 1, 2}));
    // The view shows the new order.
    EXPECT_EQ(grid.model()->index(0, 2).data().toString(), "Lima");
}

TEST_F(SortableGrid, RightReleaseOnATitleReportsItsColumnAndOnARowSelects)
{
    std::vector<int> clicked;
    grid.OnHeadClick = [&](int col) { clicked.push_back(col); };
    // The right button raises the title event just as the left one does.
    QTest::mouseClick(grid.horizontalHeader()->viewport(), Qt::RightButton, {}, HeaderCentre(2));
    EXPECT_EQ(clicked, (std::vector<int>{2}));

    // Two different rows, so that a selection already in place cannot pass for the effect of the
    // click.
    for (int row : {4, 2}) {
        QTest::mouseClick(grid.viewport(), Qt::RightButton, {}, CellCentre(1, row));
        EXPECT_EQ(grid.Row(), row);
    }
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, CellCentre(0, 1));
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(clicked, (std::vector<int>{2})); // data rows raise nothing
    // Past the last section of the title row nothing is raised either.
    QTest::mouseClick(grid.horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(grid.horizontalHeader()->viewport()->width() - 2, 5));
    EXPECT_EQ(clicked, (std::vector<int>{2}));
}

// With no fixed row, the title is grid row 0 and also model row 0, drawn in the viewport and not
// in the header. CellCentre does not fit here, so the positions come straight from the model.
TEST_F(SortableGrid, WithoutAFixedRowTheFirstRowIsTheTitle)
{
    grid.SetFixedRows(0);
    std::vector<int> clicked;
    grid.OnHeadClick = [&](int col) { clicked.push_back(col); };
    const QPoint first = grid.visualRect(grid.model()->index(0, 2)).center();
    const QPoint second = grid.visualRect(grid.model()->index(1, 0)).center();
    QTest::mouseClick(grid.viewport(), Qt::RightButton, {}, first);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, second);
    EXPECT_EQ(clicked, (std::vector<int>{2}));
}

TEST_F(SortableGrid, SortsUnderTheHourglassWithDrawingOff)
{
    // This type leaves the ordering to OnCompare, which runs in the middle of the sort and can
    // therefore record the state at that time.
    grid.SortType = stCustomer;
    std::vector<std::string> during;
    grid.OnCompare = [&](const std::string& a, const std::string& b, int& compare) {
        // Notes the cursor number followed by "+" when drawing is on or "-" when it is off.
        during.push_back(std::to_string(Screen().Cursor()) + (grid.updatesEnabled() ? "+" : "-"));
        compare = CompareTextWithCase(a, b);
    };
    int ascendingEvents = 0;
    int descendingEvents = 0;
    grid.OnSortedAsc = [&] {
        ++ascendingEvents;
        // The event comes before the cursor is reset, so handlers run under the hourglass.
        EXPECT_EQ(Screen().Cursor(), crHourGlass);
    };
    grid.OnSortedDesc = [&] { ++descendingEvents; };
    // Something other than the default, to tell a reset to the default from a return to the
    // earlier cursor.
    Screen().SetCursor(crHandPoint);
    grid.SortByColumn(0, true);
    // With no comparisons recorded, the loop below would pass without checking anything.
    ASSERT_FALSE(during.empty());
    for (const std::string& state : during)
        EXPECT_EQ(state, std::to_string(crHourGlass) + "-");
    EXPECT_EQ(Column(grid, 0), (std::vector<std::string>{"Anvil", "Bolt", "Crane", ""}));
    EXPECT_EQ(Screen().Cursor(), crDefault); // the default, not the cursor before
    EXPECT_TRUE(grid.updatesEnabled());
    EXPECT_EQ(ascendingEvents, 1);
    EXPECT_EQ(descendingEvents, 0);
    grid.SortByColumn(0, false);
    EXPECT_EQ(Column(grid, 0), (std::vector<std::string>{"Crane", "Bolt", "Anvil", ""}));
    EXPECT_EQ(descendingEvents, 1);
}

// The exception reaches the caller, but only after the cursor and drawing have been restored. The
// sorted event is left out because the sort did not finish.
TEST_F(SortableGrid, ARaisingComparisonRestoresTheGridAndRaisesNoEvent)
{
    grid.SortType = stCustomer;
    grid.OnCompare = [](const std::string&, const std::string&, int&) {
        throw std::runtime_error("no order");
    };
    bool sorted = false;
    grid.OnSortedAsc = [&] { sorted = true; };
    EXPECT_THROW(grid.SortByColumn(0, true), std::runtime_error);
    EXPECT_FALSE(sorted);
    EXPECT_EQ(Screen().Cursor(), crDefault);
    EXPECT_TRUE(grid.updatesEnabled());
}

TEST_F(SortableGrid, AnIntegerSortOverWordsAndBlanksDoesNotFail)
{
    grid.SetCells(1, 2, "n/a");
    grid.SetCells(0, 3, "Drill"); // a row with an empty sort cell
    grid.SortType = stInteger;
    bool sorted = false;
    grid.OnSortedDesc = [&] { sorted = true; };
    EXPECT_NO_THROW(grid.SortByColumn(1, false));
    EXPECT_TRUE(sorted);
    // The sort cells are 100, 10, "n/a" and blank: numbers come first in descending order, then
    // words, then blanks.
    EXPECT_EQ(Column(grid, 0), (std::vector<std::string>{"Anvil", "Bolt", "Crane", "Drill"}));
}

TEST_F(SortableGrid, ASingleRowStaysAndTheEventIsRaised)
{
    // Leaves the title and one data row. There is nothing to reorder, yet the event still comes,
    // so handlers can rely on it after every completed sort.
    grid.SetRowCount(2);
    grid.SortType = stInteger;
    int events = 0;
    grid.OnSortedDesc = [&] { ++events; };
    grid.SortByColumn(0, false);
    EXPECT_EQ(Column(grid, 0), (std::vector<std::string>{"Bolt"}));
    EXPECT_EQ(events, 1);
    EXPECT_EQ(Screen().Cursor(), crDefault);
}

// The four numbers are left, top, width and height, and the name before them is what Bind looks
// up.
constexpr TControlSpec kGridLayout[] = {
    {ckExtendedStringGrid, "List_games", "", 8, 8, 300, 120, "", {}},
    {ckswStringGrid, "StaffGrid", "", 8, 140, 300, 120, "", {}},
};

TEST(GridLayoutKinds, BuildTheirClasses)
{
    EXPECT_STREQ(ckExtendedStringGrid.className, "TExtendedStringGrid");
    EXPECT_STREQ(ckswStringGrid.className, "TswStringGrid");
    QWidget form;
    // The controls have to exist before Bind can find them by name and set the typed pointers.
    BuildControls(form, kGridLayout);
    TExtendedStringGrid* games = nullptr;
    TswStringGrid* staff = nullptr;
    Bind(games, form, "List_games");
    Bind(staff, form, "StaffGrid");
    EXPECT_EQ(games->geometry(), QRect(8, 8, 300, 120));
    EXPECT_EQ(staff->geometry(), QRect(8, 140, 300, 120));
}

TEST(GridGallery, BothGridsSortedWithASelection)
{
    vxtest::TempDir dir;
    vxtest::WriteTextFile(dir.file("platforms.txt"),
                          "Vega 16;1991;Orbit\r\nNova;1988;Halcyon\r\n\r\nKestrel;1995;Orbit\r\n");
    QWidget gallery;
    gallery.resize(640, 190);
    // Both grids are declared after their parent and so are destroyed before it. In the other
    // order the parent would try to delete objects that live on the stack.
    TExtendedStringGrid loaded(&gallery);
    loaded.setGeometry(8, 8, 300, 170);
    loaded.SetDefaultColWidth(90);
    loaded.SetCells(0, 0, "Platform");
    loaded.SetCells(1, 0, "Year");
    loaded.SetCells(2, 0, "Maker");
    // The titles set above survive because a load does not write row 0. The empty line in the file
    // is skipped, which leaves three data rows.
    loaded.LoadFromTextFile(dir.file("platforms.txt"));
    loaded.SetRow(2);

    TswStringGrid sorted(&gallery);
    sorted.setGeometry(320, 8, 312, 170);
    sorted.SetDefaultColWidth(95);
    sorted.SetColCount(3);
    sorted.SetRowCount(7);
    const std::vector<std::vector<std::string>> rows{
        {"Name", "Salary", "Skill"}, {"Ada", "4200", "8"}, {"", "", ""},       {"Bram", "900", "3"},
        {"Cleo", "15000", "9"},      {"Dov", "", "5"},     {"Eli", "n/a", "1"}};
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 3; ++col)
            sorted.SetCells(col, row, rows[static_cast<size_t>(row)][static_cast<size_t>(col)]);
    sorted.SortType = stInteger;
    sorted.SortByColumn(1, false);
    gallery.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&gallery, vxtest::GenerousWaitMs));
    // Model row 1 is grid row 2, the row expected below.
    QTest::mouseClick(sorted.viewport(), Qt::RightButton, {},
                      sorted.visualRect(sorted.model()->index(1, 0)).center());
    EXPECT_EQ(sorted.Row(), 2);
    // Two blanks end the column: the empty row and the one for "Dov", which has no salary.
    EXPECT_EQ(Column(sorted, 1), (std::vector<std::string>{"15000", "4200", "900", "n/a", "", ""}));
    // The picture is only checked for being a readable image. Its pixels are not compared.
    const std::string path = vxtest::RenderToPng(gallery, "controls_grids");
    EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull());
}

} // namespace
