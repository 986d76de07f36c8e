/*
 * Draws a single figure fitted to the widget. The setters store a value and ask for a repaint;
 * paintEvent then takes pen and brush from the fields and the position from OutlineRect, which is
 * worked out anew from the current size each time.
 */
#include "platform/controls/shape.h"

#include <QPainter>
#include <algorithm>

#include "platform/text_codec.h"

TShape::TShape(QWidget* parent, const std::string& name) : TControl<QWidget>(parent)
{
    setObjectName(ToQt(name));
}

void TShape::SetShape(TShapeType shape)
{
    shape_ = shape;
    update();
}

void TShape::SetPenColor(TColor color)
{
    penColor_ = color;
    update();
}

void TShape::SetPenWidth(int width)
{
    // A negative width counts as 0, which means no outline.
    penWidth_ = std::max(0, width);
    update();
}

void TShape::SetBrushColor(TColor color)
{
    brushColor_ = color;
    update();
}

void TShape::SetBrushClear(bool clear)
{
    brushClear_ = clear;
    update();
}

QRect TShape::OutlineRect() const
{
    // The outline runs along the middle of the pen, so it is moved in by half the pen. Width 100
    // with pen 3 gives x 1 and a final width of 97: lines at 1 and 98, whose pen covers 0 to 99.
    const int inset = penWidth_ / 2;
    int w = width() - penWidth_ + 1;
    int h = height() - penWidth_ + 1;
    if (penWidth_ == 0) {
        --w;
        --h;
    }
    int x = inset;
    int y = inset;
    // These three use the shorter side and centre it: 100 by 60 with pen 1 gives side 60 at x 20.
    if (shape_ == stSquare || shape_ == stRoundSquare || shape_ == stCircle) {
        const int side = std::min(w, h);
        x += (w - side) / 2;
        y += (h - side) / 2;
        w = side;
        h = side;
    }
    // The framework's figures end one pixel before their right and bottom
    // coordinates.
    return QRect(x, y, std::max(0, w - 1), std::max(0, h - 1));
}

void TShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Width 0 needs NoPen because Qt draws a pen of width 0 as a one-pixel line.
    if (penWidth_ > 0)
        painter.setPen(
            QPen(ToQColor(penColor_), penWidth_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    else
        painter.setPen(Qt::NoPen);
    painter.setBrush(brushClear_ ? QBrush(Qt::NoBrush) : QBrush(ToQColor(brushColor_)));
    const QRect outline = OutlineRect();
    switch (shape_) {
    case stRectangle:
    case stSquare:
        painter.drawRect(outline);
        return;
    case stRoundRect:
    case stRoundSquare: {
        // The radius is a quarter of the shorter side, so an outline of 99 by 59 gets 14.
        const int corner = std::min(outline.width(), outline.height()) / 4;
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawRoundedRect(outline, corner, corner);
        return;
    }
    case stEllipse:
    case stCircle:
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawEllipse(outline);
        return;
    }
}
