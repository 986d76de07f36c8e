/*
 * Draws a segmented level bar into an image and copies that to the widget. Render walks the
 * segments, picks each one's zone colour from its percentage, darkens it if the position does not
 * reach it, and fills its rectangle. The helpers from led_bar_segments do the arithmetic, while
 * the widget holds the settings and repaints when one changes.
 */
#include "controls/widgets/dd_led_bar.h"

#include <QPainter>
#include <algorithm>

TDDLedBar::TDDLedBar(QWidget* parent) : TControl<QWidget>(parent)
{
    resize(25, 147);
}

int TDDLedBar::Length() const
{
    return orientation_ == trVertical ? height() : width();
}

// The setters repaint at once: the bar is small and the screens set a
// position in the middle of their own work.
void TDDLedBar::SetColorLow(TColor color)
{
    colorLow_ = color;
    repaint();
}

void TDDLedBar::SetColorMid(TColor color)
{
    colorMid_ = color;
    repaint();
}

void TDDLedBar::SetColorHi(TColor color)
{
    colorHi_ = color;
    repaint();
}

void TDDLedBar::SetBackColor(TColor color)
{
    backColor_ = color;
    repaint();
}

void TDDLedBar::SetOrientation(TTrackBarOrientation orientation)
{
    // Without this return, setting the same orientation twice would swap width and height again.
    if (orientation == orientation_)
        return;
    orientation_ = orientation;
    resize(height(), width());
    repaint();
}

void TDDLedBar::SetMaxValue(int value)
{
    if (value == maxValue_)
        return;
    maxValue_ = value;
    repaint();
}

void TDDLedBar::SetPosition(int value)
{
    position_ = value;
    repaint();
}

void TDDLedBar::SetBarSize(uint16_t value)
{
    // Tested against the length at the time of the call, so the bar should have its size first. At
    // the initial length of 147, sizes 3 to 142 pass.
    if (!LedBarSizeAccepted(value, Length()))
        return;
    barSize_ = value;
    repaint();
}

void TDDLedBar::SetLowToMidPos(uint8_t value)
{
    // Each limit is tested against the other's current value, so order matters when both move.
    // Going from 32/16 to 12/6, MidToHi must be set first; 12 would be refused while MidToHi is
    // still 16.
    if (!LedLowToMidAccepted(value, midToHi_))
        return;
    lowToMid_ = value;
    repaint();
}

void TDDLedBar::SetMidToHiPos(uint8_t value)
{
    if (!LedMidToHiAccepted(value, lowToMid_))
        return;
    midToHi_ = value;
    repaint();
}

TColor TDDLedBar::ZoneColor(TLedZone zone) const
{
    switch (zone) {
    case TLedZone::Low:
        return colorLow_;
    case TLedZone::Mid:
        return colorMid_;
    case TLedZone::High:
        return colorHi_;
    }
    return colorHi_;
}

QImage TDDLedBar::Render() const
{
    // A QImage without width or height is null and cannot be painted on, hence at least one pixel
    // each way.
    QImage bar(std::max(width(), 1), std::max(height(), 1), QImage::Format_RGB32);
    bar.fill(ToQColor(backColor_));
    QPainter painter(&bar);
    const int count = SegmentCount();
    const TLedOrientation orientation =
        orientation_ == trVertical ? TLedOrientation::Vertical : TLedOrientation::Horizontal;
    // Segments are numbered from 1 to count.
    for (int i = 1; i <= count; ++i) {
        const int percent = LedSegmentPercent(i, count);
        TColor color = ColorToRGB(ZoneColor(LedSegmentZone(percent, lowToMid_, midToHi_)));
        if (LedSegmentDark(percent, position_, maxValue_))
            color = LedDarkColor(color);
        const TLedRect r = LedSegmentRect(orientation, i, barSize_, width(), height());
        if (r.right > r.left && r.bottom > r.top)
            painter.fillRect(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top),
                             ToQColor(color));
    }
    return bar;
}

void TDDLedBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, Render());
}
