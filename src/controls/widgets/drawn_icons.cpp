/*
 * Draws small round pictures into new images at the size asked for. Both functions paint a disc
 * first and the white sign over it, with coordinates derived from the size.
 */
#include "controls/widgets/drawn_icons.h"

#include <QFont>
#include <QPainter>
#include <QPolygonF>

QImage InfoIcon(int size)
{
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0, 90, 200));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(0.5, 0.5, size - 1.0, size - 1.0));
    QFont font("Arial");
    font.setBold(true);
    // Needs a size above 4, because Qt accepts only a positive pixel size.
    font.setPixelSize(size - 4);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, size, size), Qt::AlignCenter, "i");
    return icon;
}

QImage ThumbPicture(int size, bool up, const QColor& background)
{
    QImage picture(size, size, QImage::Format_ARGB32);
    picture.fill(background);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(40, 40, 40), 2));
    painter.setBrush(up ? QColor(40, 160, 60) : QColor(200, 40, 40));
    painter.drawEllipse(QRectF(1, 1, size - 2.0, size - 2.0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    const double mid = size / 2.0;
    const double reach = size * 0.28;
    // y grows downwards, so an upward arrow has the smaller tip. For size 100, mid is 50 and reach
    // 28: pointing up, the tip is at 22 and the base at 55.6; pointing down, at 78 and 44.4.
    const double tip = up ? mid - reach : mid + reach;
    const double base = up ? mid + reach * 0.2 : mid - reach * 0.2;
    painter.drawPolygon(QPolygonF({QPointF(mid, tip), QPointF(mid - reach, base),
                                   QPointF(mid + reach, base)}));
    // The downward stem starts above the head and runs into it: for size 100 from 22 to 55.6, past
    // the base at 44.4.
    const double stemTop = up ? base : mid - reach;
    painter.drawRect(QRectF(mid - reach * 0.35, stemTop, reach * 0.7, reach * 1.2));
    return picture;
}
