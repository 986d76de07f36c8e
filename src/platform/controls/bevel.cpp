/*
 * Paints a bevel from the palette's light and dark shades. The setters store the new value and
 * request a repaint; paintEvent then picks the order of the two shades from the style, so each
 * shape is written once for both lowered and raised.
 */
#include "platform/controls/bevel.h"

#include <QPainter>

#include "platform/text_codec.h"

namespace {

// QRect's right and bottom are the last pixels inside, and drawLine includes both end points, so
// the outline stays within rect. The second colour is drawn later and takes the shared top right
// and bottom left corners.
void BevelRect(QPainter& painter, const QRect& rect, const QColor& topLeft,
               const QColor& bottomRight)
{
    painter.setPen(topLeft);
    painter.drawLine(rect.left(), rect.bottom(), rect.left(), rect.top());
    painter.drawLine(rect.left(), rect.top(), rect.right(), rect.top());
    painter.setPen(bottomRight);
    painter.drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
    painter.drawLine(rect.right(), rect.bottom(), rect.left(), rect.bottom());
}

void BevelLine(QPainter& painter, const QColor& color, int x1, int y1, int x2, int y2)
{
    painter.setPen(color);
    painter.drawLine(x1, y1, x2, y2);
}

} // namespace

TBevel::TBevel(QWidget* parent, const std::string& name) : TControl<QWidget>(parent)
{
    setObjectName(ToQt(name));
}

void TBevel::SetShape(TBevelShape shape)
{
    shape_ = shape;
    update();
}

void TBevel::SetStyle(TBevelStyle style)
{
    style_ = style;
    update();
}

void TBevel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor light = palette().color(QPalette::Light);
    const QColor shadow = palette().color(QPalette::Dark);
    // Lowered puts the dark shade at the top and left, as if lit from the top left; raised swaps
    // the two.
    const QColor first = style_ == bsLowered ? shadow : light;
    const QColor second = style_ == bsLowered ? light : shadow;
    const int w = width();
    const int h = height();
    switch (shape_) {
    case bsBox:
        BevelRect(painter, QRect(0, 0, w, h), first, second);
        return;
    case bsFrame:
        // Two nested boxes in opposite shades: a groove (or a ridge).
        BevelRect(painter, QRect(1, 1, w - 1, h - 1), second, second);
        // At 10 by 10 the first box spans 1 to 9 and this one 0 to 8. They cross at (8, 1) and (1,
        // 8), where this one must win, so it is drawn last.
        BevelRect(painter, QRect(0, 0, w - 1, h - 1), first, first);
        return;
    case bsTopLine:
        BevelLine(painter, first, 0, 0, w, 0);
        BevelLine(painter, second, 0, 1, w, 1);
        return;
    case bsBottomLine:
        BevelLine(painter, first, 0, h - 2, w, h - 2);
        BevelLine(painter, second, 0, h - 1, w, h - 1);
        return;
    case bsLeftLine:
        BevelLine(painter, first, 0, 0, 0, h);
        BevelLine(painter, second, 1, 0, 1, h);
        return;
    case bsRightLine:
        BevelLine(painter, first, w - 2, 0, w - 2, h);
        BevelLine(painter, second, w - 1, 0, w - 1, h);
        return;
    // A spacer takes up room in the layout but paints nothing.
    case bsSpacer:
        return;
    }
}
