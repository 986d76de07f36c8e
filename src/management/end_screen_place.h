#pragma once
// Where the end screen goes while the final annual report shows: on the top
// edge of the screen, wholly on it, where the report can be read whole, and
// failing that where it hides the least of what names the report's figures.

#include <QPoint>
#include <QRect>
#include <QSize>

// The final annual report as it shows, in screen coordinates.
struct TReportOnScreen {
    QRect whole;
    QRect headings;  // the title and the years above the columns
    QRect rowLabels; // the column naming each row
};

// The top-left corner of the end screen's frame, of size `box`, at the top
// edge of `room` and inside it: keeping the left `x` the window has now
// unless that covers the report, then beside the report; when no place on
// the top edge leaves the report whole, the one of the kept left and the
// two corners that covers the least of its headings and row labels, then
// of the rest of it.
QPoint EndScreenPlace(const QRect& room, const TReportOnScreen& report, const QSize& box, int x);
