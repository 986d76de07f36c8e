/*
 * Helpers for drawing a person's profile, the team grid, mood colours and reply marks. They keep
 * no state of their own: callers pass in the control and the finished view data. SetUpTeamGrid is
 * meant to run once on a new grid, before FillTeamGrid replaces its rows.
 */
#include "management/hiring_screen_parts.h"

#include <QHeaderView>
#include <QPainter>
#include <QPen>

#include "platform/controls/rich_edit.h"
#include "platform/string_grid.h"

namespace {

constexpr int TeamRowHeight = 17;
// The sum is 564 pixels, which fits the agency's grid of 576 with 12 to spare.
constexpr int TeamColumnWidths[TeamAssignColumns] = {34, 100, 58, 50, 58, 40, 40, 32, 48, 48, 56};

// A TColor holds blue, green and red from high to low byte, so 0x00800000 is blue at 0x80 with no
// green or red.
constexpr TColor HeadingBlue = 0x00800000;
constexpr TColor HiringGreen = 0x00008000;
constexpr TColor HiringOlive = 0x00008080;
constexpr TColor HiringRed = 0x000000C0;

TFontSpec FontOf(TProfileFont font)
{
    TFontSpec spec;
    spec.name = "Courier New"; // the profile's columns line up
    spec.size = 9;
    if (font == TProfileFont::Bold)
        spec.bold = true;
    if (font == TProfileFont::Heading) {
        spec.bold = true;
        spec.underline = true;
        spec.color = HeadingBlue;
    }
    return spec;
}

} // namespace

void WriteProfile(TRichEdit& box, const TProfile& profile)
{
    box.SetText("");
    bool first = true;
    for (const TProfileLine& line : profile) {
        // The break goes before each line but the first, so three lines get two breaks and no
        // empty line trails at the end.
        RichEditWrite(box, (first ? "" : "\r\n") + line.Text, FontOf(line.Font),
                      TRichEditWriteMode::Append);
        first = false;
    }
}

void SetUpTeamGrid(TStringGrid& grid)
{
    grid.SetColCount(TeamAssignColumns);
    grid.SetRowCount(2);
    grid.SetDefaultRowHeight(TeamRowHeight);
    // The headings must fit the narrow figure columns.
    grid.horizontalHeader()->setFont(QFont("Arial", 7));
    grid.SetColumnWidths(TeamColumnWidths);
}

void FillTeamGrid(TStringGrid& grid, const std::vector<TTeamAssignRow>& rows)
{
    // Read before the row count changes, since shrinking the grid can move the selection.
    const int selected = grid.Row();
    grid.SetRowCount(static_cast<int>(rows.size()));
    for (size_t row = 0; row < rows.size(); ++row)
        for (int col = 0; col < TeamAssignColumns; ++col)
            grid.SetCells(col, static_cast<int>(row), rows[row][col]);
    grid.Refresh();
    // Row 0 is the header and is not restored; nor is a row that a shorter list no longer has.
    if (selected >= 1 && selected < static_cast<int>(rows.size()))
        grid.SetRow(selected);
}

TColor MoodColour(TMoodColour colour)
{
    switch (colour) {
    case TMoodColour::Green:
        return HiringGreen;
    case TMoodColour::Yellow:
        return HiringOlive;
    default:
        return HiringRed;
    }
}

QImage ReplyMark(bool accepted, int size)
{
    QImage mark(size, size, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so it must be cleared before painting.
    mark.fill(Qt::transparent);
    QPainter painter(&mark);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(accepted ? QColor(0, 150, 0) : QColor(200, 0, 0), size / 6.0, Qt::SolidLine,
                        Qt::RoundCap));
    // Positions scale with the size. At 20 the margin is 4, the pen about 3.3 wide, and the tick
    // runs (4, 11), (8.4, 16), (16, 4).
    const double m = size * 0.2;
    if (accepted) {
        painter.drawLine(QPointF(m, size * 0.55), QPointF(size * 0.42, size - m));
        painter.drawLine(QPointF(size * 0.42, size - m), QPointF(size - m, m));
    } else {
        painter.drawLine(QPointF(m, m), QPointF(size - m, size - m));
        painter.drawLine(QPointF(size - m, m), QPointF(m, size - m));
    }
    return mark;
}
