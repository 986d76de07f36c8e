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

// How much of the report the box hides: first its headings and row labels,
// which make the figures readable, then the rest.
std::tuple<int64_t, int64_t> Hidden(const QRect& box, const TReportOnScreen& report)
{
    return {CoveredArea(box, report.headings) + CoveredArea(box, report.rowLabels),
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
    const int keptX = Clamped(x, room.left(), room.right(), box.width());
    const QRect& whole = report.whole;
    const std::array besideTheReport = {keptX, whole.right() + 1, whole.left() - box.width()};
    for (const int left : besideTheReport) {
        const QRect placed(QPoint(left, top), box);
        if (room.contains(placed) && !placed.intersects(whole))
            return placed.topLeft();
    }
    const int rightX = Clamped(room.right(), room.left(), room.right(), box.width());
    const std::array onTheTopEdge = {QPoint(keptX, top), QPoint(room.left(), top),
                                     QPoint(rightX, top)};
    return *std::min_element(
        onTheTopEdge.begin(), onTheTopEdge.end(), [&](const QPoint& a, const QPoint& b) {
            return Hidden(QRect(a, box), report) < Hidden(QRect(b, box), report);
        });
}
