/*
 * Draws bevels as nested one-pixel rings and shrinks the caller's rectangle past them, so what
 * remains is the room for the content. DrawBevelCut picks the colours and leaves the drawing to
 * Frame3D.
 */
#include "platform/controls/frame_3d.h"

#include <QPainter>

void Frame3D(QPainter& painter, QRect& rect, const QColor& topLeft, const QColor& bottomRight,
             int width)
{
    painter.save();
    // A width of 2 turns a 10 by 10 rectangle into 6 by 6; the loop stops early once a side is
    // down to one pixel.
    for (int i = 0; i < width && rect.width() > 1 && rect.height() > 1; ++i) {
        painter.setPen(topLeft);
        painter.drawLine(rect.left(), rect.bottom(), rect.left(), rect.top());
        painter.drawLine(rect.left(), rect.top(), rect.right(), rect.top());
        // Drawn second, so this colour takes the top right and bottom left corners.
        painter.setPen(bottomRight);
        painter.drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
        painter.drawLine(rect.right(), rect.bottom(), rect.left(), rect.bottom());
        rect.adjust(1, 1, -1, -1);
    }
    painter.restore();
}

void DrawBevelCut(QPainter& painter, QRect& rect, TBevelCut cut, int width, const QPalette& colors)
{
    const QColor light = colors.color(QPalette::Light);
    const QColor shadow = colors.color(QPalette::Dark);
    switch (cut) {
    case bvNone:
        return;
    case bvLowered:
        Frame3D(painter, rect, shadow, light, width);
        return;
    case bvRaised:
        Frame3D(painter, rect, light, shadow, width);
        return;
    case bvSpace:
        rect.adjust(width, width, -width, -width);
        return;
    }
}
