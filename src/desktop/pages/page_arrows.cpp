/*
 * Draws the orange page arrows in code and marks a hot arrow by enlarging its control, not by
 * using a second picture.
 */
#include "desktop/pages/page_arrows.h"

#include <QImage>
#include <QPainter>

#include "platform/std_controls.h"

namespace {

constexpr int PageArrowSize = 12;
constexpr int PageArrowHotSize = 14;

QImage PageArrowPicture(bool forward)
{
    QImage picture(PageArrowSize, PageArrowSize, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xFF, 0xC0, 0x60));
    const QPointF right[] = {{3, 1}, {10, 6}, {3, 11}};
    // Mirrors the right arrow about x = 6: 3 becomes 9 and 10 becomes 2.
    const QPointF left[] = {{9, 1}, {2, 6}, {9, 11}};
    painter.drawPolygon(forward ? right : left, 3);
    return picture;
}

} // namespace

void ShowPageArrow(TImage& picture, bool forward)
{
    picture.SetPicture(PageArrowPicture(forward));
    picture.SetStretch(true);
    picture.SetTransparent(true);
}

void HighlightPageArrow(TImage& picture, bool hot)
{
    // Relies on the stretch set in ShowPageArrow to scale the 12-pixel picture to 14. The top left
    // corner stays put, so the arrow grows right and down.
    const int size = hot ? PageArrowHotSize : PageArrowSize;
    picture.resize(size, size);
}
