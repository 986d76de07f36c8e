#include "management/end_screen_place.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <tuple>

namespace {

int64_t CoveredArea(const QRect& box, const QRect& part)
{
    const QRect covered = box.intersected(part);
    return covered.isEmpty() ? 0 : int64_t{covered.width()} * covered.height();
}

// A row's label reads from its start: where the box lies over the labels,
// all of them right of its left edge is lost.
int64_t LabelsHidden(const QRect& box, const QRect& labels)
{
    if (!box.intersects(labels))
        return 0;
    return CoveredArea(box.adjusted(0, 0, std::max(0, labels.right() - box.right()), 0), labels);
}

// How much of the report the box hides: first the current year's column,
// read first, then its headings and row labels, which make the figures
// readable, then the rest.
std::tuple<int64_t, int64_t, int64_t> Hidden(const QRect& box, const TReportOnScreen& report)
{
    return {CoveredArea(box, report.currentYear),
            CoveredArea(box, report.headings) + LabelsHidden(box, report.rowLabels),
            CoveredArea(box, report.whole)};
}

int Clamped(int value, int low, int highEnd, int length)
{
    return std::clamp(value, low, std::max(low, highEnd - length + 1));
}

} // namespace

QPoint EndScreenPlace(const QRect& room, const TReportOnScreen& report, const QSize& box, int x)
{
    const int top = room.top();
    const auto onTheTopEdge = [&](int left) {
        return QPoint(Clamped(left, room.left(), room.right(), box.width()), top);
    };
    const int keptX = onTheTopEdge(x).x();
    const QRect& whole = report.whole;
    const std::array besideTheReport = {keptX, whole.right() + 1, whole.left() - box.width()};
    for (const int left : besideTheReport) {
        const QRect placed(QPoint(left, top), box);
        if (room.contains(placed) && !placed.intersects(whole))
            return placed.topLeft();
    }
    // The current year's column is the report's last: left of it the box may
    // leave both that column and the starts of the row labels.
    const std::array places = {
        onTheTopEdge(x),
        onTheTopEdge(room.left()),
        onTheTopEdge(room.right()),
        onTheTopEdge(report.currentYear.left() - box.width()),
    };
    return *std::min_element(places.begin(), places.end(), [&](const QPoint& a, const QPoint& b) {
        return Hidden(QRect(a, box), report) < Hidden(QRect(b, box), report);
    });
}
