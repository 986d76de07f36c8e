/*
 * Moves text from view rows into the staff grids and writes employee sheets piece by piece.
 * Callers fill a grid first, then fit its columns and sort it. The sort column and direction live
 * in TGameRun, while the choice between text and integer comparison stays on the grid itself.
 * Because sorting moves rows, a person is identified by the number in the row's ID cell and not by
 * the row's position.
 */
#include "desktop/pages/staff_grids.h"

#include <QColor>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPalette>
#include <algorithm>

#include "controls/widgets/sw_string_grid.h"
#include "model/game_run.h"
#include "model/text_helpers.h"
#include "platform/controls/label.h"
#include "platform/controls/rich_edit.h"
#include "platform/text_codec.h"

void FillGrid(TStringGrid& grid, const TGridRows& rows)
{
    grid.hide();
    const size_t columns = rows.empty() ? 0 : rows.front().size();
    grid.SetColCount(static_cast<int>(columns));
    // At least two rows, so a header without data still has one row below it; with no rows at all
    // the grid gets no columns either.
    grid.SetRowCount(static_cast<int>(std::max<size_t>(rows.size(), 2)));
    for (size_t row = 0; row < rows.size(); ++row)
        for (size_t col = 0; col < columns && col < rows[row].size(); ++col)
            grid.SetCells(static_cast<int>(col), static_cast<int>(row), rows[row][col]);
    grid.Refresh();
    grid.show();
}

void FitColumnWidths(TStringGrid& grid, std::span<const int> widths)
{
    // The cell text sits a few pixels in from the grid lines on both sides.
    constexpr int CellPadding = 10;
    const QFontMetrics cellMetrics(grid.font());
    // Headings in the grid's own font, so they need no more room than
    // the figures below them.
    QHeaderView& header = *grid.horizontalHeader();
    header.setFont(grid.font());
    for (int col = 0; col < static_cast<int>(widths.size()); ++col) {
        int width = widths[static_cast<size_t>(col)];
        // The header counts its sections without the fixed columns: with one fixed column, column
        // 0 gives section -1 and is widened by its cells alone.
        const int section = col - grid.FixedCols();
        if (section >= 0 && !header.isHidden())
            width = std::max(width, header.sectionSizeHint(section));
        for (int row = grid.FixedRows(); row < grid.RowCount(); ++row)
            width = std::max(width, cellMetrics.horizontalAdvance(ToQt(grid.Cells(col, row))) +
                                        CellPadding);
        grid.SetColWidths(col, width);
    }
}

void SortByStaffColumn(TswStringGrid& grid, const TGameRun& run)
{
    if (grid.RowCount() > 2)
        grid.SortByColumn(run.StaffSortColumn, run.GridSortAscending != 0);
}

void SortByHeadClick(TswStringGrid& grid, int col, TGameRun& run)
{
    // SortType stays on the grid, so a later SortByStaffColumn compares the same way.
    grid.SortType = IsIntegerText(grid.Cells(col, 1)) ? stInteger : stString;
    run.StaffSortColumn = col;
    grid.SortByColumn(col, FlipGridSortDirection(run));
}

int32_t SelectedId(const TStringGrid& grid, int idColumn)
{
    const int row = grid.Row();
    if (row < grid.FixedRows() || row >= grid.RowCount())
        return 0;
    return IdCellNumber(grid.Cells(idColumn, row));
}

TSheetStyleLabels FindSheetStyleLabels(const QObject& form)
{
    TSheetStyleLabels labels{};
    const char* names[] = {"LBL_normal_bold", "lbl_blue",   "LBL_small",
                           "LBL_green",       "LBL_header", "lbl_normal"};
    for (size_t i = 0; i < labels.size(); ++i) {
        // Bind fills a plain TLabel pointer, while the array holds pointers to const.
        TLabel* label = nullptr;
        Bind(label, form, names[i]);
        labels[i] = label;
    }
    return labels;
}

void WriteSheet(TRichEdit& box, const TEmployeeSheet& sheet, const TSheetStyleLabels& styles)
{
    box.clear();
    for (const TSheetPiece& piece : sheet) {
        const TLabel& label = *styles[static_cast<size_t>(piece.Style)];
        const QFont font = label.font();
        const QColor colour = label.palette().color(QPalette::WindowText);
        TFontSpec spec;
        spec.name = FromQt(font.family());
        spec.size = font.pointSize();
        spec.bold = font.bold();
        // TColor keeps red in the low byte and blue in the third, so a blue of 128 alone becomes
        // 0x00800000.
        spec.color = static_cast<TColor>(colour.red() | colour.green() << 8 | colour.blue() << 16);
        // The document ends a paragraph at "\n"; a carriage return would show.
        std::string text = piece.Text;
        std::erase(text, '\r');
        RichEditWrite(box, text, spec, TRichEditWriteMode::Append);
    }
    // Back to the start, so that a long sheet is read from its top.
    box.moveCursor(QTextCursor::Start);
}
