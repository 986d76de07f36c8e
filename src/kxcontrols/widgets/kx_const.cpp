/*
 * Paints two hand cursors in code and hands them to the screen once.
 */
#include "kxcontrols/widgets/kx_const.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

constexpr int CursorSize = 32;

// A hand seen from the back: four fingers over a palm, open or curled.
QPixmap DrawHand(bool closed)
{
    QPixmap pixmap(CursorSize, CursorSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    // Only the tops of the fingers move: open ones span rows 4 to 17, closed ones 10 to 17, and
    // the palm painted later covers their lower ends.
    const int fingerLength = closed ? 4 : 10;
    for (int i = 0; i < 4; ++i)
        painter.drawRoundedRect(QRect(8 + i * 4, 14 - fingerLength, 4, fingerLength + 4), 2, 2);
    if (!closed)
        painter.drawRoundedRect(QRect(3, 14, 6, 4), 2, 2); // thumb
    painter.drawRoundedRect(QRect(8, 12, 16, 12), 3, 3);
    return pixmap;
}

} // namespace

void RegisterKxCursors()
{
    static bool registered = false;
    if (registered)
        return;
    // Each hot spot sits one row below its fingertips, which start at row 4 or row 10.
    Screen().SetCursors(crKxHand, QCursor(DrawHand(false), 15, 5));
    Screen().SetCursors(crKxDragHand, QCursor(DrawHand(true), 15, 11));
    registered = true;
}
