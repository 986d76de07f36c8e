#pragma once
// Where the end screen goes while the final annual report shows: a place
// from which the report can be read whole, and failing that the place that
// hides the least of what names its figures.

#include <QPoint>
#include <QRect>
#include <QSize>

// The final annual report as it shows, in screen coordinates.
struct TReportOnScreen {
    QRect whole;
    QRect headings;  // the title and the years above the columns
    QRect rowLabels; // the column naming each row
};

// The top-left corner of the end screen's frame, of size `box`, inside
// `room`: at the top edge, keeping the left `x` the window has now, unless
// that covers the report; then at the top beside the report, or below it;
// when no place leaves the report whole, the place that covers the least of
// its headings and row labels, then of the rest of it.
QPoint EndScreenPlace(const QRect& room, const TReportOnScreen& report, const QSize& box, int x);
