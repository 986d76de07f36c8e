/*
 * Draws a panel from the outside in: outer bevel, border gap, inner bevel, then the caption. The
 * setters for caption, bevels, border and alignment store a value and ask for a repaint, which
 * reads them anew.
 */
#include "platform/controls/panel.h"

#include <QPainter>

#include "platform/text_codec.h"

TPanel::TPanel(QWidget* parent, const std::string& name) : TControl<QWidget>(parent)
{
    setObjectName(ToQt(name));
    // Qt fills the panel with the palette's window colour before paintEvent, which therefore draws
    // no background.
    setAutoFillBackground(true);
}

void TPanel::SetCaption(const std::string& caption)
{
    caption_ = caption;
    update();
}

void TPanel::SetColor(TColor color)
{
    QPalette colors = palette();
    colors.setColor(QPalette::Window, ToQColor(color));
    setPalette(colors);
}

void TPanel::SetBevelOuter(TBevelCut cut)
{
    bevelOuter_ = cut;
    update();
}

void TPanel::SetBevelInner(TBevelCut cut)
{
    bevelInner_ = cut;
    update();
}

void TPanel::SetBevelWidth(int width)
{
    bevelWidth_ = std::max(1, width);
    update();
}

void TPanel::SetBorderWidth(int width)
{
    // A negative width would push the inner bevel outwards, so it becomes 0.
    borderWidth_ = std::max(0, width);
    update();
}

void TPanel::SetAlignment(TAlignment alignment)
{
    alignment_ = alignment;
    update();
}

void TPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRect client = rect();
    DrawBevelCut(painter, client, bevelOuter_, bevelWidth_, palette());
    // Moves each side in: a border of 3 turns 100 by 40 at 0,0 into 94 by 34 at 3,3.
    client.adjust(borderWidth_, borderWidth_, -borderWidth_, -borderWidth_);
    DrawBevelCut(painter, client, bevelInner_, bevelWidth_, palette());
    if (caption_.empty())
        return;
    const Qt::Alignment horizontal = alignment_ == taLeftJustify    ? Qt::AlignLeft
                                     : alignment_ == taRightJustify ? Qt::AlignRight
                                                                    : Qt::AlignHCenter;
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(client, horizontal | Qt::AlignVCenter, ToQt(caption_));
}
