/*
 * Shows a StringTable in a QTableView through a model that shifts coordinates by the number of
 * fixed rows and columns. The grid's public methods speak in table coordinates, the view and its
 * indexes in view coordinates, and TableRow and TableCol lead from the second to the first.
 * Changes of table, size or fixed counts go through Refresh, which resets the model before laying
 * out the columns, because the layout asks the model how many there are. A changed text within the
 * current size only signals the cells or headings concerned.
 */
#include "platform/string_grid.h"

#include <algorithm>

#include <QAbstractTableModel>
#include <QHeaderView>

#include "platform/text_codec.h"

// Presents the table's cells below the fixed rows and right of the fixed
// columns as the view's cells, and the fixed ones as its headings.
class StringGridModel : public QAbstractTableModel {
public:
    explicit StringGridModel(QObject* parent) : QAbstractTableModel(parent) {}

    // The fields change between the two reset calls, so the view drops its old indexes instead of
    // using them with new offsets. The reset also clears the current cell and the selection. The
    // table is not owned and must outlive its use here.
    void Show(const StringTable* table, int fixedRows, int fixedCols)
    {
        beginResetModel();
        table_ = table;
        fixedRows_ = fixedRows;
        fixedCols_ = fixedCols;
        endResetModel();
    }
    // With one fixed row, view row 0 is table row 1.
    int TableRow(int viewRow) const { return viewRow + fixedRows_; }
    int TableCol(int viewCol) const { return viewCol + fixedCols_; }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        // A valid parent has no children, as the table is flat. The lower bound of 0 covers more
        // fixed rows than the table has: 1 row with 2 fixed would give -1.
        return parent.isValid() || !table_ ? 0 : std::max(0, table_->RowCount() - fixedRows_);
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() || !table_ ? 0 : std::max(0, table_->ColCount() - fixedCols_);
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        // The tool tip gives the same text as the cell, so a text cut off by a narrow column can
        // still be read in full.
        if (!table_ || !index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
            return {};
        return ToQt(table_->Cell(TableCol(index.column()), TableRow(index.row())));
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (!table_ || role != Qt::DisplayRole)
            return {};
        // Headings come from table row 0 or column 0 however many are fixed. With one fixed
        // column, horizontal section 0 shows cell (1, 0), because the corner belongs to no
        // section.
        if (orientation == Qt::Horizontal)
            return fixedRows_ > 0 ? ToQt(table_->Cell(TableCol(section), 0)) : QVariant();
        return fixedCols_ > 0 ? ToQt(table_->Cell(0, TableRow(section))) : QVariant();
    }

private:
    const StringTable* table_ = nullptr;
    int fixedRows_ = 1;
    int fixedCols_ = 0;
};

// table_ is initialised from own_, which relies on own_ being declared first in the class. The
// model is a child of the grid, so Qt deletes it.
TStringGrid::TStringGrid(QWidget* parent, const std::string& name)
    : TControl<QTableView>(parent), own_(std::make_unique<StringTable>(5, 5)), table_(own_.get()),
      model_(new StringGridModel(this))
{
    setObjectName(ToQt(name));
    setModel(model_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
    clickOnRelease_ = false;
    connect(this, &QTableView::clicked, this, [this] { Click(); });
    // Until this call the model has no table and reports no rows or columns.
    Refresh();
}

TStringGrid::~TStringGrid() = default;

void TStringGrid::SetTable(StringTable* table)
{
    // The own table is kept while another is bound, so its contents are back after a null. A bound
    // table stays the caller's and must live as long as it is shown.
    table_ = table ? table : own_.get();
    Refresh();
}

void TStringGrid::SetCells(int col, int row, const std::string& text)
{
    // Compared before the write, against the size the model has reported. A cell outside that size
    // has no index to signal, so the model is reset instead.
    bool grows = col >= table_->ColCount() || row >= table_->RowCount();
    table_->SetCell(col, row, text);
    if (grows) {
        Refresh();
        return;
    }
    // A cell in the corner, such as (0, 0) with one fixed row and one fixed column, counts as both
    // kinds of heading and sends both signals.
    if (row < fixedRows_ || col < fixedCols_) {
        // A heading: the fixed row names the columns, the fixed column the rows.
        if (row < fixedRows_)
            emit model_->headerDataChanged(Qt::Horizontal, 0,
                                           std::max(0, model_->columnCount() - 1));
        if (col < fixedCols_)
            emit model_->headerDataChanged(Qt::Vertical, 0, std::max(0, model_->rowCount() - 1));
        return;
    }
    // With one fixed row and no fixed column, table cell (2, 3) is view row 2, column 2; the model
    // takes the row first, the table the column.
    QModelIndex index = model_->index(row - fixedRows_, col - fixedCols_);
    model_->dataChanged(index, index);
}

void TStringGrid::SetRowCount(int count)
{
    // Resizes the table shown, so a bound table changes for its other users too.
    table_->SetRowCount(count);
    Refresh();
}

void TStringGrid::SetColCount(int count)
{
    table_->SetColCount(count);
    Refresh();
}

void TStringGrid::SetFixedRows(int count)
{
    fixedRows_ = std::max(0, count);
    Refresh();
}

void TStringGrid::SetFixedCols(int count)
{
    fixedCols_ = std::max(0, count);
    Refresh();
}

void TStringGrid::SetDefaultColWidth(int width)
{
    defaultColWidth_ = width;
    ApplyLayout();
}

void TStringGrid::SetDefaultRowHeight(int height)
{
    defaultRowHeight_ = height;
    ApplyLayout();
}

// A width of 0 or less, or a column past the end of the list, means the default width.
int TStringGrid::ColWidths(int col) const
{
    if (col >= 0 && col < static_cast<int>(colWidths_.size()) &&
        colWidths_[static_cast<size_t>(col)] > 0)
        return colWidths_[static_cast<size_t>(col)];
    return defaultColWidth_;
}

void TStringGrid::SetColWidths(int col, int width)
{
    if (col < 0)
        return;
    // Columns skipped over get 0 and so keep the default: setting column 3 to 80 in an empty list
    // gives 0, 0, 0, 80.
    if (col >= static_cast<int>(colWidths_.size()))
        colWidths_.resize(static_cast<size_t>(col) + 1, 0);
    colWidths_[static_cast<size_t>(col)] = width;
    ApplyLayout();
}

void TStringGrid::SetColumnWidths(std::span<const int> widths)
{
    // Only grows the list, so columns beyond the given widths keep those set earlier.
    if (colWidths_.size() < widths.size())
        colWidths_.resize(widths.size(), 0);
    std::copy(widths.begin(), widths.end(), colWidths_.begin());
    ApplyLayout();
}

int TStringGrid::Row() const
{
    QModelIndex current = currentIndex();
    // With nothing current the answer equals that for the first row below the headings, so the two
    // cannot be told apart here.
    return current.isValid() ? model_->TableRow(current.row()) : fixedRows_;
}

// Fixed rows and rows past the end are ignored. Selecting this way does not call Click, unlike a
// mouse click or a key.
void TStringGrid::SetRow(int row)
{
    int viewRow = row - fixedRows_;
    if (viewRow < 0 || viewRow >= model_->rowCount())
        return;
    selectRow(viewRow);
}

int TStringGrid::Col() const
{
    QModelIndex current = currentIndex();
    return current.isValid() ? model_->TableCol(current.column()) : fixedCols_;
}

void TStringGrid::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        // The view receives mouse events in viewport coordinates, so the position needs no
        // mapping, unlike in MouseToCell.
        const QModelIndex cell = indexAt(event->position().toPoint());
        if (cell.isValid())
            setCurrentIndex(cell);
    }
    TControl<QTableView>::mousePressEvent(event);
}

void TStringGrid::keyPressEvent(QKeyEvent* event)
{
    // Compares the cell before and after instead of testing key codes, so a key that moves
    // nothing, such as Up on the first row, does not click.
    const QPersistentModelIndex before = currentIndex();
    TControl<QTableView>::keyPressEvent(event);
    if (currentIndex() != before)
        Click();
}

bool TStringGrid::MouseToCell(int x, int y, int& col, int& row) const
{
    // The point is relative to the control, headings included: below a heading 24 pixels high, and
    // with no frame, y = 30 becomes 6 in the viewport. When no cell is hit, col and row are left
    // unchanged.
    QPoint point = viewport()->mapFrom(this, QPoint(x, y));
    QModelIndex index = indexAt(point);
    if (!index.isValid())
        return false;
    col = model_->TableCol(index.column());
    row = model_->TableRow(index.row());
    return true;
}

void TStringGrid::Refresh()
{
    model_->Show(table_, fixedRows_, fixedCols_);
    horizontalHeader()->setVisible(fixedRows_ > 0);
    verticalHeader()->setVisible(fixedCols_ > 0);
    ApplyLayout();
}

void TStringGrid::ApplyLayout()
{
    verticalHeader()->setDefaultSectionSize(defaultRowHeight_);
    // The minimum never exceeds the default height, so rows of 6 pixels get a minimum of 6 rather
    // than 10.
    verticalHeader()->setMinimumSectionSize(std::min(defaultRowHeight_, 10));
    horizontalHeader()->setDefaultSectionSize(defaultColWidth_);
    // Widths are stored by table column, so after a change of fixed columns a view column may need
    // another entry. The row headings stand for table column 0 and take its width.
    for (int col = 0; col < model_->columnCount(); ++col)
        setColumnWidth(col, ColWidths(model_->TableCol(col)));
    if (fixedCols_ > 0)
        verticalHeader()->setFixedWidth(ColWidths(0));
}
