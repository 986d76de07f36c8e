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
    const int keptX = Clamped(x, room.left(), room.right(), box.width());
    const QRect& whole = report.whole;
    const std::array besideTheReport = {
        QPoint(keptX, room.top()),
        QPoint(whole.right() + 1, room.top()),
        QPoint(whole.left() - box.width(), room.top()),
        QPoint(keptX, whole.bottom() + 1),
    };
    for (const QPoint& place : besideTheReport) {
        const QRect placed(place, box);
        if (room.contains(placed) && !placed.intersects(whole))
            return place;
    }
    const int rightX = Clamped(room.right(), room.left(), room.right(), box.width());
    const int bottomY = Clamped(room.bottom(), room.top(), room.bottom(), box.height());
    const std::array onTheScreen = {
        QPoint(keptX, room.top()),  QPoint(keptX, bottomY),       QPoint(room.left(), room.top()),
        QPoint(rightX, room.top()), QPoint(room.left(), bottomY), QPoint(rightX, bottomY),
    };
    return *std::min_element(
        onTheScreen.begin(), onTheScreen.end(), [&](const QPoint& a, const QPoint& b) {
            return Hidden(QRect(a, box), report) < Hidden(QRect(b, box), report);
        });
}
