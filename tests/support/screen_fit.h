#pragma once
// Checks that what a control shows fits it as a player sees it: no text
// line or grid row cut at the bottom, no grid column cut at the side, no
// scroll bar a grid would not need, a caption that fits its label, a control
// inside its parent. Each check returns what does not fit, one text per
// fault, so a test can print them all; an empty list means it fits.

#include <QAbstractTextDocumentLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableView>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <string>
#include <vector>

#include "uidriver/screen_check.h"

namespace vxtest {

// The text lines the viewport shows only in part (as scrolled now).
inline std::vector<std::string> CutTextLines(const QTextEdit& edit)
{
    std::vector<std::string> cut;
    const QTextDocument& document = *edit.document();
    const int top = edit.verticalScrollBar()->value();
    const int height = edit.viewport()->height();
    int line = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QRectF blockRect = document.documentLayout()->blockBoundingRect(block);
        const QTextLayout& layout = *block.layout();
        for (int i = 0; i < layout.lineCount(); ++i, ++line) {
            const QTextLine textLine = layout.lineAt(i);
            const double lineTop = blockRect.top() + textLine.y() - top;
            const double lineBottom = lineTop + textLine.height();
            const bool shown = lineBottom > 0.5 && lineTop < height - 0.5;
            const bool whole = lineTop > -0.5 && lineBottom < height + 0.5;
            if (shown && !whole)
                cut.push_back("line " + std::to_string(line) + " spans " +
                              std::to_string(lineTop) + ".." + std::to_string(lineBottom) +
                              " of a viewport " + std::to_string(height) + " high");
        }
    }
    return cut;
}

// A grid's faults as scrolled now: a horizontal scroll bar shown, a column
// running past the viewport's right edge, a row the viewport cuts at the
// bottom (rows hidden below a vertical scroll bar are not cut).
inline std::vector<std::string> GridFitFaults(const QTableView& grid)
{
    std::vector<std::string> faults;
    if (grid.horizontalScrollBar()->isVisible())
        faults.push_back("a horizontal scroll bar shows");
    const QRect view = grid.viewport()->rect();
    const QHeaderView& columns = *grid.horizontalHeader();
    for (int col = 0; col < columns.count(); ++col) {
        if (columns.isSectionHidden(col) || columns.sectionSize(col) == 0)
            continue;
        const int right = columns.sectionViewportPosition(col) + columns.sectionSize(col);
        if (right > view.width())
            faults.push_back("column " + std::to_string(col) + " ends at " +
                             std::to_string(right) + " past the viewport's " +
                             std::to_string(view.width()));
    }
    const QHeaderView& rows = *grid.verticalHeader();
    for (int row = 0; row < rows.count(); ++row) {
        if (rows.isSectionHidden(row))
            continue;
        const int rowTop = rows.sectionViewportPosition(row);
        const int rowBottom = rowTop + rows.sectionSize(row);
        if (rowTop < view.height() && rowBottom > view.height())
            faults.push_back("row " + std::to_string(row) + " spans " + std::to_string(rowTop) +
                             ".." + std::to_string(rowBottom) + " of a viewport " +
                             std::to_string(view.height()) + " high");
    }
    return faults;
}

// A plain label whose caption is wider or, by its lines, taller than the
// label, named with what it needs.
inline std::vector<std::string> CutCaption(const QLabel& label)
{
    const std::string cut = uidriver::CutCaption(label);
    if (cut.empty())
        return {};
    return {label.objectName().toStdString() + ": " + cut};
}

// A control that runs past its parent's edges, where the parent cuts it.
inline std::vector<std::string> OutsideParent(const QWidget& control)
{
    const std::string past = uidriver::PastItsParent(control);
    if (past.empty())
        return {};
    return {control.objectName().toStdString() + " at " + past};
}

} // namespace vxtest
