#pragma once
// Where the end screen goes while the final annual report shows: on the top
// edge of the screen, wholly on it, where the report can be read whole, and
// failing that where it leaves the current year's column readable and hides
// the least of what names the report's figures.

#include <QPoint>
#include <QRect>
#include <QSize>

// The final annual report as it shows, in screen coordinates.
struct TReportOnScreen {
    QRect whole;
    QRect headings;  // the title and the years above the columns
    QRect rowLabels; // the column naming each row
    // The current year's column, with its year above it: the one a player
    // reads first.
    QRect currentYear;
};

// The top-left corner of the end screen's frame, of size `box`, at the top
// edge of `room` and inside it: keeping the left `x` the window has now
// unless that covers the report, then beside the report; when no place on
// the top edge leaves the report whole, the one of the kept left, the two
// corners and the place left of the current year's column that covers the
// least of that column, then of the headings and the row labels (read from
// their start), then of the rest of the report.
QPoint EndScreenPlace(const QRect& room, const TReportOnScreen& report, const QSize& box, int x);
