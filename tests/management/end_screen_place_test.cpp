// Where the end screen goes over the final annual report: always on the top
// edge of the screen and wholly on it; there where that leaves the report
// whole, else where it leaves the current year's column whole and hides the
// least of the headings and row labels.

#include <gtest/gtest.h>

#include "management/end_screen_place.h"

namespace {

// The desktop's report with its top-left corner there: the report, its title
// and year row, its row-label column, its current year's column.
TReportOnScreen DesktopReportAt(int left, int top)
{
    return {QRect(left, top, 688, 534), QRect(left, top, 688, 34),
            QRect(left + 8, top + 34, 226, 420), QRect(left + 528, top + 10, 152, 444)};
}

struct PlaceCase {
    const char* what;
    QRect room;
    TReportOnScreen report;
    QSize box;
    int x; // the box's left before it moves
    QPoint place;
};

TEST(EndScreenPlace, GoesToTheTopEdgeLeavingTheReportWholeWhereItCanElseItsCurrentYearAndMostLabels)
{
    const QSize framed(422, 283);
    const PlaceCase cases[] = {
        {"no report: the top edge, where it was across",
         QRect(0, 0, 1280, 1024),
         {},
         framed,
         430,
         QPoint(430, 0)},
        {"a report lower than the box: the top edge still", QRect(0, 0, 1280, 1024),
         DesktopReportAt(320, 300), framed, 430, QPoint(430, 0)},
        {"1280x1024: left of the current year, over the ends of the row labels",
         QRect(0, 0, 1280, 1024), DesktopReportAt(320, 22), framed, 430, QPoint(426, 0)},
        {"a wide screen: at the top, right of the report", QRect(0, 0, 1920, 1080),
         DesktopReportAt(320, 22), framed, 749, QPoint(1008, 0)},
        {"a report at the right: at the top, left of it", QRect(0, 0, 1280, 1024),
         DesktopReportAt(592, 22), framed, 430, QPoint(170, 0)},
        {"a panel above the room and a box off its right: the room's top, on the screen",
         QRect(0, 30, 1280, 994), DesktopReportAt(320, 52), framed, 1000, QPoint(426, 30)},
        {"1024x768: left of the current year, over the ends of the row labels",
         QRect(0, 0, 1024, 768), DesktopReportAt(320, 22), framed, 301, QPoint(426, 0)},
        {"the report at the left: left of the current year, the least of the row labels",
         QRect(0, 0, 1024, 768), DesktopReportAt(0, 22), framed, 100, QPoint(106, 0)},
        {"800x600 with the desktop moved: the top-left corner, the least of the row labels",
         QRect(0, 0, 800, 600), DesktopReportAt(360, 52), QSize(420, 260), 190, QPoint(0, 0)},
        {"a box larger than the screen: its top-left corner", QRect(0, 0, 800, 600),
         DesktopReportAt(0, 0), QSize(900, 700), 50, QPoint(0, 0)},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.what);
        const QPoint place = EndScreenPlace(c.room, c.report, c.box, c.x);
        EXPECT_EQ(place, c.place) << "at " << place.x() << "," << place.y();
        EXPECT_EQ(place.y(), c.room.top());
        if (c.box.width() <= c.room.width() && c.box.height() <= c.room.height()) {
            EXPECT_TRUE(c.room.contains(QRect(place, c.box)));
        }
    }
}

} // namespace
