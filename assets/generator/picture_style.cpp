/*
 * Draws the shared look of the generated pictures with Qt: a gradient base image, a grid and text
 * that shrinks to fit. The functions keep no state of their own and work on the caller's painter.
 * Fitted text leaves its font and pen set on that painter, while the grid puts back what it
 * changed.
 */
#include "picture_style.h"

#include <QFontMetrics>
#include <QLinearGradient>

namespace vxassets {

QImage NewPicture(int width, int height, QColor top, QColor bottom)
{
    QImage picture(width, height, QImage::Format_RGB32);
    QPainter painter(&picture);
    FillVerticalGradient(painter, picture.rect(), top, bottom);
    return picture;
}

void FillVerticalGradient(QPainter& painter, const QRect& area, QColor top, QColor bottom)
{
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.fillRect(area, gradient);
}

QFont StyleFont(int pixelSize, bool bold, const QString& family)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void DrawFittedText(QPainter& painter, const QRect& area, const QString& text, int pixelSize,
                    QColor colour, bool bold)
{
    QFont font = StyleFont(pixelSize, bold);
    // Each pass measures again with the smaller font; 6 pixels is the floor, so a very long text
    // can still be wider than the area.
    while (pixelSize > 6 && QFontMetrics(font).horizontalAdvance(text) > area.width()) {
        --pixelSize;
        font.setPixelSize(pixelSize);
    }
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(area, Qt::AlignCenter, text);
}

void DrawGrid(QPainter& painter, const QRect& area, int step, QColor colour)
{
    painter.save();
    painter.setPen(QPen(colour, 1));
    // QRect::right() is left + width - 1, so an area 160 wide from x = 20 with step 16 has its
    // last line at 164. A step of zero or less would never leave the loop.
    for (int x = area.left(); x <= area.right(); x += step)
        painter.drawLine(x, area.top(), x, area.bottom());
    for (int y = area.top(); y <= area.bottom(); y += step)
        painter.drawLine(area.left(), y, area.right(), y);
    painter.restore();
}

void PrepareHighQuality(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

} // namespace vxassets
