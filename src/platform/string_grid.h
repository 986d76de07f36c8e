#pragma once
// TStringGrid: a grid control that shows a StringTable. Its fixed rows and
// columns (headings) stay in place while the other cells scroll. The table
// is the grid's own, or one bound from outside (the game database's grids),
// in which case the grid only shows it: whoever changes the table calls
// Refresh. A right click selects the cell under the mouse before
// OnMouseDown and the pop-up menu run, so both act on that cell. A key that
// moves the current cell (the arrows, Page Up and Down, Home and End)
// clicks as a left click on that cell does, so what shows the selection
// follows it.

#include <QTableView>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "model/string_table.h"
#include "platform/controls/control.h"
#include "platform/layout.h"

class StringGridModel;

class TStringGrid : public TControl<QTableView> {
    Q_OBJECT
public:
    explicit TStringGrid(QWidget* parent, const std::string& name = {});
    ~TStringGrid() override;

    // The table shown; nullptr goes back to the grid's own table.
    void SetTable(StringTable* table);
    StringTable& Table() { return *table_; }
    const StringTable& Table() const { return *table_; }

    std::string Cells(int col, int row) const { return table_->Cell(col, row); }
    void SetCells(int col, int row, const std::string& text);

    int RowCount() const { return table_->RowCount(); }
    int ColCount() const { return table_->ColCount(); }
    void SetRowCount(int count);
    void SetColCount(int count);

    int FixedRows() const { return fixedRows_; }
    int FixedCols() const { return fixedCols_; }
    // One fixed row shows as the column headings and one fixed column as
    // the row headings; further fixed rows or columns scroll with the rest.
    void SetFixedRows(int count);
    void SetFixedCols(int count);

    int DefaultColWidth() const { return defaultColWidth_; }
    void SetDefaultColWidth(int width);
    int DefaultRowHeight() const { return defaultRowHeight_; }
    void SetDefaultRowHeight(int height);
    int ColWidths(int col) const;
    void SetColWidths(int col, int width);
    // Sets the widths of the columns from the first on, one width each.
    void SetColumnWidths(std::span<const int> widths);
    void SetColumnWidths(std::initializer_list<int> widths)
    {
        SetColumnWidths(std::span<const int>(widths.begin(), widths.size()));
    }

    // The selected row of the table (FixedRows when nothing is selected).
    int Row() const;
    void SetRow(int row);
    // The current column of the table (FixedCols when there is none).
    int Col() const;
    // The table cell under a point of the control; false outside the cells.
    bool MouseToCell(int x, int y, int& col, int& row) const;

    void SetBounds(int left, int top, int width, int height)
    {
        setGeometry(left, top, width, height);
    }
    // Shows the table's current contents.
    void Refresh();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ApplyLayout();

    std::unique_ptr<StringTable> own_;
    StringTable* table_;
    StringGridModel* model_;
    int fixedRows_ = 1;
    int fixedCols_ = 0;
    int defaultColWidth_ = 64;
    int defaultRowHeight_ = 24;
    std::vector<int> colWidths_; // by table column; 0 = default
};

inline constexpr TControlKind ckStringGrid = ControlKindOf<TStringGrid>("TStringGrid");
